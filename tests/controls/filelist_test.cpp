/*
 * Tests free functions that treat a field's text as a list of file names separated by ";".
 * Counting and indexing skip empty or blank parts. A single part is a full path, while several are
 * names under a start folder. Files chosen in a dialog turn back into such text with their common
 * folder, and "description|patterns" filter pairs become Qt dialog name filters.
 */
#include "controls/filelist.h"
#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

TEST(FileList, CountsNonEmptyParts)
{
    EXPECT_EQ(FileListCount(QString()), 0);
    // Parts of nothing but spaces count as empty, so "a.gif;;b.gif; ;c.gif" counts 3.
    EXPECT_EQ(FileListCount(QStringLiteral(" ; ;")), 0);
    EXPECT_EQ(FileListCount(QStringLiteral("/data/a.gif")), 1);
    EXPECT_EQ(FileListCount(QStringLiteral("a.gif; b.gif")), 2);
    EXPECT_EQ(FileListCount(QStringLiteral("a.gif;;b.gif; ;c.gif")), 3);
}

TEST(FileList, NamesFilesFromTheStartFolder)
{
    const QString startDir = QStringLiteral("/data/");
    // One part is a full path of its own.
    EXPECT_EQ(FileListName(QStringLiteral("  /data/a.gif "), startDir, 0), QStringLiteral("/data/a.gif"));
    EXPECT_EQ(FileListName(QStringLiteral("/data/a.gif;"), startDir, 0), QStringLiteral("/data/a.gif"));
    // Several parts are names in the start folder, counted without the empty parts.
    const QString two = QStringLiteral("a.gif;; b.gif");
    EXPECT_EQ(FileListName(two, startDir, 0), QStringLiteral("/data/a.gif"));
    EXPECT_EQ(FileListName(two, startDir, 1), QStringLiteral("/data/b.gif"));
    // A start folder without a slash gets one: "/data" and "b.gif" give "/data/b.gif".
    EXPECT_EQ(FileListName(two, QStringLiteral("/data"), 1), QStringLiteral("/data/b.gif"));
    // An index past the last part, or a negative one, gives an empty string.
    EXPECT_EQ(FileListName(two, startDir, 2), QString());
    EXPECT_EQ(FileListName(two, startDir, -1), QString());
}

TEST(FileList, TrailingSlash)
{
    EXPECT_EQ(WithTrailingSlash(QString()), QString());
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/data")), QStringLiteral("/data/"));
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/data/")), QStringLiteral("/data/"));
    // The root already ends in a slash and is not doubled.
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(FileList, ChosenFilesBecomeTheText)
{
    // No chosen file gives empty text and an empty start folder.
    const TChosenFiles none = ChosenFilesText({});
    EXPECT_EQ(none.text, QString());
    EXPECT_EQ(none.startDir, QString());

    const TChosenFiles one = ChosenFilesText({QStringLiteral("/data/a.gif")});
    EXPECT_EQ(one.text, QStringLiteral("/data/a.gif"));
    EXPECT_EQ(one.startDir, QStringLiteral("/data/"));

    const TChosenFiles two = ChosenFilesText({QStringLiteral("/data/a.gif"), QStringLiteral("/data/b.gif")});
    EXPECT_EQ(two.text, QStringLiteral("a.gif; b.gif"));
    EXPECT_EQ(two.startDir, QStringLiteral("/data/"));
    EXPECT_EQ(FileListCount(two.text), 2);
    EXPECT_EQ(FileListName(two.text, two.startDir, 1), QStringLiteral("/data/b.gif"));

    // A file outside the first one's folder keeps its whole path.
    const TChosenFiles mixed = ChosenFilesText({QStringLiteral("/data/a.gif"), QStringLiteral("/other/c.gif")});
    // The second file lies outside "/data/", so only the first is shortened.
    EXPECT_EQ(mixed.text, QStringLiteral("a.gif; /other/c.gif"));
}

TEST(FileList, NameFiltersForTheDialog)
{
    EXPECT_EQ(FileDialogNameFilters(QString()), QStringList());
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Graphic files (*.gif;*.bmp)|*.gif;*.bmp|All files (*.*)|*.*")),
              QStringList({QStringLiteral("Graphic files (*.gif *.bmp)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("HTML template file (*.htt)|*.htt")),
              QStringList({QStringLiteral("HTML template file (*.htt)")}));
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Texts|*.txt")), QStringList({QStringLiteral("Texts (*.txt)")}));
    // A description without its pattern is left out.
    EXPECT_EQ(FileDialogNameFilters(QStringLiteral("Texts|*.txt|Broken")), QStringList({QStringLiteral("Texts (*.txt)")}));
}

} // namespace
