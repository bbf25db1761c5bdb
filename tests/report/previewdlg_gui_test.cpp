// The preview window on real widgets (offscreen): pages, zoom, navigation, keys and the kept zoom.
#include "englishformsfixture.h"
#include "../modalsteps.h"
#include "qstringprint.h"

#include "report/previewlist.h"
#include "report/widgets/previewdlg.h"
#include "settings/trvinifile.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Fixture for the preview tests. m_pages belongs to the fixture, not to any dialog, so a later
// dialog in the same test can be given the same list after an earlier one has been destroyed.
class PreviewWindow : public EnglishFormsFixture
{
protected:
    // Pages 794 by 1123 pixels (A4 at 96 dots per inch), each with its number drawn.
    void addPages(int count)
    {
        // Each call appends to m_pages, so the page numbers drawn continue from the count already
        // there.
        for (int i = 0; i < count; ++i) {
            QPicture &picture = m_pages.Append();
            QPainter painter(&picture);
            painter.drawRect(0, 0, 793, 1122);
            painter.drawText(100, 100, QString::number(i + 1));
            // The painter is ended before the bounding rectangle is set. This fixes every page at
            // the full 794 by 1123 that PageSize is expected to report, rather than at the size of
            // what was drawn.
            painter.end();
            picture.setBoundingRect(QRect(0, 0, 794, 1123));
        }
    }

    // open adds its pages to the fixture's list. Calling it twice in one test, as
    // PrintButtonAndEscape does, gives the second dialog the pages of both calls.
    std::unique_ptr<TtrvPreviewDlg> open(int pages)
    {
        addPages(pages);
        auto preview = std::make_unique<TtrvPreviewDlg>();
        preview->SetPages(m_pages);
        // 600 by 500 is smaller than a page at 100%, so once zoomed the scroll box has scroll bars
        // to move.
        preview->resize(600, 500);
        preview->show();
        return preview;
    }

    static bool enabled(const TtrvPreviewDlg &preview, const char *button)
    {
        return preview.Button(button)->isEnabled();
    }

    TPreviewList m_pages;
};

} // namespace

TEST_F(PreviewWindow, TextsOfTheWindow)
{
    const auto preview = open(1);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Preview -"));
    EXPECT_EQ(preview->Button("btnPrint")->toolTip(), QStringLiteral("Launch printing"));
    EXPECT_EQ(preview->Button("btnFullPage")->toolTip(), QStringLiteral("Zoom full page"));
    EXPECT_EQ(preview->Button("btnLast")->toolTip(), QStringLiteral("Last page"));
    EXPECT_GE(preview->minimumWidth(), 400);
    EXPECT_TRUE(preview->Button("btnPrint")->isEnabled());
}

// With no pages the current page is -1 and the navigation buttons are off. RestoreZoom then yields
// a 0 by 0 image and an empty percent text.
TEST_F(PreviewWindow, EmptyListShowsNoPage)
{
    const auto preview = open(0);
    EXPECT_EQ(preview->CurrentPage(), -1);
    EXPECT_EQ(preview->PageText(), QStringLiteral("Seite"));
    for (const char *button : {"btnFirst", "btnPrev", "btnNext", "btnLast"})
        EXPECT_FALSE(enabled(*preview, button)) << button;
    preview->RestoreZoom();
    EXPECT_EQ(preview->ImageSize(), QSize(0, 0));
    EXPECT_EQ(preview->PercentText(), QString());
}

// Each zoom step multiplies the size by the square root of two: 794 becomes 1123 (794 × 1.414 =
// 1122.9), then 1588, shown as 200%.
TEST_F(PreviewWindow, ZoomStepsOfRootTwo)
{
    const auto preview = open(1);
    EXPECT_EQ(preview->PageSize(), QSize(794, 1123));
    EXPECT_EQ(preview->ImageSize(), QSize(794, 1123));
    EXPECT_EQ(preview->PercentText(), QStringLiteral("100%"));
    EXPECT_EQ(preview->PageText(), QStringLiteral("Page 1 of 1"));
    preview->Button("btnZoomIn")->click();
    EXPECT_EQ(preview->ImageSize().width(), 1123);
    preview->Button("btnZoomIn")->click();
    EXPECT_EQ(preview->ImageSize().width(), 1588);
    EXPECT_EQ(preview->PercentText(), QStringLiteral("200%"));
    preview->Button("btnZoomOut")->click();
    EXPECT_EQ(preview->ImageSize().width(), 1123);
    preview->Button("btnZoomOut")->click();
    EXPECT_EQ(preview->ImageSize().width(), 794);
    EXPECT_EQ(preview->PercentText(), QStringLiteral("100%"));

    // Zooming stops when the zoom-in button turns off. The 50-step limit keeps the loop finite if
    // it never does.
    int steps = 0;
    while (enabled(*preview, "btnZoomIn") && steps < 50) {
        preview->Button("btnZoomIn")->click();
        ++steps;
    }
    // At the largest zoom the image is 22994 by 32522, so the height alone passes this check.
    EXPECT_TRUE(preview->ImageSize().width() > 23000 || preview->ImageSize().height() > 23000);
    preview->Button("btnZoom100")->click();
    EXPECT_EQ(preview->ImageSize(), QSize(794, 1123));
}

TEST_F(PreviewWindow, NumpadKeysZoom)
{
    const auto preview = open(1);
    // Keypad plus and minus step the zoom. Keypad slash goes back to 100%, taking 1123 back to
    // 794.
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(preview->ImageSize().width(), 1123);
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(preview->ImageSize().width(), 794);
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_EQ(preview->ImageSize().width(), 794);
    // The main keyboard's plus is no zoom key.
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Plus);
    EXPECT_EQ(preview->ImageSize().width(), 794);
}

TEST_F(PreviewWindow, PageKeysStopAtTheEnds)
{
    const auto preview = open(3);
    EXPECT_EQ(preview->CurrentPage(), 0);
    EXPECT_FALSE(enabled(*preview, "btnPrev"));
    EXPECT_TRUE(enabled(*preview, "btnNext"));
    // PageUp on the first page and PageDown on the last leave the current page as it is, matching
    // the disabled buttons.
    QTest::keyClick(preview->ScrollBox(), Qt::Key_PageUp);
    EXPECT_EQ(preview->CurrentPage(), 0);
    QTest::keyClick(preview->ScrollBox(), Qt::Key_PageDown);
    QTest::keyClick(preview->ScrollBox(), Qt::Key_PageDown);
    EXPECT_EQ(preview->CurrentPage(), 2);
    EXPECT_EQ(preview->PageText(), QStringLiteral("Page 3 of 3"));
    EXPECT_FALSE(enabled(*preview, "btnNext"));
    EXPECT_FALSE(enabled(*preview, "btnLast"));
    QTest::keyClick(preview->ScrollBox(), Qt::Key_PageDown);
    EXPECT_EQ(preview->CurrentPage(), 2);
    preview->Button("btnFirst")->click();
    EXPECT_EQ(preview->CurrentPage(), 0);
    preview->Button("btnLast")->click();
    EXPECT_EQ(preview->CurrentPage(), 2);
}

TEST_F(PreviewWindow, ChangingPagesKeepsTheZoom)
{
    const auto preview = open(2);
    preview->ZoomOut();
    const QSize size = preview->ImageSize();
    preview->ShowPage(1);
    EXPECT_EQ(preview->CurrentPage(), 1);
    EXPECT_EQ(preview->ImageSize(), size);
}

TEST_F(PreviewWindow, HomeAndEndScroll)
{
    const auto preview = open(1);
    preview->ZoomIn();
    QScrollBar *vertical = preview->ScrollBox()->verticalScrollBar();
    QScrollBar *horizontal = preview->ScrollBox()->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    // End moves both scroll bars to their maximum and Home moves both to 0.
    QTest::keyClick(preview->ScrollBox(), Qt::Key_End);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    EXPECT_EQ(horizontal->value(), horizontal->maximum());
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Up);
    // One Up key press is expected to scroll by two single steps.
    EXPECT_EQ(vertical->value(), vertical->maximum() - 2 * vertical->singleStep());
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Home);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(horizontal->value(), 0);
}

TEST_F(PreviewWindow, WholePageOnASmallScreen)
{
    const auto preview = open(1);
    // On a 640 by 480 screen the window is 440 high. 77 of those pixels are not image, which
    // leaves 363, and the width 257 follows from the page's proportions. The window width stays at
    // its 400 minimum, and the window is centred: (640 − 400) / 2 = 120.
    preview->FitWholePageOn(QRect(0, 0, 640, 480));
    EXPECT_EQ(preview->height(), 440);
    EXPECT_EQ(preview->ImageSize(), QSize(257, 363));
    EXPECT_EQ(preview->width(), 400);
    EXPECT_EQ(preview->pos(), QPoint(120, 20));

    // On 1920 by 1200 the height is 960; the same 77 pixels of frame leave an image 883 high, and
    // the width is the image's plus 30.
    preview->FitWholePageOn(QRect(0, 0, 1920, 1200));
    EXPECT_EQ(preview->height(), 960);
    EXPECT_EQ(preview->ImageSize().height(), 883);
    EXPECT_EQ(preview->width(), preview->ImageSize().width() + 30);
}

TEST_F(PreviewWindow, ZoomIsKeptForTheNextPreview)
{
    {
        const auto preview = open(1);
        preview->ZoomIn();
        preview->ZoomIn();
    }
    // The zoom is written to the settings when the dialog is destroyed at the end of the block
    // above: two steps give 200.
    EXPECT_EQ(SettingsFile().ReadInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), 0), 200);
    TtrvPreviewDlg next;
    next.SetPages(m_pages);
    next.RestoreZoom();
    EXPECT_EQ(next.ImageSize().width(), 1588);

    // A stored 0 or a negative value falls back to 100%.
    for (int stored : {0, -20}) {
        SettingsFile().WriteInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), stored);
        TtrvPreviewDlg again;
        again.SetPages(m_pages);
        again.RestoreZoom();
        EXPECT_EQ(again.ImageSize(), QSize(794, 1123)) << stored;
    }
}

TEST_F(PreviewWindow, DamagedKeptZoomOpensAtTheLargestZoomWithWorkingButtons)
{
    // A stored value far too large is limited to the largest zoom, 2896%.
    SettingsFile().WriteInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), 2000000000);
    addPages(1);
    {
        TtrvPreviewDlg preview;
        preview.SetPages(m_pages);
        preview.resize(600, 500);
        preview.RestoreZoom();
        TModalSteps steps;
        // The steps run while exec is modal. One zoom-out gives 2896 / 1.414 = 2048%. Escape then
        // closes the dialog as rejected, so exec can return.
        steps.Then<TtrvPreviewDlg>(QStringLiteral("the preview"), [](TtrvPreviewDlg *shown) {
            EXPECT_EQ(shown->ImageSize(), QSize(22994, 32522));
            EXPECT_EQ(shown->PercentText(), QStringLiteral("2896%"));
            EXPECT_FALSE(shown->Button("btnZoomIn")->isEnabled());
            ASSERT_TRUE(shown->Button("btnZoomOut")->isEnabled());
            shown->Button("btnZoomOut")->click();
            EXPECT_EQ(shown->PercentText(), QStringLiteral("2048%"));
            EXPECT_TRUE(shown->Button("btnZoomIn")->isEnabled());
            QTest::keyClick(shown->ScrollBox(), Qt::Key_Escape);
        });
        steps.Start();
        EXPECT_EQ(preview.exec(), QDialog::Rejected);
        EXPECT_TRUE(steps.Done()) << steps.Pending().toStdString();
    }
    // The zoom reached with the buttons, 2048, replaces the damaged value.
    EXPECT_EQ(SettingsFile().ReadInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), 0), 2048);
}

TEST_F(PreviewWindow, OnlyAZoomTheButtonsGiveIsKept)
{
    SettingsFile().WriteInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), 150);
    {
        const auto preview = open(1);
        // No button makes a page this large; a size set from outside is not written back.
        preview->SetImageSize(INT_MAX, INT_MAX);
    }
    EXPECT_EQ(SettingsFile().ReadInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), 0), 150);
}

TEST_F(PreviewWindow, PrintButtonAndEscape)
{
    {
        const auto preview = open(1);
        // Print closes the dialog as accepted; Escape closes it as rejected and hides it.
        preview->Button("btnPrint")->click();
        EXPECT_EQ(preview->result(), QDialog::Accepted);
    }
    const auto preview = open(1);
    QTest::keyClick(preview->ScrollBox(), Qt::Key_Escape);
    EXPECT_EQ(preview->result(), QDialog::Rejected);
    EXPECT_FALSE(preview->isVisible());
}
