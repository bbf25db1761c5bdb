/*
 * Tests the keyed language catalogue end to end: lookup of "#Section.Key" texts through BSText and
 * TBSLanguage, the sections of the built-in English data, the month, day and file type names that
 * loading fills in, the choice of the active language number, the one-class registration rule, the
 * parsing rules for catalogue lines, change handlers, the swimming vocabulary built on the
 * catalogue, file data that overrides built-in entries, and the two text formatters. The
 * KeyedCatalogue fixture clears the shared global state before and after each test. Tests that
 * need their own text swap in TTestLanguage, whose lines come from a static list the test fills.
 */
#include "base/assertion.h"
#include "base/converterror.h"
#include "base/format.h"
#include "domain/agerange.h"
#include "i18n/bsformat.h"
#include "i18n/bslanguage.h"
#include "i18n/bslanguageen.h"
#include "i18n/bsswlanguage.h"
#include "i18n/languagecodes.h"
#include "i18n/localenames.h"

#include <gtest/gtest.h>

namespace {

// A catalogue whose text a test sets.
class TTestLanguage : public TBSLanguage
{
public:
    // Shared by every TTestLanguage instance, so a test can assign new lines before registering
    // the class or before calling LoadCatalogue, and the next read sees them.
    static QStringList &data()
    {
        static QStringList lines;
        return lines;
    }
    // Reports two languages; ReadData returns a copy of the static lines whichever language is
    // active.
    quint32 AvailableLanguages() const override { return 2; }
    QStringList ReadData() const override { return data(); }
};

// Every test starts without a catalogue, with English as the user's language, and leaves the English
// class registered as the program does.
class KeyedCatalogue : public ::testing::Test
{
protected:
    // Resetting at the start keeps one test's leftover instance, reader, locale or names from
    // leaking into the next.
    void SetUp() override { reset(); }
    // FreeBSLanguage(true) also unregisters the class, as OneImplementationClassOnly shows.
    // Registering English again afterwards restores the program's setup without breaking the rule
    // that only one class may be registered.
    void TearDown() override
    {
        reset();
        FreeBSLanguage(true);
        RegisterLanguageClass<TBSLanguageEN>();
    }
    static void reset()
    {
        // Frees the swim vocabulary along with the catalogue instance, so the next access rebuilds
        // both from whichever class is registered then.
        FreeSwimLanguage();
        FreeBSLanguage();
        // An empty reader stands for "no user configuration installed", so the language number
        // comes from the locale alone.
        SetActiveLanguageReader({});
        SetUserLanguageLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Loading a catalogue overwrites the month and day names, so they are restored for the
        // next test.
        ResetLocaleNames();
    }
    // Unregisters the current class before registering TTestLanguage, because a second
    // registration throws EBSAssertion. The lines are stored first so the first instance created
    // reads them.
    static void useTestLanguage(const QStringList &lines)
    {
        FreeSwimLanguage();
        FreeBSLanguage(true);
        TTestLanguage::data() = lines;
        RegisterLanguageClass<TTestLanguage>();
    }
};

} // namespace

// Shows the lookup rules on English data. Keys ignore case. An unknown key or section, or "#BS"
// without a dot, comes back unchanged. "\n" and "\N" become a newline and "_" becomes a space. An
// index picks one item of a semicolon list.
TEST_F(KeyedCatalogue, LooksUpKeysOfTheEnglishData)
{
    ASSERT_TRUE(BSLanguageENRegistered());
    TBSLanguage &bs = BSLanguageInstance();
    // Each call returns the same object, so the instance is created once and then reused.
    EXPECT_EQ(&bs, &BSLanguageInstance());
    EXPECT_EQ(bs.AvailableLanguages(), 16u);
    EXPECT_EQ(BSText(QStringLiteral("#BS.Cancel")), QStringLiteral("Cancel"));
    EXPECT_EQ(BSText(QStringLiteral("#bs.cancel")), QStringLiteral("Cancel"));
    EXPECT_EQ(BSText(QStringLiteral("#BS.NoSuchKey")), QStringLiteral("#BS.NoSuchKey"));
    // An item index on a missing key still returns the key itself, not an empty string.
    EXPECT_EQ(BSText(QStringLiteral("#BS.NoSuchKey"), 2), QStringLiteral("#BS.NoSuchKey"));
    EXPECT_EQ(BSText(QStringLiteral("#Nowhere.Cancel")), QStringLiteral("#Nowhere.Cancel"));
    EXPECT_EQ(BSText(QStringLiteral("#BS")), QStringLiteral("#BS"));
    EXPECT_EQ(BSText(QStringLiteral("first\\nsecond")), QStringLiteral("first\nsecond"));
    EXPECT_EQ(BSText(QStringLiteral("first\\Nsecond")), QStringLiteral("first\nsecond"));
    EXPECT_EQ(BSText(QStringLiteral("first_second")), QStringLiteral("first second"));
    // The value ";M;F;X" has an empty item 0 before its first semicolon. Index 4 is past the last
    // item and gives an empty string, while -1 returns the whole value.
    EXPECT_EQ(BSText(QStringLiteral("#BSSwLanguage.GenderCodes"), 0), QString());
    EXPECT_EQ(BSText(QStringLiteral("#BSSwLanguage.GenderCodes"), 1), QStringLiteral("M"));
    EXPECT_EQ(BSText(QStringLiteral("#BSSwLanguage.GenderCodes"), 4), QString());
    EXPECT_EQ(BSText(QStringLiteral("#BSSwLanguage.CourseNames"), -1),
              QStringLiteral("All;Long Course (50m);Short Course (25m);Short Course Yards (25y);Short Course (33m);"
                             "Short Course (16m)"));
    EXPECT_EQ(BSText(QStringLiteral("#BS.FromDate")), QStringLiteral("from"));
    EXPECT_EQ(BSText(QStringLiteral("#BS.ReTime")), QStringLiteral("Remainder time:"));
    EXPECT_EQ(BSText(QStringLiteral("#BS.ReTimeNot")), QStringLiteral("Remainder time: -"));
    EXPECT_EQ(BSText(QStringLiteral("#BS.AskCancelAction")), QStringLiteral("Cancel action?"));
    // FormatText looks up the key and fills its placeholder with the argument; here the file name
    // comes before the message.
    EXPECT_EQ(bs.FormatText(QStringLiteral("#BS.FileNotFound"), {QStringLiteral("a.txt")}),
              QStringLiteral("a.txt\nFile not found!"));
    EXPECT_EQ(bs.FormatText(QStringLiteral("#BS.FileExistsOverwrite"), {QStringLiteral("b")}),
              QStringLiteral("b\nFile exists! Overwrite?"));
}

// The section name matches without regard to case. GetText writes each entry as "key=value" plus a
// newline, in the order of the data rather than sorted (CourseNames follows GenderNames).
TEST_F(KeyedCatalogue, EnglishVocabularySectionInFull)
{
    const BSRef<IBSStringMap> section = BSLanguageInstance().DataSection(QStringLiteral("bsswlanguage"));
    EXPECT_EQ(section->GetText(),
              QStringLiteral("Agegroups=Open;%d years;%d years and younger;%d years and older\n"
                             "AllPools=All pools\n"
                             "AllRounds=All rounds\n"
                             "GenderCodes=;M;F;X\n"
                             "GenderNames=All;Men;Women;Mixed\n"
                             "CourseNames=All;Long Course (50m);Short Course (25m);Short Course Yards (25y);"
                             "Short Course (33m);Short Course (16m)\n"
                             "Pool=%s Pool\n"
                             "RoundNames=;Timed Final;Prelim;Swim Off Prelim;Quad Final;Swim Off Quad Final;"
                             "Semifinal;Swim Off Semifinal;Fastest Heat;Final\n"
                             "StrokeCodes=;Fr;Bk;Br;Bu;Me\n"
                             "StrokeNames=;Freestyle;Backstroke;Breaststroke;Fly;Medley\n"
                             "TimingModes=;Automatic;Manual 3 clocks;Manual 1 clock\n"));
}

TEST_F(KeyedCatalogue, SectionsOfTheEnglishData)
{
    TBSLanguage &bs = BSLanguageInstance();
    // Section names are upper-cased and carry a DATA. or FORM. prefix, in the order they appear in
    // the data.
    EXPECT_EQ(bs.SectionNames(),
              (QStringList{"DATA.BS", "DATA.BSDBKATALOGDLGIMP", "DATA.BSMAP", "DATA.BSQUERY", "DATA.BSADRESSEDLG",
                           "DATA.BSSWLANGUAGE", "DATA.RESULTS", "FORM.TBSFGISPROPERTYEDITOR", "FORM.TBSLOGFORM",
                           "FORM.TFBSLAYERTOPICEDITOR", "FORM.TFRBSGISLVPROPERTYEDITOR", "FORM.TBSFLOGINDLG"}));
    const QStringList keys = {"AskCancelAction", "BackupTable", "Cancel", "CharSelect", "ClearTable", "Close",
                              "CloseProgram", "Compress", "CountRestoreDaten", "CountWriteData", "DatabaseChoice",
                              "Decompress", "Default", "FileAll", "FileCannotCreate", "FileDOC", "FileEXE",
                              "FileExistsOverwrite", "FileFDB", "FileFilterNames", "FileGeneric", "FileMDB",
                              "FileNotFound", "Files", "FileXLS", "FileZIP", "FromDate", "HelpNotFound",
                              "ImportPLZ", "Layer", "LongDayNames", "LongMonthNames", "MapNewTopic",
                              "MapTopicInfoConfig", "NewRenderer", "NotifyCancelAction", "NoSelectedElement",
                              "ReadedShapes", "RenumTable", "Restore", "RestoreTable", "ReTime", "ReTimeNot",
                              "SaveAction", "SaveAs", "SaveImageList", "SaveScreenShot", "SaveToolBar",
                              "SelectAll", "SelectedElement", "SendData", "ShortDayNames", "ShortMonthNames",
                              "TestPrimaryKey", "ToDate", "Today", "TreeNoMatchFound", "UnknownImageFormat",
                              "UnselectAll", "ZipCompress", "ZipExtract"};
    const BSRef<IBSStringMap> section = bs.DataSection(QStringLiteral("BS"));
    // The count check together with the loop proves the BS section holds exactly these keys, and
    // each has a non-empty value.
    EXPECT_EQ(section->Count(), keys.size());
    for (const QString &key : keys)
        EXPECT_FALSE(section->ValueOf(key).isEmpty()) << key.toStdString();
    // A missing section yields an empty map rather than a null reference, so Count can be called
    // on it directly.
    EXPECT_EQ(bs.DataSection(QStringLiteral("Missing"))->Count(), 0);
    // Form sections keep their lines as items, including the ".@" control markers.
    EXPECT_EQ(bs.FormSection(QStringLiteral("TBSLogForm"))->Items(), (QStringList{"Log", ".@BClose", "Close"}));
    EXPECT_EQ(bs.FormSection(QStringLiteral("TFrBSGisLVPropertyEditor"))->Item(0), QString());
    EXPECT_EQ(bs.FormSection(QStringLiteral("BS"))->Count(), 0); // a data section is no form section
}

// The names are blanked first, so the checks show that creating the instance is what fills them
// in.
TEST_F(KeyedCatalogue, LoadingSetsMonthDayAndFileTypeNames)
{
    SetLocaleNames(TLocaleNames{});
    TBSLanguage &bs = BSLanguageInstance();
    EXPECT_EQ(LocaleNames().LongMonthNames[0], QStringLiteral("January"));
    EXPECT_EQ(LocaleNames().ShortMonthNames[11], QStringLiteral("Dec"));
    EXPECT_EQ(LocaleNames().LongDayNames[0], QStringLiteral("Sunday"));
    EXPECT_EQ(LocaleNames().ShortDayNames[6], QStringLiteral("Sat"));
    EXPECT_EQ(bs.FileAllDescription(), QStringLiteral("All files"));
    EXPECT_EQ(bs.FileTypeDescription(QStringLiteral(".doc")), QStringLiteral("Word documents"));
    // Extensions match without regard to case. An extension without an entry, such as ".bmp" or
    // ".x*", gets a description built from the upper-cased extension without its dot.
    EXPECT_EQ(bs.FileTypeDescription(QStringLiteral(".ZIP")), QStringLiteral("Archive files"));
    EXPECT_EQ(bs.FileTypeDescription(QStringLiteral(".bmp")), QStringLiteral("BMP files"));
    EXPECT_EQ(bs.FileTypeDescription(QStringLiteral(".x*")), QStringLiteral("X* files"));
    // Index 0 gives the whole semicolon list, while indices 3 and 4 give the third and fourth
    // items, so items here count from 1.
    EXPECT_EQ(bs.FileFilterName(0), QStringLiteral("Vector layer files;Pixel layer files;Language files;Lenex files"));
    EXPECT_EQ(bs.FileFilterName(3), QStringLiteral("Language files"));
    EXPECT_EQ(bs.FileFilterName(4), QStringLiteral("Lenex files"));
}

// Without a reader, the locale picks the number: en_US gives 4, de_AT 16 and de_CH 1, while
// locales missing from the table fall back to English (4). With a reader, it is asked with 4 as
// the default. Its answer 7 is taken, and 300 is rejected in favour of 4.
TEST_F(KeyedCatalogue, LanguageNumberFromTheUsersLanguageAndConfiguration)
{
    struct Case {
        QLocale locale;
        int stored; // what the user configuration answers; -2: nothing installed
        int expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), -2, 4},
        {QLocale(QLocale::German, QLocale::Austria), -2, 16},
        {QLocale(QLocale::German, QLocale::Switzerland), -2, 1},
        {QLocale(QLocale::Japanese, QLocale::Japan), -2, 4}, // not in the table: English
        {QLocale(QLocale::Ukrainian, QLocale::Ukraine), -2, 4},
        {QLocale(QLocale::English, QLocale::UnitedStates), 7, 7},
        {QLocale(QLocale::English, QLocale::UnitedStates), 300, 4}, // no language number
    };
    for (const Case &c : cases) {
        // The instance is freed on each pass, so the language number is worked out again for each
        // case.
        FreeBSLanguage();
        SetUserLanguageLocale(c.locale);
        int askedWith = -1;
        if (c.stored == -2)
            SetActiveLanguageReader({});
        else
            SetActiveLanguageReader([&](int dflt) {
                askedWith = dflt;
                return c.stored;
            });
        EXPECT_EQ(BSLanguageInstance().ActiveLanguage(), c.expected) << c.locale.name().toStdString();
        if (c.stored != -2)
            EXPECT_EQ(askedWith, 4);
    }
}

// Checks the exact messages of both failures: registering a second class, and asking for the
// instance when no class is registered. TearDown registers English again afterwards.
TEST_F(KeyedCatalogue, OneImplementationClassOnly)
{
    try {
        RegisterLanguageClass<TBSLanguageEN>();
        FAIL() << "a second registration must fail";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pro Projekt darf nur eine Language Implementation eingebunden werden!"));
    }
    FreeBSLanguage(true);
    try {
        (void)BSLanguageInstance();
        FAIL() << "no class registered";
    } catch (const EBSLanguageError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Keine BSLanguage - Klasse definiert !"));
    }
}

// Traces the parsing rules. A line before any section is dropped. Comments (";"), "." and empty
// lines are skipped in data sections. Lines without "=" or with an empty key are dropped.
// "[Other]=…" is an entry, not a header. Headers ignore case.
TEST_F(KeyedCatalogue, ParsingRules)
{
    useTestLanguage({
        QStringLiteral("Key=before any section"),
        QStringLiteral("[Data.One]"),
        QStringLiteral("  A$=x$y  \t"),
        QStringLiteral("; comment=1"),
        QStringLiteral("."),
        QStringLiteral(""),
        QStringLiteral("a=replaced"),
        QStringLiteral("[Other]=ordinary line"),
        QStringLiteral("NoEquals"),
        QStringLiteral("=no key"),
        QStringLiteral("Long=") + QString(1200, QLatin1Char('z')),
        QStringLiteral("[FORM.TSomeForm]"),
        QStringLiteral("Caption"),
        QStringLiteral("."),
        QStringLiteral("; skipped"),
        QStringLiteral(".@Edit1"),
        QStringLiteral("[data.two]"),
        QStringLiteral("Key=two"),
    });
    TBSLanguage &bs = BSLanguageInstance();
    EXPECT_EQ(bs.SectionNames(), (QStringList{"DATA.ONE", "FORM.TSOMEFORM", "DATA.TWO"}));
    const BSRef<IBSStringMap> one = bs.DataSection(QStringLiteral("one"));
    // "A$" is stored as "A" and then replaced by the later "a=replaced", keeping the later
    // spelling. The 1200-character value is cut to 999.
    EXPECT_EQ(one->GetText(),
              QStringLiteral("a=replaced\n[Other]=ordinary line\nLong=") + QString(999, QLatin1Char('z')) + QLatin1Char('\n'));
    EXPECT_EQ(bs.GetText(QStringLiteral("#One.A")), QStringLiteral("replaced"));
    EXPECT_EQ(bs.GetText(QStringLiteral("#Two.Key")), QStringLiteral("two"));
    EXPECT_EQ(bs.GetText(QStringLiteral("#One.Key")), QStringLiteral("#One.Key"));
    // In a form section "Caption" stays, "." becomes an empty item, the comment is dropped and
    // ".@Edit1" is kept as written.
    EXPECT_EQ(bs.FormSection(QStringLiteral("TSomeForm"))->Items(), (QStringList{"Caption", "", ".@Edit1"}));
    // The section object is shared, not copied.
    EXPECT_EQ(bs.DataSection(QStringLiteral("One")), one);
}

// AddLanguageHandler with true runs the handler at once, and with false only on the next load. The
// handler under kind 7 is never called, neither when added nor when the catalogue reloads.
TEST_F(KeyedCatalogue, HandlersRunWhenTheTextsChange)
{
    useTestLanguage({QStringLiteral("[Data.BS]"), QStringLiteral("Cancel=Abbrechen")});
    TBSLanguage &bs = BSLanguageInstance();
    int vocabulary = 0;
    int forms = 0;
    QString seen;
    // Only the addresses of these locals matter, as owner keys: they are distinct even though both
    // hold 0.
    const int owner1 = 0;
    const int owner2 = 0;
    bs.AddLanguageHandler(TBSLanguage::VocabularyHandlers, true, &owner1, [&](TBSLanguage &sender) {
        ++vocabulary;
        seen = sender.GetText(QStringLiteral("#BS.Cancel"));
    });
    bs.AddLanguageHandler(TBSLanguage::FormHandlers, false, &owner2, [&](TBSLanguage &) { ++forms; });
    bs.AddLanguageHandler(7, true, &owner2, [&](TBSLanguage &) { ++forms; });
    EXPECT_EQ(vocabulary, 1);
    EXPECT_EQ(forms, 0);
    EXPECT_EQ(seen, QStringLiteral("Abbrechen"));

    TTestLanguage::data() = {QStringLiteral("[Data.BS]"), QStringLiteral("Cancel=Annuler")};
    // LoadCatalogue re-reads ReadData and runs every registered vocabulary and form handler once,
    // so the vocabulary handler sees the new text.
    bs.LoadCatalogue();
    EXPECT_EQ(vocabulary, 2);
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(seen, QStringLiteral("Annuler"));

    // Removing by owner drops only owner1's handler; owner2's form handler still runs on the next
    // load.
    bs.RemoveLanguageHandler(&owner1);
    bs.LoadCatalogue();
    EXPECT_EQ(vocabulary, 2);
    EXPECT_EQ(forms, 2);
}

TEST_F(KeyedCatalogue, SwimmingVocabulary)
{
    // SwimLanguage returns one shared object, whose lists are indexed by the stroke and gender
    // enums.
    const TBSSwLanguage &vocabulary = SwimLanguage();
    EXPECT_EQ(&vocabulary, &SwimLanguage());
    EXPECT_EQ(vocabulary.GenderNames[0], QStringLiteral("All"));
    EXPECT_EQ(vocabulary.GenderNames[1], QStringLiteral("Men"));
    EXPECT_EQ(vocabulary.StrokeCodes[2], QStringLiteral("Bk"));
    const char *const codes[6] = {"", "Fr", "Bk", "Br", "Bu", "Me"};
    for (int stroke = 0; stroke < 6; ++stroke)
        EXPECT_EQ(SwimStrokeCode(TBSSwStroke(stroke)), QString::fromLatin1(codes[stroke])) << stroke;
    // Indices past the list (stroke 6, gender 4) give an empty string instead of failing.
    EXPECT_EQ(SwimStrokeCode(6), QString());
    EXPECT_EQ(SwimGenderName(bssgWomen), QStringLiteral("Women"));
    EXPECT_EQ(SwimGenderName(bssgMixed), QStringLiteral("Mixed"));
    EXPECT_EQ(SwimGenderName(4), QString());
    // The English data has no youth class names: a range ending at 1 to 16 gets the catalogue's answer for
    // a missing key, which is the key itself.
    EXPECT_EQ(SwimGenderName(bssgMen, NewAgeRange(10, 12)), QStringLiteral("#BSSwLanguage.GenderNames2"));
    EXPECT_EQ(SwimGenderName(bssgMen, NewAgeRange(10, 16)), QStringLiteral("#BSSwLanguage.GenderNames2"));
    // An upper age of 17 lies outside 1 to 16, so the ordinary GenderNames list is used.
    EXPECT_EQ(SwimGenderName(bssgMen, NewAgeRange(15, 17)), QStringLiteral("Men"));
    EXPECT_EQ(SwimGenderName(bssgMen, NewAgeRange(19, 99)), QStringLiteral("Men")); // open upwards
}

TEST_F(KeyedCatalogue, SwimmingVocabularyFollowsTheCatalogue)
{
    // The swim vocabulary reads the registered catalogue, so these test lines replace the English
    // lists.
    useTestLanguage({QStringLiteral("[Data.BSSwLanguage]"), QStringLiteral("GenderNames=Alle;Herren;Damen;Mixed"),
                     QStringLiteral("GenderNames2=Alle;Knaben;Mädchen;Mixed"), QStringLiteral("StrokeCodes=;F;R")});
    EXPECT_EQ(SwimGenderName(bssgMen), QStringLiteral("Herren"));
    // Women in the range -1 to 10 takes item 2 of GenderNames2.
    EXPECT_EQ(SwimGenderName(bssgWomen, NewAgeRange(-1, 10)), QStringLiteral("Mädchen"));
    // bssBA is item 2 of StrokeCodes (";F;R" gives "R"). bssBR is item 3, which this value lacks.
    EXPECT_EQ(SwimStrokeCode(bssBA), QStringLiteral("R"));
    EXPECT_EQ(SwimStrokeCode(bssBR), QString()); // fewer items than strokes

    TTestLanguage::data() = {QStringLiteral("[Data.BSSwLanguage]"), QStringLiteral("GenderNames=All;Boys;Girls")};
    // After a reload the vocabulary follows the new lines without being freed. StrokeCodes is now
    // missing, so its lookup returns the key, and GenderNames has no item 3 for Mixed.
    BSLanguageInstance().LoadCatalogue();
    EXPECT_EQ(SwimGenderName(bssgMen), QStringLiteral("Boys"));
    EXPECT_EQ(SwimGenderName(bssgMixed), QString());
    EXPECT_EQ(SwimStrokeCode(bssBA), QStringLiteral("#BSSwLanguage.StrokeCodes"));
}

// Only the file's [Data.BSSwLanguage] section overrides built-in entries. Its values are trimmed
// and comments are skipped, and the section ends at the next header, so "GenderNames=x" under
// [TForm] has no effect.
TEST_F(KeyedCatalogue, LanguageFileDataTakesThePlaceOfTheBuiltInEntries)
{
    int notified = 0;
    const int owner = 0;
    TBSLanguage &bs = BSLanguageInstance();
    bs.AddLanguageHandler(TBSLanguage::VocabularyHandlers, false, &owner, [&](TBSLanguage &) { ++notified; });
    const QStringList file = {QStringLiteral("[G]"), QStringLiteral("1=Text"), QStringLiteral("[Data.BSSwLanguage]"),
                              QStringLiteral("  StrokeCodes=;F;R;B;S;L  "), QStringLiteral("; comment"),
                              QStringLiteral("Pool=%s-Bahn"), QStringLiteral("[TForm]"), QStringLiteral("GenderNames=x")};
    // Setting new data notifies vocabulary handlers once, just as a reload does.
    bs.SetLanguageFileData(file);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(SwimStrokeCode(bssBA), QStringLiteral("R"));
    EXPECT_EQ(bs.GetText(QStringLiteral("#bsswlanguage.pool")), QStringLiteral("%s-Bahn"));
    // Keys the file does not carry, and lines after its data section, leave the built-in entries.
    EXPECT_EQ(SwimGenderName(bssgMen), QStringLiteral("Men"));
    EXPECT_EQ(bs.GetText(QStringLiteral("#BS.Cancel")), QStringLiteral("Cancel"));
    // The same data again tells nobody; no data brings the built-in entries back.
    bs.SetLanguageFileData(file);
    EXPECT_EQ(notified, 1);
    bs.SetLanguageFileData({QStringLiteral("[G]"), QStringLiteral("1=Text")});
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(SwimStrokeCode(bssBA), QStringLiteral("Bk"));
    // The handler captures locals by reference, so it is removed before they go out of scope.
    bs.RemoveLanguageHandler(&owner);
}

// Covers the placeholder forms: "%s", "%d", "%%" for a literal percent sign, "%1:s" for an
// argument chosen by index, width and left alignment, "%.3d" zero padding, upper-case "%x",
// "%.2f", and "%n" with a thousands separator and two decimals.
TEST(BSFormatTest, Placeholders)
{
    EXPECT_EQ(BSFormatText(QStringLiteral("%s files"), {QStringLiteral("BMP")}), QStringLiteral("BMP files"));
    EXPECT_EQ(BSFormatText(QStringLiteral("%d years and %s"), {12, QStringLiteral("older")}), QStringLiteral("12 years and older"));
    EXPECT_EQ(BSFormatText(QStringLiteral("100%% %d"), {5}), QStringLiteral("100% 5"));
    EXPECT_EQ(BSFormatText(QStringLiteral("%1:s-%0:s"), {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("b-a"));
    EXPECT_EQ(BSFormatText(QStringLiteral("[%5d|%-4s|%.3d|%x]"), {42, QStringLiteral("ab"), 7, 255}),
              QStringLiteral("[   42|ab  |007|FF]"));
    EXPECT_EQ(BSFormatText(QStringLiteral("%.2f %n"), {3.14159, 1234.5}), QStringLiteral("3.14 1,234.50"));
    // Missing or unsuitable arguments leave the placeholder.
    EXPECT_EQ(BSFormatText(QStringLiteral("%s and %s"), {QStringLiteral("one")}), QStringLiteral("one and %s"));
    // A string given for "%d" does not fit, so the placeholder is kept instead of raising an
    // error. A lone "%" at the end is kept as well.
    EXPECT_EQ(BSFormatText(QStringLiteral("%d"), {QStringLiteral("x")}), QStringLiteral("%d"));
    EXPECT_EQ(BSFormatText(QStringLiteral("end %"), {}), QStringLiteral("end %"));
}

// Both formatters live in one program: a text of the program never fails, the base library's strict
// formatter still refuses what does not fit (they once shared a name, and the linker chose one of them).
TEST(BSFormatTest, ProgramTextsAndStrictFormatsAreDifferentFunctions)
{
    // With no argument, BSFormatText keeps "%d" while BSFormat throws EBSConvertError. Given an
    // argument, both produce the same result.
    EXPECT_EQ(BSFormatText(QStringLiteral("%d files"), {}), QStringLiteral("%d files"));
    EXPECT_THROW(BSFormat(QStringLiteral("%d files"), {}), EBSConvertError);
    EXPECT_EQ(BSFormat(QStringLiteral("%d files"), {3}), QStringLiteral("3 files"));
}
