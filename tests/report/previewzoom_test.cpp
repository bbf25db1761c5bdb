// The preview's sizes and the print dialog's file names, without widgets.
#include "report/filechoice.h"
#include "report/previewzoom.h"

#include "qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>

#include <gtest/gtest.h>

// Zooming in from 794 pixels gives 1123 and then 1588, about 1.414 per step. Two steps are
// therefore exactly 1588 / 794 = 200 percent, and zooming out retraces the same sizes back to the
// page.
TEST(PreviewZoom, TwoStepsDoubleAndHalveBackToTheSameSize)
{
    const QSize page(794, 1123);
    const QSize in1 = PreviewZoom::In(page);
    const QSize in2 = PreviewZoom::In(in1);
    EXPECT_EQ(in1.width(), 1123);
    EXPECT_EQ(in2.width(), 1588);
    EXPECT_EQ(PreviewZoom::PercentText(in2.width(), page.width()), QStringLiteral("200%"));
    const QSize out1 = PreviewZoom::Out(in2);
    EXPECT_EQ(out1.width(), 1123);
    EXPECT_EQ(PreviewZoom::Out(out1), page);
    EXPECT_EQ(PreviewZoom::PercentText(794, 794), QStringLiteral("100%"));
    // PercentText gives an empty string when either width is zero, so neither an empty image nor
    // an empty page yields a percentage.
    EXPECT_EQ(PreviewZoom::PercentText(0, 794), QString());
    EXPECT_EQ(PreviewZoom::PercentText(100, 0), QString());
}

// CanZoomIn allows up to 23000 pixels on each side and refuses once either side passes that. For a
// 400 by 300 box the CanZoomOut cases put the boundary at 380 by 280, and zooming out stays
// possible while either side is larger than that.
TEST(PreviewZoom, Limits)
{
    EXPECT_TRUE(PreviewZoom::CanZoomIn(QSize(23000, 23000)));
    EXPECT_FALSE(PreviewZoom::CanZoomIn(QSize(23001, 100)));
    EXPECT_FALSE(PreviewZoom::CanZoomIn(QSize(100, 23001)));
    EXPECT_TRUE(PreviewZoom::CanZoomOut(QSize(381, 100), QSize(400, 300)));
    EXPECT_FALSE(PreviewZoom::CanZoomOut(QSize(380, 280), QSize(400, 300)));
    EXPECT_TRUE(PreviewZoom::CanZoomOut(QSize(380, 281), QSize(400, 300)));
}

// The two cases are told apart by the page's shape: the wide page loses 20 pixels of the box
// width, the tall one 36.
TEST(PreviewZoom, PageWidthLeavesRoomForTheScrollBarWhenThePageIsTaller)
{
    // A wide page fits the box in both directions: 20 pixels of margin.
    EXPECT_EQ(PreviewZoom::PageWidth(QSize(1000, 500), QSize(620, 800)).width(), 600);
    // A tall page then needs a vertical scroll bar: 36 pixels are left.
    const QSize tall = PreviewZoom::PageWidth(QSize(794, 1123), QSize(620, 400));
    // At 584 pixels wide the height becomes 1123 * 584 / 794 = 825.99, rounded to 826, so the page
    // keeps its proportions.
    EXPECT_EQ(tall.width(), 584);
    EXPECT_EQ(tall.height(), 826);
}

// A 480-pixel screen gives a 440 window and a 1000-pixel screen an 800 window. The 440 window
// holds a 363-pixel image, and the A4 page at that height is 794 * 363 / 1123 = 256.7, rounded to
// 257. The window width never drops below 400 and otherwise adds 30 to the image width.
TEST(PreviewZoom, WholePageWindow)
{
    EXPECT_EQ(PreviewZoom::WholePageWindowHeight(480), 440);
    EXPECT_EQ(PreviewZoom::WholePageWindowHeight(1000), 800);
    EXPECT_EQ(PreviewZoom::WholePageImageHeight(440), 363);
    EXPECT_EQ(PreviewZoom::ToHeight(QSize(794, 1123), 363), QSize(257, 363));
    EXPECT_EQ(PreviewZoom::WholePageWindowWidth(257), 400);
    EXPECT_EQ(PreviewZoom::WholePageWindowWidth(370), 400);
    EXPECT_EQ(PreviewZoom::WholePageWindowWidth(500), 530);
}

// AtPercent scales both sides and rounds: half of 1123 is 561.5, which becomes 562. A percent of
// zero or less returns the size unchanged, and a zero size stays zero at any percent.
TEST(PreviewZoom, KeptPercentOfZeroOrLessIsHundred)
{
    const QSize page(794, 1123);
    EXPECT_EQ(PreviewZoom::AtPercent(page, 0), page);
    EXPECT_EQ(PreviewZoom::AtPercent(page, -5), page);
    EXPECT_EQ(PreviewZoom::AtPercent(page, 50), QSize(397, 562));
    EXPECT_EQ(PreviewZoom::AtPercent(QSize(0, 0), 200), QSize(0, 0));
}

TEST(PreviewZoom, DamagedKeptPercentGivesTheLargestSizeTheButtonsReach)
{
    const QSize page(794, 1123);
    // Zooming in stops beyond 23000 pixels: one step from there is the largest size.
    EXPECT_EQ(PreviewZoom::In(QSize(PreviewZoom::MaxImageSide, 100)).width(), PreviewZoom::LargestImageSide);
    // MaxPercent is the percent at which this page reaches the largest size: 2896 percent of 794
    // by 1123 is 22994.24 by 32522.08, kept as 22994 by 32522.
    EXPECT_EQ(PreviewZoom::MaxPercent(page), 2896);
    const QSize largest = PreviewZoom::AtPercent(page, 2896);
    EXPECT_EQ(largest, QSize(22994, 32522));
    // Any percent above MaxPercent, however large, is clamped to the same largest size.
    EXPECT_EQ(PreviewZoom::AtPercent(page, 2000000000), largest);
    EXPECT_EQ(PreviewZoom::AtPercent(page, 2897), largest);
    // The height 32522 exceeds 23000, so there is no further step in, while a step out is still
    // offered.
    EXPECT_FALSE(PreviewZoom::CanZoomIn(largest));
    EXPECT_TRUE(PreviewZoom::CanZoomOut(largest, QSize(600, 400)));
    // An image as large as an int allows still offers zooming out.
    EXPECT_TRUE(PreviewZoom::CanZoomOut(QSize(INT_MAX, INT_MAX), QSize(600, 400)));
    // Sides at INT_MAX, on both axes or on one, still allow zooming out, so the check holds at the
    // top of the int range.
    EXPECT_TRUE(PreviewZoom::CanZoomOut(QSize(10, INT_MAX), QSize(600, 400)));

    // Kept are the percents the buttons give.
    const std::pair<int, bool> kept[] = {{-5, false}, {0, false}, {1, true}, {100, true}, {2896, true},
                                         {2897, false}, {190887435, false}, {INT_MAX, false}};
    // Only 1 through MaxPercent (2896 for this page) counts as kept; zero, negatives and anything
    // larger do not.
    for (const auto &[percent, isKept] : kept)
        EXPECT_EQ(PreviewZoom::IsKeptPercent(page, percent), isKept) << percent;
}

// The catalogue text alternates description and pattern, separated by '|'. Only the descriptions
// are kept, with "*.*" turned into "*". A description without a pattern of its own gets the
// patterns appended in parentheses, with ';' turned into a blank. An empty text gives no filters.
TEST(FileChoice, FiltersOfTheCatalogue)
{
    EXPECT_EQ(FileDialogFilters(QStringLiteral("All files (*.*)|*.*|PDF - files (*.pdf)|*.pdf")),
              QStringList({QStringLiteral("All files (*)"), QStringLiteral("PDF - files (*.pdf)")}));
    EXPECT_EQ(FileDialogFilters(QStringLiteral("All (*.*)|*.*|HTML files (*.htm)|*.htm")),
              QStringList({QStringLiteral("All (*)"), QStringLiteral("HTML files (*.htm)")}));
    EXPECT_EQ(FileDialogFilters(QStringLiteral("Pictures|*.gif;*.bmp")), QStringList({QStringLiteral("Pictures (*.gif *.bmp)")}));
    EXPECT_TRUE(FileDialogFilters(QString()).isEmpty());
}

// Only the last suffix of the file name is replaced. A dot in a folder name, or at the start of a
// hidden name, is not a suffix. An extension given without a dot gets one.
TEST(FileChoice, ExtensionReplacesTheLastOne)
{
    struct Case {
        const char *name;
        const char *extension;
        const char *result;
    };
    const Case cases[] = {
        {"/tmp/report.txt", ".pdf", "/tmp/report.pdf"},
        {"/tmp/report", ".pdf", "/tmp/report.pdf"},
        {"/tmp/report.tar.gz", ".pdf", "/tmp/report.tar.pdf"},
        {"/tmp/my.folder/report", ".htm", "/tmp/my.folder/report.htm"},
        {"/tmp/.hidden", ".pdf", "/tmp/.hidden.pdf"},
        {"/tmp/page.htm", "html", "/tmp/page.html"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChangeFileExtension(QString::fromUtf8(c.name), QString::fromUtf8(c.extension)), QString::fromUtf8(c.result))
            << c.name;
}

TEST(FileChoice, StartFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fallback = QStringLiteral("/fallback");
    // The fallback is returned for an empty path, for paths in the drive-letter form, and for a
    // folder that does not exist. A stored file gives its own folder, a stored folder gives
    // itself.
    EXPECT_EQ(FileDialogStartFolder(QStringLiteral("c:\\"), true, fallback), fallback);
    EXPECT_EQ(FileDialogStartFolder(QStringLiteral("C:\\Reports\\a.pdf"), false, fallback), fallback);
    EXPECT_EQ(FileDialogStartFolder(QString(), false, fallback), fallback);
    EXPECT_EQ(FileDialogStartFolder(dir.filePath(QStringLiteral("gone/a.pdf")), false, fallback), fallback);
    EXPECT_EQ(FileDialogStartFolder(dir.filePath(QStringLiteral("a.pdf")), false, fallback), dir.path());
    EXPECT_EQ(FileDialogStartFolder(dir.path(), true, fallback), dir.path());
}

TEST(FileChoice, DialogStartsInAnExistingFolderWithAFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    const QString home = dir.path();
    // No documents folder: the home folder, never the missing folder offered as a file name.
    EXPECT_EQ(FileDialogDefaultFolder(documents, home), home);
    EXPECT_EQ(FileDialogDefaultFolder(QString(), home), home);
    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(FileDialogDefaultFolder(documents, home), documents);

    struct Case {
        QString stored;
        bool storedIsFolder;
        QString folder;
        QString fileName;
    };
    const QString fallback = documents;
    // Each case holds the stored path and whether it names a folder, then the folder and file name
    // FileDialogStart must propose, with "Table.pdf" as the proposed name and the documents folder
    // as fallback.
    const Case cases[] = {
        // Nothing chosen before, or a path of the other system: the fallback and the proposed name.
        {QStringLiteral("c:\\"), false, fallback, QStringLiteral("Table.pdf")},
        {QString(), false, fallback, QStringLiteral("Table.pdf")},
        {QStringLiteral("c:\\"), true, fallback, QStringLiteral("Table.pdf")},
        // A file chosen before: its folder and its name; a folder chosen before: the proposed name in it.
        {dir.filePath(QStringLiteral("report.txt")), false, home, QStringLiteral("report.txt")},
        {home, true, home, QStringLiteral("Table.pdf")},
        // The folder is gone: the fallback, still with the name chosen before.
        {dir.filePath(QStringLiteral("gone/report.pdf")), false, fallback, QStringLiteral("report.pdf")},
    };
    for (const Case &c : cases) {
        const TFileDialogStart start = FileDialogStart(c.stored, c.storedIsFolder, QStringLiteral("Table.pdf"), fallback);
        EXPECT_EQ(start.folder, c.folder) << c.stored.toStdString();
        EXPECT_EQ(start.fileName, c.fileName) << c.stored.toStdString();
    }
}

TEST(FileChoice, FileNameFromTitle)
{
    EXPECT_EQ(FileNameFromTitle(QStringLiteral("FINA Point Scoring 2004")), QStringLiteral("FINA Point Scoring 2004"));
    EXPECT_EQ(FileNameFromTitle(QStringLiteral("DSV 2001/2005: Men?")), QStringLiteral("DSV 2001-2005- Men-"));
    EXPECT_EQ(FileNameFromTitle(QStringLiteral(" ..hidden. ")), QStringLiteral("hidden"));
    EXPECT_EQ(FileNameFromTitle(QStringLiteral("a\\b*c\"d<e>f|g")), QStringLiteral("a-b-c-d-e-f-g"));
    EXPECT_EQ(FileNameFromTitle(QStringLiteral("/")), QStringLiteral("-"));
    EXPECT_EQ(FileNameFromTitle(QString()), QStringLiteral("Report"));
}

// For a file whose folder is not a folder on disk, MissingOutputFolder names that folder: the
// file's own parent even when its parents are missing too, or an ordinary file standing in its
// place. It gives an empty string when the folder exists.
TEST(FileChoice, MissingOutputFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out")));
    {
        QFile file(dir.filePath(QStringLiteral("plain.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char *file;
        const char *missing; // relative to dir; nullptr when the folder exists
    } cases[] = {
        {"a.pdf", nullptr},
        {"out/a.htm", nullptr},
        {"gone/a.pdf", "gone"},
        {"gone/deeper/a.htm", "gone/deeper"},
        // A file is no folder.
        {"plain.txt/a.htm", "plain.txt"},
    };
    for (const auto &c : cases) {
        const QString expected = c.missing ? dir.filePath(QString::fromUtf8(c.missing)) : QString();
        EXPECT_EQ(MissingOutputFolder(dir.filePath(QString::fromUtf8(c.file))), expected) << c.file;
    }
    // The check creates nothing: "gone" still does not exist afterwards.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}
