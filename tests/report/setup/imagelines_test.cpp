/*
 * Checks the helpers that split a semicolon-separated image line (x;y;scale;alignment;file) into
 * editable fields and join them back, that drop lines with a blank file part, and that turn a line
 * into the texts a list row shows. The cases pin the defaults and trimming FromLine applies and
 * the exact form ToLine writes.
 */
#include "report/setup/imagelines.h"

#include "../qstringprint.h"

#include <gtest/gtest.h>

namespace {

// Indexed by a line's alignment number: 0 is left, 1 right, 2 centered, so a line with alignment 2
// reads as centered.
const QStringList alignmentNames{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("centered")};

TEST(ImageLines, FieldsForEditing)
{
    struct Case {
        const char *line;
        const char *x, *y, *scale;
        int alignment;
        const char *file;
    };
    // An empty line gives the defaults 5, 5, 100, alignment 0 and no file. Empty x and y fall back
    // to 5, a scale of 0 becomes 100, and an alignment that is not a number becomes 0. The file
    // takes everything after the fourth semicolon, so "/a;b.gif" stays whole. A non-numeric scale
    // such as "abc" is kept as typed, and blanks around each field are trimmed.
    const Case cases[] = {
        {"20;30;50;2;/tmp/logo.gif", "20", "30", "50", 2, "/tmp/logo.gif"},
        {"", "5", "5", "100", 0, ""},
        {";;0;x;a.gif", "5", "5", "100", 0, "a.gif"},
        {"1;2;abc;1;/a;b.gif", "1", "2", "abc", 1, "/a;b.gif"},
        {" 7 ; 8 ; 90 ; 1 ; logo.bmp ", "7", "8", "90", 1, "logo.bmp"},
    };
    for (const Case &c : cases) {
        const TImageLineFields fields = TImageLineFields::FromLine(QString::fromUtf8(c.line));
        EXPECT_EQ(fields.X, QString::fromUtf8(c.x)) << c.line;
        EXPECT_EQ(fields.Y, QString::fromUtf8(c.y)) << c.line;
        EXPECT_EQ(fields.Scale, QString::fromUtf8(c.scale)) << c.line;
        EXPECT_EQ(fields.Alignment, c.alignment) << c.line;
        EXPECT_EQ(fields.FileName, QString::fromUtf8(c.file)) << c.line;
    }
    // ToLine joins the five fields with semicolons in the order FromLine reads them, so the first
    // case round-trips.
    TImageLineFields fields;
    fields.X = QStringLiteral("20");
    fields.Y = QStringLiteral("30");
    fields.Scale = QStringLiteral("50");
    fields.Alignment = 2;
    fields.FileName = QStringLiteral("/tmp/logo.gif");
    EXPECT_EQ(fields.ToLine(), QStringLiteral("20;30;50;2;/tmp/logo.gif"));
}

TEST(ImageLines, LinesWithoutFileAreDropped)
{
    EXPECT_TRUE(ImageLineHasFile(QStringLiteral("5;5;100;0;a.gif")));
    // A file part that is empty or only blanks counts as no file, and a null string has none
    // either.
    EXPECT_FALSE(ImageLineHasFile(QStringLiteral("5;5;100;0;")));
    EXPECT_FALSE(ImageLineHasFile(QStringLiteral("5;5;100;0; ")));
    EXPECT_FALSE(ImageLineHasFile(QString()));
    // Lines with files keep their order; empty strings and lines without a file are dropped.
    EXPECT_EQ(ImageLinesWithFiles({QStringLiteral("5;5;100;0;a.gif"), QString(), QStringLiteral("1;1;1;1;"),
                                   QStringLiteral("1;1;1;1;b.gif")}),
              QStringList({QStringLiteral("5;5;100;0;a.gif"), QStringLiteral("1;1;1;1;b.gif")}));
}

TEST(ImageLines, RowTexts)
{
    // The position joins x and y with a comma and a mm suffix. The scale gets a percent sign, the
    // alignment number picks from the given names, and the file loses its folder.
    const TImageLineTexts texts = ImageLineTexts(QStringLiteral("20;30;50;2;/tmp/logo.gif"), alignmentNames);
    EXPECT_EQ(texts.Position, QStringLiteral("20,30 mm"));
    EXPECT_EQ(texts.Scale, QStringLiteral("50%"));
    EXPECT_EQ(texts.Alignment, QStringLiteral("centered"));
    EXPECT_EQ(texts.File, QStringLiteral("logo.gif"));
    // A backslash also ends a folder part, with no platform check in the test.
    EXPECT_EQ(ImageLineTexts(QStringLiteral("1;2;3;0;C:\\Pics\\logo.gif"), alignmentNames).File, QStringLiteral("logo.gif"));
    // An alignment past the end of the names list, 7 against three names, gives an empty text
    // instead of an entry.
    EXPECT_EQ(ImageLineTexts(QStringLiteral("1;2;3;7;a.gif"), alignmentNames).Alignment, QString());
    EXPECT_EQ(FileNameWithoutFolder(QStringLiteral("logo.gif")), QStringLiteral("logo.gif"));
}

} // namespace
