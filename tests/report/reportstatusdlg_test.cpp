// Report runs carried by the status dialog, as the print dialog starts them: two lines, no progress bar,
// a cancel button.
#include "qstringprint.h"
#include "reportfixture.h"
#include "testprintout.h"

#include "frame/trvapplication.h"
#include "report/trvreport.h"
#include "report/widgets/statusdlg.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ReportStatusDialogTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        TTrvApplication::SetTitle(QStringLiteral("Mirevo 2006"));
        m_printout.attach(m_report);
        m_printout.lines = 80;
    }

    // Runs one output member of the report inside the status dialog. The lambda records whether
    // the status it receives is the dialog itself and the last main line before the dialog goes
    // away. It returns what RunWithStatus returns, which the PDF test expects to be true for a run
    // that was not cancelled.
    bool run(void (TTrvReport::*output)(ITrvReportStatus &))
    {
        return TTrvStatusDlg::RunWithStatus(nullptr, 2, false, true,
                                            [this, output](ITrvReportStatus &status) {
                                                m_ranInDialog = dynamic_cast<TTrvStatusDlg *>(&status);
                                                (m_report.*output)(status);
                                                m_lastLine = status.Line(0);
                                            });
    }
    static int openStatusDialogs()
    {
        int count = 0;
        // Counts only visible top-level status dialogs, so a hidden one does not count.
        for (QWidget *w : QApplication::topLevelWidgets())
            count += qobject_cast<TTrvStatusDlg *>(w) && w->isVisible();
        return count;
    }

    TTrvReport m_report;
    TestPrintout m_printout;
    bool m_ranInDialog = false;
    QString m_lastLine;
};

TEST_F(ReportStatusDialogTest, APdfRunEndsByItselfAndAnswersNotCancelled)
{
    m_report.SetPdfFileName(path(QStringLiteral("report.pdf")));
    EXPECT_TRUE(run(&TTrvReport::PrintToPdf));

    EXPECT_TRUE(QFile::exists(m_report.PdfFileName()));
    EXPECT_TRUE(m_ranInDialog);
    // With 80 lines the PDF run is expected to end on page 2 of a single part.
    EXPECT_EQ(m_lastLine, QStringLiteral("Page 2, part 1 of 1"));
    EXPECT_EQ(m_report.StatusDlg(), nullptr) << "the report keeps the dialog only during its run";
    EXPECT_EQ(openStatusDialogs(), 0);
}

TEST_F(ReportStatusDialogTest, APreviewRunLeavesItsPagesAndAnErrorReachesTheCaller)
{
    EXPECT_TRUE(run(&TTrvReport::PrintToPreview));
    EXPECT_EQ(m_report.PreviewPages().Count(), 2);

    m_report.OnEndPage = [](TTrvReport &) { throw std::runtime_error("handler failed"); };
    // OnEndPage now throws at the end of page 1. The error must reach the caller and close the
    // dialog.
    EXPECT_THROW(run(&TTrvReport::PrintToPreview), std::runtime_error);
    EXPECT_EQ(openStatusDialogs(), 0);
    // The preview keeps the one page composed before the error.
    EXPECT_EQ(m_report.PreviewPages().Count(), 1) << "the page composed before the error";
}

} // namespace
