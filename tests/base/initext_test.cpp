/*
 * Checks the INI text model. parse reads headers and key=value lines while keeping every original
 * line, and lookups ignore case in section and key names. setValue, removeKey and eraseSection
 * edit in place, so toText reproduces untouched lines verbatim. kText mixes CRLF, LF and bare CR
 * endings, comments, malformed lines and a second header spelled in other case to pin these rules
 * down.
 */
#include "base/initext.h"

#include <gtest/gtest.h>

namespace {

const char *const kText = "; leading comment\r\n"
                          "stray=before any section\r\n"
                          "[Header]\r\n"
                          "  Name = FINA  \r\n"
                          "Formula=CUBED\r\n"
                          "Formula=RUDOLPH\r\n"
                          "no equals sign\r\n"
                          "=empty key\r\n"
                          "\r\n"
                          "[LC Men]\n"
                          "50_fr=21.88\n"
                          "; a comment between entries\n"
                          "100_FR=48.30\r"
                          "[lc men]\r\n"
                          "50_FR=99.99\r\n";

TEST(IniText, ReadsByTheTableRules)
{
    const TBSIniText ini = TBSIniText::parse(QString::fromLatin1(kText));
    // Both headers stay in file order, while sectionNames folds the case duplicate and keeps the
    // first spelling.
    EXPECT_EQ(ini.sectionNamesInFileOrder(), (QStringList{"Header", "LC Men", "lc men"}));
    EXPECT_EQ(ini.sectionNames(), (QStringList{"Header", "LC Men"}));
    // Blanks around keys and values are trimmed, so '  Name = FINA  ' reads as FINA.
    EXPECT_EQ(ini.value("header", "NAME"), QStringLiteral("FINA"));
    // The last of a duplicate key counts; the first of a duplicate section supplies the entries.
    EXPECT_EQ(ini.value("Header", "Formula"), QStringLiteral("RUDOLPH"));
    EXPECT_EQ(ini.value("LC MEN", "50_FR"), QStringLiteral("21.88"));
    // A line without '=', and a line before any header, give no entries.
    EXPECT_FALSE(ini.hasKey("Header", "no equals sign"));
    EXPECT_FALSE(ini.hasKey("Header", "stray"));
    EXPECT_EQ(ini.value("Nowhere", "x", "default"), QStringLiteral("default"));
    // Two entries: Name, and one Formula holding the last value. The keyless line counts as no
    // entry.
    const auto entries = ini.entries("Header");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(1), (TBSIniText::Entry{"Formula", "RUDOLPH"}));
}

TEST(IniText, WritingKeepsEverythingElseInPlace)
{
    TBSIniText ini = TBSIniText::parse(QString::fromLatin1(kText));
    // A lookup in other case hits 100_FR in [LC Men], and the line keeps its original key
    // spelling. A new key goes after the section's last line but before the blank line, and a new
    // section is appended at the end.
    ini.setValue("lc men", "100_fr", "47.00");
    ini.setValue("Header", "Version", "2004");
    ini.setValue("New", "Key", "line\r\nbreak");
    const QString text = ini.toText(QStringLiteral("\n"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("; leading comment\nstray=before any section\n[Header]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("no equals sign\n=empty key\nVersion=2004\n\n[LC Men]")));
    EXPECT_TRUE(text.contains(QStringLiteral("; a comment between entries\n100_FR=47.00\n[lc men]")));
    // Line breaks in a value become spaces, CRLF giving two. The requested line ending replaces
    // every original one.
    EXPECT_TRUE(text.endsWith(QStringLiteral("[New]\nKey=line  break\n")));

    const TBSIniText reread = TBSIniText::parse(text);
    EXPECT_EQ(reread.value("LC Men", "100_FR"), QStringLiteral("47.00"));
    EXPECT_EQ(reread.value("New", "Key"), QStringLiteral("line  break"));
}

TEST(IniText, RemoveKeyAndEraseSection)
{
    TBSIniText ini = TBSIniText::parse(QString::fromLatin1(kText));
    // Removal lookups ignore case, and erasing a section also takes its other-case twin and its
    // lines.
    ini.removeKey("HEADER", "formula");
    EXPECT_FALSE(ini.hasKey("Header", "Formula"));
    ini.eraseSection("LC MEN");
    EXPECT_EQ(ini.sectionNames(), QStringList{"Header"});
    EXPECT_FALSE(ini.toText().contains(QStringLiteral("21.88")));
}

TEST(IniText, SurvivesOddInput)
{
    // Holds a NUL, a header opened with 1<<20 x characters and never closed, an empty header, a
    // '=' header, a stray ']' and an unclosed '[a'. All of it must parse and write back identical.
    const QString odd = QString(QChar(0)) + QStringLiteral("[") + QString(1 << 20, QLatin1Char('x'))
                        + QStringLiteral("\n[]\n=\n[=]\n]\n[a\nk=v=w\n");
    const TBSIniText ini = TBSIniText::parse(odd);
    // Only '[=]' and '[]' count as headers here, so k=v=w belongs to '='. Only the first '='
    // splits, giving v=w.
    EXPECT_EQ(ini.value("=", "k"), QStringLiteral("v=w"));
    EXPECT_TRUE(ini.hasSection(QString()));
    EXPECT_EQ(ini.toText(QStringLiteral("\n")), odd);
}

} // namespace

TEST(IniText, AnEmptyDocumentGrowsSectionBySection)
{
    TBSIniText ini;
    // Headers are created in first-use order, and 'a' reuses section A, so no third header
    // appears.
    ini.setValue("A", "k", "1");
    ini.setValue("a", "j", "2");
    ini.setValue("B", "k", "3");
    EXPECT_EQ(ini.sectionNamesInFileOrder(), (QStringList{"A", "B"}));
    EXPECT_EQ(ini.toText(QStringLiteral("\n")), QStringLiteral("[A]\nk=1\nj=2\n[B]\nk=3\n"));
}

TEST(IniText, AHeaderMayEndInAComment)
{
    TBSIniText ini = TBSIniText::parse(QStringLiteral("[Config]\nlbxLanguage=3\n"
                                                      "[Windows] ; placement of the forms\n"
                                                      "FMain=1,2,3,4,0\n"
                                                      "[ Printer ];\n"
                                                      "Current=PDF\n"
                                                      "[a;b]\n"
                                                      "k=v\n"));
    // Text after ']' that starts with ';' is a comment, blanks inside the brackets are trimmed,
    // and a ';' within the brackets belongs to the name.
    EXPECT_EQ(ini.sectionNamesInFileOrder(), (QStringList{"Config", "Windows", "Printer", "a;b"}));
    EXPECT_EQ(ini.value("Windows", "FMain"), QStringLiteral("1,2,3,4,0"));
    EXPECT_FALSE(ini.hasKey("Config", "FMain"));
    EXPECT_EQ(ini.value("printer", "Current"), QStringLiteral("PDF"));
    EXPECT_EQ(ini.value("a;b", "k"), QStringLiteral("v"));

    // A write goes below the commented header instead of adding a second one.
    ini.setValue("WINDOWS", "FAbout", "5,6,7,8,0");
    const QString text = ini.toText(QStringLiteral("\n"));
    EXPECT_EQ(text.count(QStringLiteral("[Windows]")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("[Windows] ; placement of the forms\nFMain=1,2,3,4,0\nFAbout=5,6,7,8,0\n")));
}

TEST(IniText, TextAfterTheClosingBracketIsNoHeader)
{
    // Other text after ']' makes the line an ordinary key line, so '[B] x=1' becomes key '[B] x'
    // in A. '[C]]' runs to its last bracket and names C].
    const TBSIniText ini = TBSIniText::parse(QStringLiteral("[A]\n[B] x=1\n[C]]\nk=v\n"));
    EXPECT_EQ(ini.sectionNamesInFileOrder(), (QStringList{"A", "C]"}));
    EXPECT_EQ(ini.value("A", "[B] x"), QStringLiteral("1"));
}

TEST(IniText, SectionsAreFoundAfterEveryKindOfChange)
{
    // Lookups must stay right after erasing and appending sections, with A and a as a
    // case-duplicate pair.
    TBSIniText ini = TBSIniText::parse(QStringLiteral("[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n[C]\nk=4\n"));
    EXPECT_EQ(ini.value("b", "k"), QStringLiteral("2"));
    ini.eraseSection("A"); // both spellings go
    EXPECT_FALSE(ini.hasSection("a"));
    EXPECT_EQ(ini.value("B", "k"), QStringLiteral("2"));
    EXPECT_EQ(ini.value("C", "k"), QStringLiteral("4"));
    // After both spellings are gone, setValue on 'a' appends a new section with that spelling at
    // the end.
    ini.setValue("a", "k", "5");
    ini.setValue("D", "k", "6");
    EXPECT_EQ(ini.sectionNamesInFileOrder(), (QStringList{"B", "C", "a", "D"}));
    EXPECT_EQ(ini.value("A", "k"), QStringLiteral("5"));
    EXPECT_EQ(ini.value("d", "k"), QStringLiteral("6"));
    ini.eraseSection("B");
    EXPECT_EQ(ini.value("C", "k"), QStringLiteral("4"));
    EXPECT_EQ(ini.value("D", "k"), QStringLiteral("6"));
    EXPECT_EQ(ini.sectionNames(), (QStringList{"C", "a", "D"}));
}
