// A job handed to the print system inside the status dialog: the dialog stays up and takes input while
// "lp" works (a stand-in first on PATH).
#include "report/printererror.h"
#include "report/printqueue.h"
#include "report/widgets/statusdlg.h"

#include "frame/trvapplication.h"

#include "../frame/modalhelper.h"
#include "englishfixture.h"
#include "qstringprint.h"
#include "standinlp.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using PrintQueueStatus = EnglishFixture;

TEST_F(PrintQueueStatus, TheStatusDialogTakesInputWhileLpWorks)
{
    TTrvApplication::SetTitle(QStringLiteral("Mirevo 2006"));
    StandInLp lp("exec sleep 30");
    bool shownDuringLp = false;
    QString question;
    const auto run = [&](ITrvReportStatus &status) {
        auto *dialog = dynamic_cast<TTrvStatusDlg *>(&status);
        ASSERT_TRUE(dialog);
        // Runs once the hand-over waits for lp: Esc asks whether to cancel, answered "no".
        QTimer::singleShot(0, dialog, [&, dialog] {
            shownDuringLp = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            whenModal<QMessageBox>([&](QMessageBox *box) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            });
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        SubmitToPrintQueue({QStringLiteral("Office"), 1, QStringLiteral("Mirevo - Points table"), 1},
                           "%PDF-1.4\n%%EOF\n");
    };
    try {
        TTrvStatusDlg::RunWithStatus(nullptr, 2, false, true, run);
        ADD_FAILURE() << "a job that lp did not take counts as printed";
    } catch (const ETrvPrinterError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("The print system did not answer within 1 s; the job may not have been printed."));
    }
    EXPECT_TRUE(shownDuringLp);
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to cancel ?"));
    EXPECT_TRUE(lp.ran());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
