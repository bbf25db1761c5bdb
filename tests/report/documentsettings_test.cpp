/*
 * Checks how TTrvDocument stores its page setup in the "Printer" section of an ini file and reads
 * it back. SaveSettings writes one semicolon-separated Margin value, one comma-separated Fonts
 * value and one numbered key per footer line or image. LoadSettings parses those keys back into
 * the fields. Key names start with "DF" followed by the document's Name, which gives "DFHoch75"
 * for a document whose Name is left as constructed. The tests cover the exact stored strings, a
 * round trip through a TTrvMemIniFile, lists that shrink between saves, a missing Margin key and
 * values that do not parse.
 */
#include "report/document.h"

#include "settings/trvinifile.h"

#include "qstringprint.h"
#include "reportfixture.h"

namespace {

using DocumentSettings = ReportFixture;

// Section that holds every setup key in these tests.
const QString Printer = QStringLiteral("Printer");

TEST_F(DocumentSettings, SavedKeysAsStored)
{
    TTrvDocument doc;
    // The trailing empty footer line is not written: only lFoot0 exists afterwards, and the reload
    // at the end yields a one-element list.
    doc.FootLeft << QStringLiteral("Left @PAGE@") << QString();
    doc.Images << QStringLiteral("10;10;100;0;logo.gif");
    ASSERT_TRUE(doc.SaveSettings());
    TTrvIniFile &ini = SettingsFile();
    // The margin value holds ten fields in the order MarginLeft, MarginRight, MarginTop,
    // MarginBottom, ColCount, ColDist, Landscape, HeadOnColumn, AddressLeft and AddressTop, as the
    // later tests set and read them. The values here are those of a fresh document.
    EXPECT_EQ(ini.ReadString(Printer, QStringLiteral("DFHoch75Margin"), QString()),
              QStringLiteral("150;150;100;100;1;0;0;0;1200;500"));
    // The fonts value holds FixFont, VarFont, HtmlTemplate, HTMLWidth and FootFontPercent. The
    // empty third field is the unset template.
    EXPECT_EQ(ini.ReadString(Printer, QStringLiteral("DFHoch75Fonts"), QString()),
              QStringLiteral("Courier New,Arial,,-1,100"));
    EXPECT_EQ(ini.ReadString(Printer, QStringLiteral("DFHoch75lFoot0"), QString()), QStringLiteral("Left @PAGE@"));
    EXPECT_FALSE(ini.ValueExists(Printer, QStringLiteral("DFHoch75lFoot1")));
    EXPECT_EQ(ini.ReadString(Printer, QStringLiteral("DFHoch75iFoot0"), QString()),
              QStringLiteral("10;10;100;0;logo.gif"));
    // No key with the z letter is written, since the document filled only FootLeft and Images.
    EXPECT_FALSE(ini.ValueExists(Printer, QStringLiteral("DFHoch75zFoot0")));

    // A second process sees the file as written.
    CloseSettingsFile();
    TTrvDocument again;
    // LoadSettings without an argument reads the settings file again from disk.
    again.LoadSettings();
    EXPECT_EQ(again.FootLeft, QStringList{QStringLiteral("Left @PAGE@")});
}

TEST_F(DocumentSettings, RoundTripOfEveryStoredField)
{
    // An in-memory ini keeps this test away from the settings file.
    TTrvMemIniFile ini;
    TTrvDocument doc;
    // Keys are built from Name, so "Quer" is stored beside the default-named setup without
    // overwriting it; the last block of the test checks this.
    doc.Name = QStringLiteral("Quer");
    doc.MarginLeft = 11;
    doc.MarginRight = 12;
    doc.MarginTop = 13;
    doc.MarginBottom = 14;
    doc.ColCount = 3;
    doc.ColDist = 40;
    doc.Landscape = true;
    doc.HeadOnColumn = true;
    doc.AddressLeft = 1300;
    doc.AddressTop = 450;
    doc.FixFont = QStringLiteral("DejaVu Sans Mono");
    doc.VarFont = QStringLiteral("DejaVu Sans");
    doc.HtmlTemplate = QStringLiteral("/home/coach/Meyer, Hans/page.htt");
    doc.HTMLWidth = 600;
    doc.FootFontPercent = 80;
    doc.FootLeft = QStringList{QStringLiteral("l0"), QString(), QStringLiteral("l2")};
    doc.FootCenter = QStringList{QStringLiteral("Zürich @DATE@")};
    doc.FootRight = QStringList{QStringLiteral("r0"), QStringLiteral("r1")};
    doc.Images = QStringList{QStringLiteral("5;5;100;0;a.gif"), QStringLiteral("200;5;50;1;b.bmp")};
    ASSERT_TRUE(doc.SaveSettings(ini));

    // The printer is not stored: it stays as the document read it.
    TTrvDocument loaded;
    // ReadPrinter fills PrinterName and PaperIndex from the fixture's printer, and the
    // expectations below show that LoadSettings leaves both alone.
    loaded.ReadPrinter(&m_printer);
    // Name must be set before LoadSettings, or the document reads the default-named keys instead
    // of the ones just saved.
    loaded.Name = QStringLiteral("Quer");
    loaded.LoadSettings(ini);
    EXPECT_EQ(loaded.MarginLeft, 11);
    EXPECT_EQ(loaded.MarginRight, 12);
    EXPECT_EQ(loaded.MarginTop, 13);
    EXPECT_EQ(loaded.MarginBottom, 14);
    EXPECT_EQ(loaded.ColCount, 3);
    EXPECT_EQ(loaded.ColDist, 40);
    EXPECT_TRUE(loaded.Landscape);
    EXPECT_TRUE(loaded.HeadOnColumn);
    EXPECT_EQ(loaded.AddressLeft, 1300);
    EXPECT_EQ(loaded.AddressTop, 450);
    EXPECT_EQ(loaded.FixFont, doc.FixFont);
    EXPECT_EQ(loaded.VarFont, doc.VarFont);
    EXPECT_EQ(loaded.HtmlTemplate, doc.HtmlTemplate);
    EXPECT_EQ(loaded.HTMLWidth, 600);
    EXPECT_EQ(loaded.FootFontPercent, 80);
    EXPECT_EQ(loaded.FootLeft, doc.FootLeft);
    EXPECT_EQ(loaded.FootCenter, doc.FootCenter);
    EXPECT_EQ(loaded.FootRight, doc.FootRight);
    EXPECT_EQ(loaded.Images, doc.Images);
    EXPECT_EQ(loaded.PrinterName, QStringLiteral("Office"));
    EXPECT_EQ(loaded.PaperIndex, 2);

    // The other document's setup is untouched.
    TTrvDocument other;
    // A document with its constructed Name finds no keys of its own in this ini and falls back to
    // the standard setup: portrait with MarginLeft 150.
    other.LoadSettings(ini);
    EXPECT_FALSE(other.Landscape);
    EXPECT_EQ(other.MarginLeft, 150);
}

TEST_F(DocumentSettings, ShrinkingListsLeaveEmptyKeysThatCountForNothing)
{
    TTrvMemIniFile ini;
    TTrvDocument doc;
    doc.FootLeft = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    doc.Images = QStringList{QStringLiteral("1;1;100;0;x.gif"), QStringLiteral("2;2;100;0;y.gif")};
    ASSERT_TRUE(doc.SaveSettings(ini));
    // The second save overwrites the longer lists. The trailing empty FootLeft entry is dropped
    // from the field itself, as the next expectation shows.
    doc.FootLeft = QStringList{QStringLiteral("A"), QString()};
    doc.Images = QStringList{QStringLiteral("3;3;100;0;z.bmp")};
    ASSERT_TRUE(doc.SaveSettings(ini));
    EXPECT_EQ(doc.FootLeft, QStringList{QStringLiteral("A")});

    // Keys that held the longer list are rewritten as empty strings rather than removed; if they
    // were gone, the "?" default would come back. lFoot3 was never written at all.
    EXPECT_EQ(ini.ReadString(Printer, QStringLiteral("DFHoch75lFoot1"), QStringLiteral("?")), QString());
    EXPECT_EQ(ini.ReadString(Printer, QStringLiteral("DFHoch75lFoot2"), QStringLiteral("?")), QString());
    EXPECT_FALSE(ini.ValueExists(Printer, QStringLiteral("DFHoch75lFoot3")));
    EXPECT_EQ(ini.ReadString(Printer, QStringLiteral("DFHoch75iFoot1"), QStringLiteral("?")), QString());

    TTrvDocument loaded;
    loaded.LoadSettings(ini);
    // LoadSettings reads keys up to the first missing index, so the emptied lFoot1 and lFoot2 come
    // back as empty entries. FootLineCount counts only the one non-empty line.
    EXPECT_EQ(loaded.FootLeft, (QStringList{QStringLiteral("A"), QString(), QString()}));
    EXPECT_EQ(loaded.FootLineCount(), 1);
    EXPECT_EQ(loaded.Images, (QStringList{QStringLiteral("3;3;100;0;z.bmp"), QString()}));
}

TEST_F(DocumentSettings, MissingMarginKeyGivesStandardSetupAndSkipsTheRest)
{
    TTrvMemIniFile ini;
    // A Fonts key and a footer line are present, but there is no Margin key.
    ini.SetText(QStringLiteral("[Printer]\nDFHoch75Fonts=Mono,Sans,t.htt,500,70\nDFHoch75lFoot0=foot\n"));
    TTrvDocument doc;
    doc.Landscape = true;
    doc.FootLeft << QStringLiteral("mine");
    // Without the Margin key the document resets to the standard setup and skips the Fonts and
    // footer keys. Landscape and FixFont return to their defaults, while FootLeft keeps the line
    // set before the call.
    doc.LoadSettings(ini);
    EXPECT_FALSE(doc.Landscape);
    EXPECT_EQ(doc.MarginLeft, 150);
    EXPECT_EQ(doc.FixFont, QStringLiteral("Courier New"));
    EXPECT_EQ(doc.HTMLWidth, -1);
    EXPECT_EQ(doc.FootLeft, QStringList{QStringLiteral("mine")});

    doc.Name.clear();
    // With Name cleared, even the DFMargin key in the file is not taken, and MarginLeft stays at
    // the standard 150.
    ini.SetText(QStringLiteral("[Printer]\nDFMargin=1;1;1;1;1;1;1;1;1;1\n"));
    doc.LoadSettings(ini);
    EXPECT_EQ(doc.MarginLeft, 150);
}

TEST_F(DocumentSettings, DamagedValuesReadAsZeroOrDefaults)
{
    TTrvMemIniFile ini;
    // Margin fields that do not parse ("x" or empty) become 0, and so do the missing fields after
    // the fifth. Fonts fields that are empty or not numbers fall back to Courier New, Arial, -1
    // and 100.
    ini.SetText(QStringLiteral("[Printer]\n"
                               "DFHoch75Margin=100;x;;90;2\n"
                               "DFHoch75Fonts=,,tpl,wide,big\n"));
    TTrvDocument doc;
    doc.LoadSettings(ini);
    EXPECT_EQ(doc.MarginLeft, 100);
    EXPECT_EQ(doc.MarginRight, 0);
    EXPECT_EQ(doc.MarginTop, 0);
    EXPECT_EQ(doc.MarginBottom, 90);
    EXPECT_EQ(doc.ColCount, 2);
    EXPECT_EQ(doc.ColDist, 0);
    EXPECT_FALSE(doc.Landscape);
    EXPECT_EQ(doc.AddressLeft, 0);
    EXPECT_EQ(doc.FixFont, QStringLiteral("Courier New"));
    EXPECT_EQ(doc.VarFont, QStringLiteral("Arial"));
    EXPECT_EQ(doc.HtmlTemplate, QStringLiteral("tpl"));
    EXPECT_EQ(doc.HTMLWidth, -1);
    EXPECT_EQ(doc.FootFontPercent, 100);

    // A Margin key alone: the seventh field 1 sets Landscape and the tenth field 6 is AddressTop.
    // The missing Fonts key resets the template, width and foot percent, even over the template
    // set just before.
    ini.SetText(QStringLiteral("[Printer]\nDFHoch75Margin=1;2;3;4;1;0;1;0;5;6\n"));
    doc.HtmlTemplate = QStringLiteral("old");
    doc.LoadSettings(ini);
    EXPECT_TRUE(doc.Landscape);
    EXPECT_EQ(doc.AddressTop, 6);
    EXPECT_TRUE(doc.HtmlTemplate.isEmpty());
    EXPECT_EQ(doc.HTMLWidth, -1);
    EXPECT_EQ(doc.FootFontPercent, 100);
}

} // namespace
