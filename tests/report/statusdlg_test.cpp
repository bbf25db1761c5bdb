/*
 * Tests TTrvStatusDlg, the dialog that shows a report run's status. It checks the fixed sizes for
 * each mix of text lines, progress bar and cancel button, and the dialog's texts. It also checks
 * RunWithStatus, which shows the dialog modally, passes it to a callback as the ITrvReportStatus
 * and closes it afterwards. Message boxes are answered by handlers registered before the action
 * that opens them. Clicks and key presses are queued with invokeMethod, so they reach the dialog
 * only when the callback lets events run, which happens inside Cancelled(). Every test runs under
 * EnglishFixture with the application title set, so texts and captions can be compared literally.
 */
#include "report/widgets/statusdlg.h"

#include "frame/trvapplication.h"
#include "settings/trvinifile.h"

#include "../frame/modalhelper.h"
#include "englishfixture.h"
#include "qstringprint.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class StatusDialog : public EnglishFixture
{
protected:
    void SetUp() override
    {
        EnglishFixture::SetUp();
        // A fatal failure in the base setup ends the setup here, before anything depends on it.
        if (HasFatalFailure())
            return;
        // The dialog's caption and its cancel question both show this title, as the tests below
        // check.
        TTrvApplication::SetTitle(QStringLiteral("Mirevo 2006"));
    }
};

// Answers the next message box with the button and keeps what it asked.
struct Question {
    QString title, text;
    // Counts the boxes answered, so a test can prove the question came exactly once.
    int asked = 0;
};

void answerNextQuestion(QMessageBox::StandardButton answer, Question &seen)
{
    // The handler is registered before the box opens; it records the box's texts and clicks the
    // chosen button, which closes the box with that answer.
    whenModal<QMessageBox>([answer, &seen](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        ++seen.asked;
        box->button(answer)->click();
    });
}

// Status dialogs that exist now.
int statusDialogs()
{
    int count = 0;
    // topLevelWidgets also lists hidden windows, so a count of zero means every status dialog has
    // been destroyed, not merely hidden.
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<TTrvStatusDlg *>(widget) ? 1 : 0;
    return count;
}

// Lets the event loop run until the condition holds or a second has passed.
bool waitFor(const std::function<bool()> &condition)
{
    // qWaitFor keeps processing events while it polls, so activation and other queued events can
    // arrive; it answers false after 1000 ms.
    return QTest::qWaitFor(condition, 1000);
}

} // namespace

// Expected geometry for one constructor call. In every case buttonTop is height minus 70, and
// progressTop is 30 plus 20 per shown line. Each line adds 20 to the height, the progress bar 33
// and the cancel button 50. For example, one line with cancel gives 127, and adding the bar gives
// 160.
struct SizeCase {
    int lines;
    bool progress;
    bool cancel;
    int height;
    int buttonTop;
    int progressTop;
    int visibleLines;
};

// gtest prints a failing case's parameter with this instead of the struct's raw bytes.
void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.lines << " lines" << (c.progress ? ", progress" : "") << (c.cancel ? ", cancel" : "");
}

class StatusDialogSizes : public StatusDialog, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(StatusDialogSizes, FollowLinesProgressAndCancel)
{
    const SizeCase &c = GetParam();
    TTrvStatusDlg dialog(nullptr, c.lines, c.progress, c.cancel);
    // Height, minimum and maximum are all equal, so the dialog cannot be resized vertically.
    EXPECT_EQ(dialog.height(), c.height);
    EXPECT_EQ(dialog.minimumHeight(), c.height);
    EXPECT_EQ(dialog.maximumHeight(), c.height);
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("btnAbort"));
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("PrbStand"));
    ASSERT_TRUE(button && bar);
    EXPECT_EQ(button->geometry(), QRect(100, c.buttonTop, 80, 25));
    EXPECT_EQ(button->isVisibleTo(&dialog), c.cancel);
    EXPECT_EQ(bar->geometry(), QRect(15, c.progressTop, 250, 16));
    EXPECT_EQ(bar->isVisibleTo(&dialog), c.progress);
    // All three labels always exist, 280 wide and empty; only as many as the lines, clamped to
    // 1..3, are visible.
    int visible = 0;
    for (const char *name : {"lblInfo0", "lblInfo1", "lblInfo2"}) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->width(), 280);
        EXPECT_EQ(label->text(), QString());
        visible += label->isVisibleTo(&dialog) ? 1 : 0;
    }
    EXPECT_EQ(visible, c.visibleLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusDialogSizes,
                         ::testing::Values(
                             // What the print dialog asks for.
                             SizeCase{2, false, true, 147, 77, 70, 2},
                             SizeCase{1, true, true, 160, 90, 50, 1},
                             SizeCase{3, true, false, 150, 80, 90, 3},
                             SizeCase{3, false, false, 117, 47, 90, 3},
                             // More than three lines count as three, fewer than one as one.
                             SizeCase{7, false, true, 167, 97, 90, 3},
                             SizeCase{0, false, true, 127, 57, 50, 1}),
                         [](const ::testing::TestParamInfo<SizeCase> &info) {
                             // Test names are built from the case; for example {1, true, true}
                             // gives 1LinesProgressCancel, and the six cases give distinct names.
                             const SizeCase &c = info.param;
                             return std::to_string(c.lines) + "Lines" + (c.progress ? "Progress" : "")
                                    + (c.cancel ? "Cancel" : "");
                         });

TEST_F(StatusDialog, TextsAndCaption)
{
    TTrvStatusDlg dialog(nullptr, 2, false, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mirevo 2006"));
    // The English text, with the accelerator letter the form gives it.
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("btnAbort"))->text().remove(QLatin1Char('&')),
              QStringLiteral("Cancel"));
    dialog.SetLine(1, QStringLiteral("Page 3"));
    // Index 5 is beyond the three lines, so this call is ignored and Line(5) later answers empty.
    dialog.SetLine(5, QStringLiteral("ignored"));
    EXPECT_EQ(dialog.Line(1), QStringLiteral("Page 3"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblInfo1"))->text(), QStringLiteral("Page 3"));
    // A line naming a file shows the name as written, never as markup.
    const QString named = QStringLiteral("Output as PDF file: <b>Club</b> &amp; co.pdf");
    dialog.SetLine(0, named);
    const auto *first = dialog.findChild<QLabel *>(QStringLiteral("lblInfo0"));
    EXPECT_EQ(first->text(), named);
    EXPECT_EQ(first->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.Line(5), QString());
    // QProgressBar ignores values outside its range, so reading 100 after 140 shows the dialog
    // clamps the value before setting it.
    dialog.SetProgress(140);
    EXPECT_EQ(dialog.findChild<QProgressBar *>(QStringLiteral("PrbStand"))->value(), 100);
}

TEST_F(StatusDialog, NormalEndClosesTheDialogAndAnswersTrue)
{
    int runs = 0;
    bool shownWhileRunning = false;
    bool modal = false;
    // The callback runs once while the dialog is shown and is the active modal widget; with no
    // cancel, the result is true.
    const bool result = TTrvStatusDlg::RunWithStatus(nullptr, 2, false, true, [&](ITrvReportStatus &status) {
        ++runs;
        auto *dialog = dynamic_cast<TTrvStatusDlg *>(&status);
        ASSERT_TRUE(dialog);
        shownWhileRunning = dialog->isVisible();
        modal = QApplication::activeModalWidget() == dialog;
        status.SetLine(0, QStringLiteral("Page 1"));
        EXPECT_EQ(status.Line(0), QStringLiteral("Page 1"));
        EXPECT_FALSE(status.Cancelled());
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_TRUE(modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(statusDialogs(), 0);
    // Its position is not kept.
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Windows"), QStringLiteral("TrvStatusDlg"), QString()),
              QString());
}

TEST_F(StatusDialog, CancelAnsweredNoKeepsTheRunGoing)
{
    Question seen;
    bool cancelledAfterNo = true;
    bool finished = false;
    const bool result = TTrvStatusDlg::RunWithStatus(nullptr, 2, false, true, [&](ITrvReportStatus &status) {
        auto *button = dynamic_cast<QWidget *>(&status)->findChild<QPushButton *>(QStringLiteral("btnAbort"));
        answerNextQuestion(QMessageBox::No, seen);
        // The click waits in the queue until the run asks.
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        cancelledAfterNo = status.Cancelled();
        finished = true;
    });
    EXPECT_EQ(seen.asked, 1);
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to cancel ?"));
    EXPECT_EQ(seen.title, QStringLiteral("Mirevo 2006"));
    EXPECT_FALSE(cancelledAfterNo);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(result);
}

TEST_F(StatusDialog, CancelAnsweredYesIsAskedOnceAndEndsCancelled)
{
    Question seen;
    std::vector<bool> answers;
    const bool result = TTrvStatusDlg::RunWithStatus(nullptr, 2, false, true, [&](ITrvReportStatus &status) {
        auto *dialog = dynamic_cast<TTrvStatusDlg *>(&status);
        answerNextQuestion(QMessageBox::Yes, seen);
        // Escape, like the cancel button, asks the question. Yes makes Cancelled() true at once,
        // and the run's result false.
        QMetaObject::invokeMethod(dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); }, Qt::QueuedConnection);
        answers.push_back(status.Cancelled());
        // Once cancelled, the button asks no more.
        dialog->findChild<QPushButton *>(QStringLiteral("btnAbort"))->click();
        answers.push_back(status.Cancelled());
    });
    EXPECT_EQ(seen.asked, 1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_FALSE(result);
}

TEST_F(StatusDialog, EscapeWithoutCancelButtonDoesNothing)
{
    bool cancelled = true;
    bool visible = false;
    const bool result = TTrvStatusDlg::RunWithStatus(nullptr, 1, true, false, [&](ITrvReportStatus &status) {
        auto *dialog = dynamic_cast<TTrvStatusDlg *>(&status);
        // Without a cancel button, Escape neither cancels nor closes the dialog, though QDialog
        // otherwise rejects and hides on Escape.
        QMetaObject::invokeMethod(dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); }, Qt::QueuedConnection);
        cancelled = status.Cancelled();
        visible = dialog->isVisible();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(result);
}

TEST_F(StatusDialog, ErrorOfTheRunClosesTheDialogAndReachesTheCaller)
{
    try {
        TTrvStatusDlg::RunWithStatus(nullptr, 2, false, true, [](ITrvReportStatus &status) {
            status.SetLine(0, QStringLiteral("Page 1"));
            // The exception leaves RunWithStatus unchanged, after the dialog has been closed and
            // destroyed.
            throw std::runtime_error("printer gone");
        });
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "printer gone");
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(statusDialogs(), 0);
}

TEST_F(StatusDialog, TheActiveWindowComesBackToTheFront)
{
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Print"));
    owner.show();
    owner.activateWindow();
    // Activation arrives through the event loop and the window system, so the test waits for it
    // instead of checking at once.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &owner; }));
    bool dialogActive = false;
    TTrvStatusDlg::RunWithStatus(&owner, 2, false, true, [&](ITrvReportStatus &status) {
        auto *dialog = dynamic_cast<TTrvStatusDlg *>(&status);
        // During the run the dialog takes the activation, and after the run the owner gets it
        // back.
        dialogActive = waitFor([&] { return QApplication::activeWindow() == dialog; });
    });
    EXPECT_TRUE(dialogActive);
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &owner; }));
}

TEST_F(StatusDialog, CentredOnTheMainWindow)
{
    TTrvForm main;
    main.SetAutoSave(false);
    main.resize(600, 400);
    main.move(100, 50);
    main.show();
    // A dialog without a parent is centred on the registered main form; the form is unregistered
    // again before it goes out of scope.
    TTrvForm::SetMainForm(&main);
    QPoint centre;
    TTrvStatusDlg::RunWithStatus(nullptr, 2, false, true, [&](ITrvReportStatus &status) {
        centre = dynamic_cast<QWidget *>(&status)->frameGeometry().center();
    });
    TTrvForm::SetMainForm(nullptr);
    // The window frame is not known before the dialog is first shown: a few pixels off.
    EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 8)
        << centre.x() << "," << centre.y() << " against " << main.frameGeometry().center().x() << ","
        << main.frameGeometry().center().y();
}
