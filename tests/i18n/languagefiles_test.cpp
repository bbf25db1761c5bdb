/*
 * Tests how language numbers map to codes and file names, how a language file is found, decoded
 * and loaded into TLanguage, and how the global Language() picks its interface, print and help
 * languages from the settings file or the user's locale. Fixture tests write files into
 * I18nFixture's temporary program folder. writeLanguageFile writes a file whose [G] 1 names the
 * language and whose [G] 2 reads "Page" plus the code, so each check shows which file was loaded.
 * The print-language tests switch with UsePrintLanguage and back with UseInterfaceLanguage;
 * SavedLanguage holds the interface language in between and is LanguageAutomatic otherwise.
 */
#include "i18nfixture.h"

#include <QDir>

TEST(LanguageCodes, TableAndFileNames)
{
    // The table runs from 0 ("ch") to 25 ("xx"); 26 lies past its end and gives an empty code.
    EXPECT_EQ(LanguageCodeOf(0), QStringLiteral("ch"));
    EXPECT_EQ(LanguageCodeOf(3), QStringLiteral("us"));
    EXPECT_EQ(LanguageCodeOf(23), QStringLiteral("uk"));
    EXPECT_EQ(LanguageCodeOf(24), QStringLiteral("ua"));
    EXPECT_EQ(LanguageCodeOf(25), QStringLiteral("xx"));
    EXPECT_EQ(LanguageCodeOf(26), QString());
    EXPECT_EQ(LanguageNameOf(15), QStringLiteral("Austrian German"));

    // File names are built from the program file: any ".exe" extension is dropped, then ".x" plus
    // the code gives the language file and "-x" plus the code plus ".hlp" the help file. reset
    // restores the program paths for later tests.
    ProgramPaths().setProgramFile(QStringLiteral("/opt/mirevo/mirevo"));
    EXPECT_EQ(LanguageFileName(3), QStringLiteral("/opt/mirevo/mirevo.xus"));
    EXPECT_EQ(HelpFileNameOf(3), QStringLiteral("/opt/mirevo/mirevo-xus.hlp"));
    ProgramPaths().setProgramFile(QStringLiteral("/opt/mirevo/mirevo.exe"));
    EXPECT_EQ(LanguageFileName(1), QStringLiteral("/opt/mirevo/mirevo.xde"));
    EXPECT_EQ(HelpFileNameOf(0), QStringLiteral("/opt/mirevo/mirevo-xch.hlp"));
    ProgramPaths().reset();
}

TEST(LanguageCodes, UsersLanguageChoosesTheIndex)
{
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        int index; // -1: not in the table
    };
    // Regional variants share an index where no file of their own exists: Liechtenstein German
    // goes to 1, Swiss French to 2, Canadian English to 3, both Norwegian forms to 14, and Serbian
    // to Croatian's 20. Ukrainian has no index, although the code table lists "ua".
    const Case cases[] = {
        {QLocale::German, QLocale::Switzerland, 0},
        {QLocale::German, QLocale::Germany, 1},
        {QLocale::German, QLocale::Austria, 15},
        {QLocale::German, QLocale::Liechtenstein, 1},
        {QLocale::French, QLocale::France, 2},
        {QLocale::French, QLocale::Switzerland, 2},
        {QLocale::French, QLocale::Canada, 16},
        {QLocale::English, QLocale::UnitedStates, 3},
        {QLocale::English, QLocale::Canada, 3},
        {QLocale::English, QLocale::UnitedKingdom, 23},
        {QLocale::Italian, QLocale::Italy, 4},
        {QLocale::Dutch, QLocale::Belgium, 5},
        {QLocale::Spanish, QLocale::Spain, 6},
        {QLocale::Spanish, QLocale::Mexico, 22},
        {QLocale::Russian, QLocale::Russia, 7},
        {QLocale::Danish, QLocale::Denmark, 8},
        {QLocale::Polish, QLocale::Poland, 9},
        {QLocale::Portuguese, QLocale::Brazil, 10},
        {QLocale::Finnish, QLocale::Finland, 11},
        {QLocale::Icelandic, QLocale::Iceland, 12},
        {QLocale::Swedish, QLocale::Sweden, 13},
        {QLocale::NorwegianBokmal, QLocale::Norway, 14},
        {QLocale::NorwegianNynorsk, QLocale::Norway, 14},
        {QLocale::Hungarian, QLocale::Hungary, 17},
        {QLocale::Czech, QLocale::CzechRepublic, 18},
        {QLocale::Slovenian, QLocale::Slovenia, 19},
        {QLocale::Croatian, QLocale::Croatia, 20},
        {QLocale::Serbian, QLocale::Serbia, 20},
        {QLocale::Turkish, QLocale::Turkey, 21},
        {QLocale::Ukrainian, QLocale::Ukraine, -1},
        {QLocale::Japanese, QLocale::Japan, -1},
        {QLocale::C, QLocale::AnyTerritory, -1},
    };
    for (const Case &c : cases) {
        const auto index = LanguageIndexForLocale(QLocale(c.language, c.territory));
        // LanguageIndexForLocale gives an empty optional for languages the table lacks, reported
        // here as -1.
        EXPECT_EQ(index ? int(*index) : -1, c.index) << QLocale(c.language, c.territory).name().toStdString();
    }
}

class LanguageFiles : public I18nFixture
{
};

TEST_F(LanguageFiles, LoadingALanguageFileReplacesTheTexts)
{
    TLanguage catalogue;
    catalogue.LoadFromStrings({QStringLiteral("[G]"), QStringLiteral("1=English")});
    writeLanguageFile(QStringLiteral("de"), QStringLiteral("Deutsch"));
    // Number 2 has no file; the call fails and leaves both the texts and CurrentLanguage (0) as
    // they were.
    EXPECT_FALSE(catalogue.LoadLanguage(2, true)); // no French file: nothing changes
    EXPECT_EQ(catalogue.GetText(QStringLiteral("G"), 1), QStringLiteral("English"));
    EXPECT_EQ(catalogue.CurrentLanguage(), 0);

    ASSERT_TRUE(catalogue.LoadLanguage(1, false));
    EXPECT_EQ(catalogue.CurrentLanguage(), 1);
    EXPECT_EQ(catalogue.GetText(QStringLiteral("G"), 1), QStringLiteral("Deutsch"));
    // The '_' in "Page_de" reads as a blank.
    EXPECT_EQ(catalogue.GetText(QStringLiteral("G"), 2), QStringLiteral("Page de"));
    EXPECT_EQ(catalogue.GetText(QStringLiteral("S"), 1, 2), QStringLiteral("Deutsch women"));
}

TEST_F(LanguageFiles, OlderWindowsLanguageFilesRead)
{
    // These bytes are not valid UTF-8, so the file is read in the code page of its language
    // instead of failing or producing replacement characters.
    writeFile(QStringLiteral("mirevo.xde"), "[G]\r\n1=Gr\xf6\xdf" "e\r\n");
    TLanguage catalogue;
    ASSERT_TRUE(catalogue.LoadLanguage(1, false));
    EXPECT_EQ(catalogue.GetText(QStringLiteral("G"), 1), QStringLiteral("Größe"));
}

// A language file that is not UTF-8 was written by an older Windows tool in the code page of its
// language: 1250 for Central European languages, 1251 for Cyrillic ones, 1254 for Turkish, 1252 otherwise.
TEST_F(LanguageFiles, OlderWindowsLanguageFilesReadInTheirLanguagesCodePage)
{
    struct Case {
        int index;
        const char *bytes; // the text in the legacy code page
        const char *text;  // the same text in UTF-8
    };
    const Case cases[] = {
        {9, "Za\xbf" "\xf3" "\xb3" "\xe6" " g\xea" "\x9c" "l\xb9" " ja\x9f" "\xf1", "Zażółć gęślą jaźń"},
        {18, "P\xf8" "\xed" "li\x9a" " \x9e" "lu\x9d" "ou\xe8" "k\xfd" " k\xf9" "\xf2", "Příliš žluťoučký kůň"},
        {17, "\xc1" "rv\xed" "zt\xfb" "r\xf5" " t\xfc" "k\xf6" "rf\xfa" "r\xf3" "g\xe9" "p", "Árvíztűrő tükörfúrógép"},
        {19, "\xc8" "\x9a" "\x9e", "Čšž"},
        {20, "\xd0" "ur\xf0" "evac", "Đurđevac"},
        {7, "\xd1" "\xfa" "\xe5" "\xf8" "\xfc" " \xe6" "\xe5" " \xe5" "\xf9" "\xb8", "Съешь же ещё"},
        {24, "\xa5" "\xe0" "\xed" "\xee" "\xea" " \xbf" "\xe6" "\xe0" "\xea", "Ґанок їжак"},
        {21, "A\xf0" "a\xe7" " \xfe" "\xfd" "\xf0" " \xdd" "stanbul", "Ağaç şığ İstanbul"},
        {1, "Gr\xf6" "\xdf" "e \x80", "Größe €"},
        {2, "\xc9" "t\xe9" " \x9c" "uvre", "Été œuvre"},
    };
    // Each case writes the legacy bytes under the file name of its language number, so the
    // decoding depends on the number alone; the code names the failing case.
    for (const Case &c : cases) {
        const QString code = LanguageCodeOf(c.index);
        writeFile(QStringLiteral("mirevo.x") + code, QByteArray("[G]\r\n1=") + c.bytes + "\r\n");
        TLanguage catalogue;
        ASSERT_TRUE(catalogue.LoadLanguage(TLanguageIndex(c.index), false)) << code.toStdString();
        EXPECT_EQ(catalogue.GetText(QStringLiteral("G"), 1), QString::fromUtf8(c.text)) << code.toStdString();
    }
}

TEST_F(LanguageFiles, AutomaticLanguageTakesTheFirstLanguageFileOfTheFolder)
{
    TLanguage catalogue;
    // An empty folder has no language file, so the automatic choice loads nothing.
    EXPECT_FALSE(catalogue.LoadLanguage(LanguageAutomatic, false));
    writeLanguageFile(QStringLiteral("it"), QStringLiteral("Italiano"));
    writeLanguageFile(QStringLiteral("FR"), QStringLiteral("Français"));
    ASSERT_TRUE(catalogue.LoadLanguage(LanguageAutomatic, false));
    EXPECT_EQ(catalogue.CurrentLanguage(), 2); // mirevo.xFR comes first, extension compared without case
    EXPECT_EQ(catalogue.GetText(QStringLiteral("G"), 1), QStringLiteral("Français"));

    // When the first entry names no language, nothing is loaded.
    writeFile(QStringLiteral("a.xml"), "<x/>");
    TLanguage other;
    // a.xml is the first entry and names no language, so the automatic choice stops there and does
    // not go on to the language files after it; the catalogue stays empty.
    EXPECT_FALSE(other.LoadLanguage(LanguageAutomatic, false));
    EXPECT_TRUE(other.Lines().isEmpty());
}

TEST_F(LanguageFiles, BadLanguageFilesLoadWithoutCrash)
{
    // Empty input, lines with no section, an unclosed header, embedded NUL bytes (kept by the
    // explicit size of 12), a header with a 100000-character line after it, and bytes that are not
    // valid text.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("no sections\n1=x\n"),
        QByteArray("[G"),
        QByteArray("[G]\n1=a\0b\n\0\0[", 12),
        QByteArray("[\n[]\n[G]\n") + QByteArray(100000, '_'),
        QByteArray("\xff\xfe\xff"),
    };
    for (const QByteArray &bytes : cases) {
        writeFile(QStringLiteral("mirevo.xde"), bytes);
        TLanguage catalogue;
        // Every one of these files still loads; the lookups with negative and out-of-range numbers
        // and items must return without crashing.
        ASSERT_TRUE(catalogue.LoadLanguage(1, true));
        for (int n = -1; n < 5; ++n)
            for (int item = -1; item < 3; ++item)
                (void)catalogue.GetText(QStringLiteral("G"), n, item);
        int start = 0;
        int count = 0;
        (void)catalogue.FindSection(QString(), &start, &count);
        // Whatever FindSection gives for an empty name, the range it reports stays inside the
        // loaded lines.
        EXPECT_LE(start + count, catalogue.Lines().size());
    }
}

TEST_F(LanguageFiles, AFolderInPlaceOfTheFileLoadsNothing)
{
    // A folder under the file's name exists but cannot be read as a file, so loading reports
    // failure.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("mirevo.xde")));
    TLanguage catalogue;
    EXPECT_FALSE(catalogue.LoadLanguage(1, false));
}

TEST_F(LanguageFiles, LanguageComesFromTheSettingsFile)
{
    writeLanguageFile(QStringLiteral("de"), QStringLiteral("Deutsch"));
    writeLanguageFile(QStringLiteral("fr"), QStringLiteral("Français"));
    writeFile(QStringLiteral("mirevo-xfr.hlp"), "help");
    // lbxLanguage sets the interface language, lbxPrnLanguage the print language and
    // lbxHlpLanguage the help language, here German, French and French.
    writeFile(QStringLiteral("mirevo.INI"), "[Config]\nlbxLanguage=1\nlbxPrnLanguage=2\nlbxHlpLanguage=2\n");
    TLanguage &language = Language();
    // Language() gives the same object on each call; the first call reads the settings.
    EXPECT_EQ(&language, &Language());
    EXPECT_EQ(language.CurrentLanguage(), 1);
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Deutsch"));
    EXPECT_EQ(language.PrintLanguage(), 2);
    EXPECT_EQ(language.HelpLanguage(), 2);
    EXPECT_EQ(ApplicationHelpFile(), path(QStringLiteral("mirevo-xfr.hlp")));
    // No print switch is active, so nothing is saved.
    EXPECT_EQ(language.SavedLanguage(), LanguageAutomatic);
}

TEST_F(LanguageFiles, WithoutSettingsTheUsersLanguageChooses)
{
    // "at" is the code of number 15, Austrian German; the locale alone picks it when no settings
    // file exists.
    writeLanguageFile(QStringLiteral("at"), QStringLiteral("Österreichisch"));
    SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Austria));
    TLanguage &language = Language();
    EXPECT_EQ(language.CurrentLanguage(), 15);
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Österreichisch"));
    EXPECT_EQ(language.PrintLanguage(), 15);
    // No help file of that language: the help language falls back to the default, whose file is missing too.
    EXPECT_EQ(language.HelpLanguage(), DefaultLanguage);
    EXPECT_EQ(ApplicationHelpFile(), QString());
}

TEST_F(LanguageFiles, StartingWithoutAnyLanguageFile)
{
    // -1 leaves the choice to the locale, and Japanese has no table entry, so no file loads and
    // the language number stays 0. 77 is past the table's end.
    writeFile(QStringLiteral("mirevo.INI"), "[Config]\nlbxLanguage=-1\nlbxPrnLanguage=77\n");
    SetUserLanguageLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    writeFile(QStringLiteral("mirevo-xch.hlp"), "help");
    TLanguage &language = Language();
    EXPECT_EQ(language.CurrentLanguage(), 0);
    EXPECT_TRUE(language.Lines().isEmpty());
    EXPECT_EQ(language.PrintLanguage(), 0); // 77 is no language: the interface language
    // The help file is found under number 0's code, the language the catalogue fell back to.
    EXPECT_EQ(ApplicationHelpFile(), path(QStringLiteral("mirevo-xch.hlp")));
    // Built-in texts can still be loaded into the empty global catalogue afterwards.
    language.LoadFromStrings({QStringLiteral("[G]"), QStringLiteral("1=built in")});
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("built in"));
}

TEST_F(LanguageFiles, PrintLanguageRoundTripWithLanguageFiles)
{
    writeLanguageFile(QStringLiteral("de"), QStringLiteral("Deutsch"));
    writeLanguageFile(QStringLiteral("fr"), QStringLiteral("Français"));
    writeFile(QStringLiteral("mirevo.INI"), "[Config]\nlbxLanguage=1\nlbxPrnLanguage=2\n");
    TLanguage &language = Language();
    ASSERT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Deutsch"));
    // The French file replaces the German texts, and the interface number 1 is kept in
    // SavedLanguage for the way back.
    language.UsePrintLanguage();
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Français"));
    EXPECT_EQ(language.CurrentLanguage(), 2);
    EXPECT_EQ(language.SavedLanguage(), 1);
    // Restoring reloads the saved German file and clears SavedLanguage, which is why a second
    // restore finds nothing to do.
    language.UseInterfaceLanguage();
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Deutsch"));
    EXPECT_EQ(language.CurrentLanguage(), 1);
    EXPECT_EQ(language.SavedLanguage(), LanguageAutomatic);
    // A second restore changes nothing.
    language.UseInterfaceLanguage();
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Deutsch"));
}

TEST_F(LanguageFiles, PrintLanguageRoundTripFromTheBuiltInTexts)
{
    // The interface runs on the built-in texts (no file for its language); the print language has a file.
    writeLanguageFile(QStringLiteral("fr"), QStringLiteral("Français"));
    // 3 is US English, which has no file, so the built-in lines are loaded by hand after
    // Language() and are what the switch back must restore.
    writeFile(QStringLiteral("mirevo.INI"), "[Config]\nlbxLanguage=3\nlbxPrnLanguage=2\n");
    TLanguage &language = Language();
    language.LoadFromStrings({QStringLiteral("[G]"), QStringLiteral("1=English"),
                              QStringLiteral("2=Page_")});
    language.UsePrintLanguage();
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Français"));
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 2), QStringLiteral("Page fr"));
    language.UseInterfaceLanguage();
    // The interface gets its own texts back rather than staying in the print language. No file has been
    // loaded for the interface, so its language number is still 0.
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("English"));
    EXPECT_EQ(language.CurrentLanguage(), 0);
}

TEST_F(LanguageFiles, PrintLanguageWithoutFileChangesNothing)
{
    writeLanguageFile(QStringLiteral("de"), QStringLiteral("Deutsch"));
    // 9 has no file, so the print switch leaves the German texts and the interface number as they
    // were.
    writeFile(QStringLiteral("mirevo.INI"), "[Config]\nlbxLanguage=1\nlbxPrnLanguage=9\n");
    TLanguage &language = Language();
    language.UsePrintLanguage();
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Deutsch"));
    language.UseInterfaceLanguage();
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 1), QStringLiteral("Deutsch"));
    EXPECT_EQ(language.CurrentLanguage(), 1);
}
