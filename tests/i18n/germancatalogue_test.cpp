/*
 * Checks the shipped German catalogue against its English reference, and checks the language
 * choice that picks it. CatalogueDifferences and DataSectionDifferences are first run on small
 * hand-written catalogues, where each case asserts only that the first reported problem starts
 * with an expected prefix. The shipped German file is then compared with the built-in English
 * lines and the keyed English vocabulary. GermanTexts loads that file into a catalogue of its own
 * and reads texts by section and number. GermanLanguageChoice copies the file into the fixture's
 * temporary program folder and restarts the global catalogue for each case, with a locale and
 * optional settings text, to see which language ends up serving the interface and the printout.
 */
#include "i18n/bslanguage.h"
#include "i18n/bslanguageen.h"
#include "i18n/bsswlanguage.h"
#include "i18n/builtincatalogue.h"
#include "i18n/cataloguecheck.h"
#include "i18n/swimtexts.h"

#include "i18nfixture.h"

#include "base/stringlist.h"

#include <QFile>

namespace {

// The shipped German language file, as it lies in the source tree.
QStringList germanLines()
{
    // MIREVO_LANGUAGE_DIR is a string literal pasted in front of the file name, so the path is
    // fixed at build time and points into the source tree rather than the test's temporary folder.
    const QString file = QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde");
    // A missing file gives an empty list rather than a failure here; TranslatesEveryEnglishText
    // turns that into a fatal failure so the comparison cannot pass on nothing.
    if (!QFile::exists(file))
        return {};
    return BSSplitLines(ReadTextFile(file));
}

// Builds a catalogue line by line from UTF-8 literals, so umlauts in the German cases become the
// right characters rather than Latin-1 bytes.
QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList result;
    for (const char *text : texts)
        result << QString::fromUtf8(text);
    return result;
}

} // namespace

TEST(CatalogueCheck, FindsWhatATranslationLost)
{
    // The reference holds four numbered [G] texts: two %d placeholders, two ';' items, a trailing
    // '_' that reads as a blank, and a '$'-marked line. The form section [TForm] has a caption
    // line and an entry .@Group of four lines (Gender, '.', Men, Women). The trailing empty lines
    // are not counted, as the "4 lines became 3" case shows.
    const QStringList reference = lines({"; ENGLISH", "[G]", "1=Page %d of %d", "2=Yes;No", "3=from_", "$4=PDF", "",
                                         "[TForm]", "Caption", ".@Group", "Gender", ".", "Men", "Women", "", ""});
    struct Case {
        const char *what;
        QStringList translation;
        const char *problem; // empty: complete
    };
    // Traced cases: dropping "2=" makes the second line read "3=", so the report names the shift.
    // "3=von" loses the '_' that stands for the trailing blank. "4=" loses the '$' mark. "Tipp" in
    // place of the '.' line breaks a line the form must keep as it is. Section names such as [g]
    // and [TFORM] match without regard to case, and extra sections or entries are allowed.
    const Case cases[] = {
        {"complete, extra section and entry allowed",
         lines({"; DEUTSCH", "[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TForm]", "Titel",
                ".@Group", "Geschlecht", ".", "Männer", "Frauen", ".@Extra", "x", "[TOther]", "."}),
         ""},
        {"section names without regard to case",
         lines({"[g]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TFORM]", ".", ".@group", "G", ".",
                "M", "F"}),
         ""},
        {"missing section", lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "$4=PDF"}),
         "[TForm]: section missing"},
        {"missing text", lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "[TForm]", ".", ".@Group", "G", ".", "M", "F"}),
         "[G] text 4: missing"},
        {"text skipped, numbering shifted",
         lines({"[G]", "1=Seite %d von %d", "3=von_", "$4=PDF", "", "[TForm]", ".", ".@Group", "G", ".", "M", "F"}),
         "[G] text 2: written as \"3=\" where \"2=\" belongs"},
        {"placeholder lost", lines({"[G]", "1=Seite %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TForm]", ".", ".@Group", "G", ".", "M", "F"}),
         "[G] text 1: placeholders %d %d became %d"},
        {"placeholders reordered",
         lines({"[G]", "1=Seite %s von %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TForm]", ".", ".@Group", "G", ".", "M", "F"}),
         "[G] text 1: placeholders %d %d became %s %d"},
        {"item lost", lines({"[G]", "1=Seite %d von %d", "2=Ja", "3=von_", "$4=PDF", "[TForm]", ".", ".@Group", "G", ".", "M", "F"}),
         "[G] text 2: 2 items became 1"},
        {"trailing blank lost",
         lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von", "$4=PDF", "[TForm]", ".", ".@Group", "G", ".", "M", "F"}),
         "[G] text 3: the blank"},
        {"mark lost", lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "4=PDF", "[TForm]", ".", ".@Group", "G", ".", "M", "F"}),
         "[G] text 4: written as \"4=\" where \"$4=\" belongs"},
        {"entry missing", lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TForm]", ".", ".@Other", "x"}),
         "[TForm] entry Group: missing"},
        {"item of an entry lost",
         lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TForm]", ".", ".@Group", "G", ".", "M"}),
         "[TForm] entry Group: 4 lines became 3"},
        {"kept design text replaced",
         lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TForm]", ".", ".@Group", "G", "Tipp", "M", "F"}),
         "[TForm] entry Group line 2: \".\""},
        {"form section without caption", lines({"[G]", "1=Seite %d von %d", "2=Ja;Nein", "3=von_", "$4=PDF", "[TForm]"}),
         "[TForm]: no caption line"},
    };
    // Every case is compared with the same reference; only the first problem's prefix is checked,
    // so further problems after it do not fail a case.
    for (const Case &c : cases) {
        const QStringList problems = CatalogueDifferences(reference, c.translation);
        // An empty expectation means no problem may be reported; the joined list goes into the
        // failure message so every difference shows at once.
        if (QByteArray(c.problem).isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.what << ": " << problems.join(QLatin1Char('\n')).toStdString();
        } else {
            // ASSERT stops the loop before first() could be called on an empty list.
            ASSERT_FALSE(problems.isEmpty()) << c.what;
            EXPECT_TRUE(problems.first().startsWith(QString::fromUtf8(c.problem)))
                << c.what << ": " << problems.join(QLatin1Char('\n')).toStdString();
        }
    }
    // A '%' followed by a blank or by nothing is no placeholder: "100% " and the final '%' are
    // skipped, leaving %s and %d in their order.
    EXPECT_EQ(CataloguePlaceholders(QStringLiteral("Zoom 100% - %s, %d%")), QStringList({"%s", "%d"}));
}

// A data section is a key-to-value map rather than numbered lines; its header in a catalogue is
// [Data.<name>].
TEST(CatalogueCheck, FindsWhatADataSectionLost)
{
    // StrokeCodes has three ';' items, the first one empty (";Fr;Bk"), and Pool carries one %s, so
    // both item count and placeholder loss can be shown.
    const BSRef<IBSStringMap> reference = NewStringMap();
    reference->Put(QStringLiteral("StrokeCodes"), QStringLiteral(";Fr;Bk"));
    reference->Put(QStringLiteral("Pool"), QStringLiteral("%s Pool"));
    struct Case {
        const char *what;
        QStringList translation;
        const char *problem; // empty: complete
    };
    // Keys and the [Data.BSSwLanguage] header match without regard to case. A key under a later
    // header, as StrokeCodes under [Data.Other], does not count, so the search for a key stops at
    // the next section. A Pool key in [TForm] is ignored.
    const Case cases[] = {
        {"complete, keys without regard to case", lines({"[G]", "1=x", "[data.bsswlanguage]", "strokecodes=;F;R", "Pool=%s-Bahn", "[TForm]", "Pool="}), ""},
        {"no section", lines({"[G]", "1=x"}), "[Data.BSSwLanguage]: section missing"},
        {"key missing, the next section's key does not count",
         lines({"[Data.BSSwLanguage]", "Pool=%s-Bahn", "[Data.Other]", "StrokeCodes=;F;R"}), "[Data.BSSwLanguage] StrokeCodes: missing"},
        {"item lost", lines({"[Data.BSSwLanguage]", "StrokeCodes=;F", "Pool=%s-Bahn"}), "[Data.BSSwLanguage] StrokeCodes: 3 items became 2"},
        {"placeholder lost", lines({"[Data.BSSwLanguage]", "StrokeCodes=;F;R", "Pool=Bahn"}), "[Data.BSSwLanguage] Pool: placeholders"},
    };
    for (const Case &c : cases) {
        // The section is named without its "Data." prefix; the reports add it back, as the
        // expected "[Data.BSSwLanguage]" prefixes show.
        const QStringList problems = DataSectionDifferences(QStringLiteral("BSSwLanguage"), *reference, c.translation);
        if (QByteArray(c.problem).isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.what << ": " << problems.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_FALSE(problems.isEmpty()) << c.what;
            EXPECT_TRUE(problems.first().startsWith(QString::fromUtf8(c.problem)))
                << c.what << ": " << problems.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Every text number, swimming text and form section of the English catalogue built into this program has
// its German counterpart, placeholders and items intact; so has every entry of the keyed swimming
// vocabulary.
TEST(GermanCatalogue, TranslatesEveryEnglishText)
{
    // The German file is required here, so a missing file is reported by name instead of letting
    // the comparisons pass on an empty catalogue.
    const QStringList german = germanLines();
    ASSERT_FALSE(german.isEmpty()) << "mirevo.xde not found";
    // The English catalogue compiled into the program is the reference; every text number, item
    // and placeholder it has must appear in the German file.
    const QStringList english = BuiltInCatalogueLines();
    ASSERT_FALSE(english.isEmpty());
    const QStringList problems = CatalogueDifferences(english, german);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    // The reference vocabulary comes from BSLanguageInstance, so the English language's
    // registration is checked first. The count check keeps the comparison from passing on an empty
    // map.
    ASSERT_TRUE(BSLanguageENRegistered());
    const BSRef<IBSStringMap> vocabulary = BSLanguageInstance().DataSection(QStringLiteral("BSSwLanguage"));
    ASSERT_GT(vocabulary->Count(), 0);
    // The same German lines are checked a second time, now only for their [Data.BSSwLanguage]
    // keys.
    const QStringList vocabularyProblems = DataSectionDifferences(QStringLiteral("BSSwLanguage"), *vocabulary, german);
    EXPECT_TRUE(vocabularyProblems.isEmpty()) << vocabularyProblems.join(QLatin1Char('\n')).toStdString();
}

// Loads the German file into the fixture's own catalogue after the base fixture has reset the
// global state. g and s read [G] and [S] texts by number, where item 0 gives the whole text and 1
// onward a ';' item.
class GermanTexts : public I18nFixture
{
protected:
    void SetUp() override
    {
        I18nFixture::SetUp();
        // Loading also sets the shared month and day names, which GeneralTextsKeepTheirForm
        // checks.
        m_catalogue.LoadFromStrings(germanLines());
    }
    QString g(int n, int item = 0) const { return m_catalogue.GetText(QStringLiteral("G"), n, item); }
    QString s(int n, int item = 0) const { return m_catalogue.GetText(QStringLiteral("S"), n, item); }

    TLanguage m_catalogue;
};

TEST_F(GermanTexts, SwimmingVocabularyAsGermanCoachesWriteIt)
{
    // The name lookups below come after LoadSwimTexts has been given the German catalogue.
    LoadSwimTexts(m_catalogue);
    EXPECT_EQ(EventName(0), QStringLiteral("50m Freistil"));
    EXPECT_EQ(EventName(19), QStringLiteral("4 x 100m Freistilstaffel"));
    EXPECT_EQ(EventName(33), QStringLiteral("4 x 100m Lagenstaffel"));
    EXPECT_EQ(PoolName(0), QStringLiteral("25m-Bahn"));
    EXPECT_EQ(PoolName(1), QStringLiteral("50m-Bahn"));
    EXPECT_EQ(PoolName(4), QStringLiteral("16m-Bahn"));
    EXPECT_EQ(GenderName(0), QStringLiteral("Männer"));
    EXPECT_EQ(GenderName(1), QStringLiteral("Frauen"));
    // Item 0 gives the whole ';' list of strokes; firstStroke in the next fixture reads its item
    // 1.
    EXPECT_EQ(s(2), QStringLiteral("Freistil;Schmetterling;Rücken;Brust;Lagen;Beine;Sonstige"));
    EXPECT_EQ(s(15), QStringLiteral("Staffel"));
}

TEST_F(GermanTexts, GeneralTextsKeepTheirForm)
{
    // A trailing '_' in the file reads as a blank, which is why "von " and "Seite " keep their
    // closing space.
    EXPECT_EQ(g(6), QStringLiteral("von "));
    EXPECT_EQ(g(55), QStringLiteral("Seite "));
    // "\N" in the file becomes CR LF, so text 10 holds a two-line question with the file name in
    // %s.
    EXPECT_EQ(g(10), QStringLiteral("%s\r\nDatei existiert bereits !  Ersetzen ?"));
    EXPECT_EQ(g(61), QStringLiteral("Seite %d von %d"));
    // Items count from 1, so item 3 of text 70 is the third month; the zero-based LongMonthNames
    // below has it at index 2.
    EXPECT_EQ(g(70, 3), QStringLiteral("März"));
    EXPECT_EQ(g(72, 1), QStringLiteral("Sonntag"));
    EXPECT_EQ(g(149, 2), QStringLiteral("Deutsch"));
    EXPECT_EQ(g(158), QStringLiteral("Ausgabe als PDF-Datei"));
    // Re-indexing took the German month names for date formatting.
    EXPECT_EQ(LocaleNames().LongMonthNames[2], QStringLiteral("März"));
}

// The German file lies next to the program, as installed.
class GermanLanguageChoice : public I18nFixture
{
protected:
    // Each test gets a fresh folder, so QFile::copy, which does not overwrite an existing file,
    // succeeds; a failed copy stops the test before any language is chosen.
    void SetUp() override
    {
        I18nFixture::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    }
    // Starts the catalogue afresh, as the program does at start.
    TLanguage &start(const QLocale &locale, const QByteArray &settings = QByteArray())
    {
        // Frees the global catalogue and the settings file, then removes the settings file, so the
        // next Language() call builds everything from this case's settings and locale. Without
        // this, each loop case would get the catalogue chosen for the previous case.
        FreeLanguage();
        CloseSettingsFile();
        QFile::remove(path(QStringLiteral("mirevo.INI")));
        if (!settings.isEmpty())
            writeFile(QStringLiteral("mirevo.INI"), settings);
        SetUserLanguageLocale(locale);
        // Language() builds the catalogue from the settings file and the user's locale on its
        // first call after FreeLanguage.
        return Language();
    }
    // Item 1 of [S] text 2 is the first stroke name. start loads no built-in texts, so it is empty
    // whenever no language file was loaded.
    static QString firstStroke(const TLanguage &language) { return language.GetText(QStringLiteral("S"), 2, 1); }
};

TEST_F(GermanLanguageChoice, AGermanLocalePicksTheGermanFile)
{
    struct Case {
        QLocale locale;
        bool german;
    };
    // Liechtenstein, Austria and Switzerland have their own table entries or fall under German;
    // only the German file lies in the folder, so every other language loads nothing.
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), true},
        {QLocale(QLocale::German, QLocale::Austria), true},
        {QLocale(QLocale::German, QLocale::Switzerland), true},
        {QLocale(QLocale::German, QLocale::Liechtenstein), true},
        {QLocale(QLocale::English, QLocale::UnitedStates), false},
        {QLocale(QLocale::French, QLocale::Switzerland), false},
        // Languages the table does not list get the default language, whose own file is not shipped: the
        // German file does not stand in for it.
        {QLocale(QLocale::Japanese, QLocale::Japan), false},
        {QLocale::c(), false},
    };
    for (const Case &c : cases) {
        TLanguage &language = start(c.locale);
        // Non-German cases have no file to load, so they get an empty first stroke rather than
        // English.
        EXPECT_EQ(firstStroke(language), c.german ? QStringLiteral("Freistil") : QString()) << c.locale.name().toStdString();
        // ChosenLanguage is 1, the German index, for the Swiss and Austrian locales too, whose own
        // table numbers are 0 and 15: the German file serves them.
        EXPECT_EQ(language.ChosenLanguage() == 1, c.german) << c.locale.name().toStdString();
        // Without a print setting, the print language follows the interface language in every
        // case.
        EXPECT_EQ(language.PrintLanguage(), language.CurrentLanguage()) << c.locale.name().toStdString();
    }
}

TEST_F(GermanLanguageChoice, TheSettingOverridesTheLocale)
{
    struct Case {
        QLocale locale;
        const char *settings;
        bool german;
    };
    // lbxLanguage wins over the locale: 3 (US English) has no file, so a German locale loads
    // nothing. 1, 0 and 15 all end in the German file. -1 leaves the choice to the locale, here
    // German.
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "[Config]\nlbxLanguage=3\n", false},
        {QLocale(QLocale::English, QLocale::UnitedStates), "[Config]\nlbxLanguage=1\n", true},
        // Swiss and Austrian German asked for by number: the German file serves them.
        {QLocale(QLocale::English, QLocale::UnitedStates), "[Config]\nlbxLanguage=0\n", true},
        {QLocale(QLocale::English, QLocale::UnitedStates), "[Config]\nlbxLanguage=15\n", true},
        {QLocale(QLocale::German, QLocale::Germany), "[Config]\nlbxLanguage=-1\n", true},
    };
    for (const Case &c : cases) {
        // The settings text is passed as a QByteArray, so each case writes its own settings file
        // before Language() runs.
        TLanguage &language = start(c.locale, c.settings);
        EXPECT_EQ(firstStroke(language), c.german ? QStringLiteral("Freistil") : QString()) << c.settings;
    }
}

TEST_F(GermanLanguageChoice, PrintLanguageGermanUnderAnEnglishInterface)
{
    // Interface in US English, printout in German (1); the interface gets no file, so the built-in
    // English lines are loaded by hand next.
    TLanguage &language = start(QLocale(QLocale::English, QLocale::UnitedStates), "[Config]\nlbxPrnLanguage=1\n");
    language.LoadFromStrings(BuiltInCatalogueLines());
    ASSERT_EQ(firstStroke(language), QStringLiteral("Freestyle"));
    // Establishes the English stroke code before switching, so the later "R" shows the vocabulary
    // followed the print language.
    ASSERT_EQ(SwimStrokeCode(bssBA), QStringLiteral("Bk"));
    // UsePrintLanguage loads the German file over the current texts; numbered texts, stroke codes,
    // gender names and keyed texts such as CourseNames all follow.
    language.UsePrintLanguage();
    EXPECT_EQ(firstStroke(language), QStringLiteral("Freistil"));
    EXPECT_EQ(language.GetText(QStringLiteral("G"), 61), QStringLiteral("Seite %d von %d"));
    // The vocabulary of the printout's head lines and column titles follows.
    EXPECT_EQ(SwimStrokeCode(bssBA), QStringLiteral("R"));
    EXPECT_EQ(SwimStrokeCode(bssIM), QStringLiteral("L"));
    EXPECT_EQ(SwimGenderName(bssgWomen, {}), QStringLiteral("Frauen"));
    EXPECT_EQ(BSText(QStringLiteral("#BSSwLanguage.CourseNames"), 1), QStringLiteral("Langbahn (50m)"));
    // The switch back restores the built-in English lines loaded above, not merely an empty
    // catalogue, and the keyed vocabulary returns to English as well.
    language.UseInterfaceLanguage();
    EXPECT_EQ(firstStroke(language), QStringLiteral("Freestyle"));
    EXPECT_EQ(SwimStrokeCode(bssBA), QStringLiteral("Bk"));
    EXPECT_EQ(SwimGenderName(bssgWomen, {}), QStringLiteral("Women"));
    EXPECT_EQ(BSText(QStringLiteral("#BSSwLanguage.CourseNames"), 1), QStringLiteral("Long Course (50m)"));
}

TEST_F(GermanLanguageChoice, PrintLanguageEnglishUnderAGermanInterface)
{
    // English has no language file: the built-in texts print.
    for (const char *english : {"3", "23"}) {
        // 3 and 23 are the US and UK English numbers; neither has a language file.
        TLanguage &language = start(QLocale(QLocale::German, QLocale::Germany),
                                    QByteArray("[Config]\nlbxPrnLanguage=") + english + '\n');
        language.LoadFromStrings(BuiltInCatalogueLines());
        // Reloads the German file over the built-in lines, as the interface would run, so the
        // print switch has something to replace and restore.
        ASSERT_TRUE(language.LoadLanguage(language.ChosenLanguage(), false));
        ASSERT_EQ(firstStroke(language), QStringLiteral("Freistil"));
        // With no English file, printing falls back to the built-in English texts.
        language.UsePrintLanguage();
        EXPECT_EQ(firstStroke(language), QStringLiteral("Freestyle")) << english;
        EXPECT_EQ(language.GetText(QStringLiteral("G"), 61), QStringLiteral("Page %d of %d")) << english;
        // The month names used for date formatting follow the print language and come back with
        // the interface.
        EXPECT_EQ(LocaleNames().LongMonthNames[2], QStringLiteral("March")) << english;
        EXPECT_EQ(SwimStrokeCode(bssBU), QStringLiteral("Bu")) << english;
        language.UseInterfaceLanguage();
        // The stroke codes return to the interface language's values once the interface language
        // is restored.
        EXPECT_EQ(SwimStrokeCode(bssBU), QStringLiteral("S")) << english;
        EXPECT_EQ(firstStroke(language), QStringLiteral("Freistil")) << english;
        EXPECT_EQ(LocaleNames().LongMonthNames[2], QStringLiteral("März")) << english;
    }
}
