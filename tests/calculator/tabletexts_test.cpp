// The texts of the tables window and of a table without base times, in English and in German (from the
// language file shipped with the program).
#include "calculator/tabletexts.h"

#include "base/stringlist.h"
#include "base/stringmap.h"
#include "i18n/bslanguage.h"
#include "i18n/builtincatalogue.h"
#include "i18n/cataloguecheck.h"
#include "i18n/language.h"
#include "points/pointtables.h"
#include "settings/textfile.h"

#include "../points/tablefromtext.h"

#include <QFile>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Reads the shipped German language file on every call and splits it into lines. The catalogue,
// the keyed texts and the data-section check all start from these same lines, so a German text
// missing there fails all three.
QStringList germanLines()
{
    return BSSplitLines(ReadTextFile(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde")));
}

// The built-in English catalogue, with the German language file over it when asked.
std::unique_ptr<TLanguage> catalogue(bool german)
{
    // Each call builds a separate catalogue, so the English and German objects in a test share no
    // state. The caller owns it, and the tests bind plain references to it.
    auto language = std::make_unique<TLanguage>();
    // Only one set of lines is loaded: the German file's lines when german is true, and the
    // built-in catalogue lines otherwise.
    language->LoadFromStrings(german ? germanLines() : BuiltInCatalogueLines());
    return language;
}

// The keyed catalogue answers from the German language file's data sections while it lives.
class GermanKeyedTexts
{
public:
    // Sets process-wide data on the language instance, so every text read through it is German for
    // as long as this object lives.
    GermanKeyedTexts() { BSLanguageInstance().SetLanguageFileData(germanLines()); }
    // Clearing with an empty list puts the keyed texts back to their English fallback, so a test
    // that fails midway still leaves English for the tests after it.
    ~GermanKeyedTexts() { BSLanguageInstance().SetLanguageFileData({}); }
    // Copying is deleted so that exactly one destructor clears the shared data for the one
    // constructor that set it.
    GermanKeyedTexts(const GermanKeyedTexts &) = delete;
    GermanKeyedTexts &operator=(const GermanKeyedTexts &) = delete;
};

} // namespace

// A table that holds no base time says so in one sentence with its short name in front; a table with
// base times, and the empty table of an unknown ID, say nothing.
TEST(TablesTexts, NoBaseTimesNotice)
{
    const auto englishCatalogue = catalogue(false);
    const auto germanCatalogue = catalogue(true);
    const TLanguage &english = *englishCatalogue;
    const TLanguage &german = *germanCatalogue;
    const auto masters98 = GetPointTable(1005);
    const auto snc = GetPointTable(1004);
    // The expected short name carries the pool, "SNC SC 2003/2004", so the course must be set
    // before the notice is built.
    snc->SetCourse(bsscSC);
    // The header gives a name and a version but no short name, and its one event has an empty base
    // time. The table therefore holds no base time, and the notice falls back to name plus
    // version: "Club 2026".
    const auto unnamed = TableFromText(QStringLiteral("[Header]\nName=Club\nVersion=2026\n[LC Men]\n50_FR=\n"));
    const struct {
        const char *what;
        BSRef<IBSSwPoints> table;
        const char *english;
        const char *german;
    } cases[] = {
        {"DSV Masters 1998", masters98, "DSV Masters 98 ships without base times; import them with File → Point tables…",
         "DSV Masters 98 wird ohne Basiszeiten ausgeliefert; importieren Sie sie mit Datei → Punktetabellen…"},
        {"a short name with the pool", snc, "SNC SC 2003/2004 ships without base times; import them with File → Point tables…",
         "SNC SC 2003/2004 wird ohne Basiszeiten ausgeliefert; importieren Sie sie mit Datei → Punktetabellen…"},
        {"no short name: the name and version", unnamed,
         "Club 2026 ships without base times; import them with File → Point tables…",
         "Club 2026 wird ohne Basiszeiten ausgeliefert; importieren Sie sie mit Datei → Punktetabellen…"},
        {"base times", GetPointTable(3000), "", ""},
        {"the Rudolph 2005 table with its few", GetPointTable(1105), "", ""},
        {"no table", GetPointTable(4711), "", ""},
    };
    // SCOPED_TRACE adds the case's label to any failure inside the loop, because both languages
    // are checked against the same table.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NoBaseTimesNotice(*c.table, english).toStdString(), c.english);
        EXPECT_EQ(NoBaseTimesNotice(*c.table, german).toStdString(), c.german);
    }
}

// The list's origins and counts, what an import would do, and the question before a removal.
TEST(TablesTexts, OriginsCountsImportsAndRemovals)
{
    const auto englishCatalogue = catalogue(false);
    const auto germanCatalogue = catalogue(true);
    const TLanguage &english = *englishCatalogue;
    const TLanguage &german = *germanCatalogue;
    // The origin is left at its default, which the label below renders as "built-in" with no path.
    TTableDataState builtIn;
    builtIn.name = QStringLiteral("FINA Point Scoring 2004");
    TTableDataState user;
    user.name = QStringLiteral("Club 2026");
    user.origin = TTableOrigin::UserFile;
    user.path = QStringLiteral("/home/a/.local/share/Mirevo/tables/7001.txt");
    // Copies user, so origin and path start as a user file. Setting fillsBuiltIn then turns the
    // label into a built-in table whose base times come from that file.
    TTableDataState filled = user;
    filled.name = QStringLiteral("DSV Master Performance Table 1998");
    filled.fillsBuiltIn = true;
    filled.path = QStringLiteral("/home/a/.local/share/Mirevo/tables/1005.txt");
    // Also copied from user, keeping the name; only the origin and the path change, to a shipped
    // file.
    TTableDataState shipped = user;
    shipped.origin = TTableOrigin::ShippedFile;
    shipped.path = QStringLiteral("/opt/mirevo/tables/wa_2026.txt");

    EXPECT_EQ(TableOriginLabel(builtIn, english), QStringLiteral("built-in"));
    EXPECT_EQ(TableOriginLabel(user, english), QStringLiteral("user file /home/a/.local/share/Mirevo/tables/7001.txt"));
    EXPECT_EQ(TableOriginLabel(shipped, english), QStringLiteral("shipped file /opt/mirevo/tables/wa_2026.txt"));
    EXPECT_EQ(TableOriginLabel(filled, english),
              QStringLiteral("built-in, base times from user file /home/a/.local/share/Mirevo/tables/1005.txt"));
    EXPECT_EQ(TableOriginLabel(filled, german),
              QStringLiteral("eingebaut, Basiszeiten aus eigene Datei /home/a/.local/share/Mirevo/tables/1005.txt"));
    EXPECT_EQ(TableOriginLabel(builtIn, german), QStringLiteral("eingebaut"));

    // Zero, one and many pick three wordings, "no base times", the singular "1 base time" and the
    // plural "134 base times", and the same three in German.
    const struct {
        int count;
        const char *english;
        const char *german;
    } counts[] = {{0, "no base times", "keine Basiszeiten"}, {1, "1 base time", "1 Basiszeit"}, {134, "134 base times", "134 Basiszeiten"}};
    for (const auto &c : counts) {
        EXPECT_EQ(BaseTimeCountText(c.count, english).toStdString(), c.english);
        EXPECT_EQ(BaseTimeCountText(c.count, german).toStdString(), c.german);
    }
    EXPECT_EQ(SectionCountText(2, english), QStringLiteral("2 sections"));
    // Column headers come as one string split at semicolons. The German preview is checked for
    // seven parts, so a translation can neither add nor drop a column.
    EXPECT_EQ(TablesText(english, TTablesText::ListColumns).split(QLatin1Char(';')).size(), 4);
    EXPECT_EQ(TablesText(german, TTablesText::PreviewColumns).split(QLatin1Char(';')).size(), 7);

    // With kind left at its default, the text announces a new table with its ID and its output
    // path.
    TImportTarget target;
    target.header.id = 7001;
    target.header.name = QStringLiteral("Club");
    target.outputPath = QStringLiteral("/t/7001.txt");
    EXPECT_EQ(ImportTargetText(target, english), QStringLiteral("Adds the new table 7001 as /t/7001.txt."));
    target.kind = TImportKind::ReplacesFile;
    EXPECT_EQ(ImportTargetText(target, english), QStringLiteral("Replaces the table file /t/7001.txt."));
    // Filling a built-in table names it by name and version: "DSV Master Performance Table" plus
    // "1998".
    target.kind = TImportKind::FillsBuiltIn;
    target.fillsBuiltIn = true;
    target.header.name = QStringLiteral("DSV Master Performance Table");
    target.header.version = QStringLiteral("1998");
    EXPECT_EQ(ImportTargetText(target, english),
              QStringLiteral("Gives the built-in DSV Master Performance Table 1998 its base times; the file is /t/7001.txt."));
    // A single problem on the target blanks the text, whatever the kind.
    target.problems.append({0, QStringLiteral("taken")});
    EXPECT_EQ(ImportTargetText(target, english), QString());

    // Two sections holding three entries and one entry, so the state text must count 3 + 1 = 4
    // base times in 2 sections.
    TTableImport import;
    import.list.resize(2);
    import.list[0].entries.resize(3);
    import.list[1].entries.resize(1);
    for (auto &group : import.list)
        for (auto &entry : group.entries)
            entry.first = 60000;
    EXPECT_EQ(ImportStateText(import, english), QStringLiteral("4 base times in 2 sections, no problems: ready to import."));
    EXPECT_EQ(ImportStateText(import, german), QStringLiteral("4 Basiszeiten, 2 Abschnitte, keine Fehler: bereit zum Import."));
    import.problems.append({3, QStringLiteral("bad time")});
    // Once a problem exists, the counts are dropped and only the problems are counted, in the
    // singular for one.
    EXPECT_EQ(ImportStateText(import, english), QStringLiteral("1 problem: nothing is imported until it is corrected."));
    import.problems.append({4, QStringLiteral("bad time")});
    // A second problem gives the plural German text.
    EXPECT_EQ(ImportStateText(import, german), QStringLiteral("2 Fehler: Es wird nichts importiert, bis sie behoben sind."));

    // Removing a user table asks about the table by name and version and says that its file is
    // deleted; the two sentences are joined by "\r\n".
    EXPECT_EQ(RemoveTableQuestion(user, english),
              QStringLiteral("Remove the table Club 2026?\r\nIts file /home/a/.local/share/Mirevo/tables/7001.txt is deleted."));
    // A user file that fills a built-in table asks only about its base times. Only the first line
    // is checked.
    EXPECT_TRUE(RemoveTableQuestion(filled, english)
                    .startsWith(QStringLiteral("Remove the base times of DSV Master Performance Table 1998?\r\n")));
}

// Every message of the table files that the tables window shows has its German text, placeholders intact.
TEST(TablesTexts, GermanForEveryTableFileMessage)
{
    // Builds a map from each message's name to its English text, for every value from 0 up to
    // Count.
    const BSRef<IBSStringMap> english = NewStringMap();
    for (int message = 0; message < int(TTableMessage::Count); ++message)
        english->Put(TableMessageName(TTableMessage(message)), TableMessageEnglish(TTableMessage(message)));
    // A Put under a name already present leaves one entry. A count below Count therefore means two
    // messages share a name, and the comparison below would miss one of them.
    ASSERT_EQ(english->Count(), int(TTableMessage::Count)) << "two messages share a name";
    // Compares the TableFiles data section of the German file with the English map. Each
    // difference comes back as one line, and the lines are joined into the failure message.
    const QStringList problems = DataSectionDifferences(QStringLiteral("TableFiles"), *english, germanLines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// A problem in the language loaded, its line in front: English without a language file, German with the
// German one; a message that only the command line shows stays English.
TEST(TablesTexts, ProblemsInTheLanguageLoaded)
{
    const struct {
        TTableProblem problem;
        const char *english;
        const char *german;
    } cases[] = {
        {TableProblem(4, TTableMessage::BadValue, {QStringLiteral("time"), QStringLiteral("\"fast\"")}),
         "line 4: bad time \"fast\"", "Zeile 4: Spalte time: ungültiger Wert \"fast\""},
        {TableProblem(5, TTableMessage::AgesReversed, {30, 20}), "line 5: age_from 30 is above age_to 20",
         "Zeile 5: das Anfangsalter 30 liegt über dem Endalter 20"},
        {TableProblem(0, TTableMessage::NeedsName, {7002}), "a new table needs a name (ID 7002 is no table yet)",
         "eine neue Tabelle braucht einen Namen (ID 7002 ist noch keine Tabelle)"},
        {TTableProblem(3, QStringLiteral("only in English")), "line 3: only in English", "Zeile 3: only in English"},
    };
    // Clears any language file data first, so the English expectations hold even if an earlier
    // test left German loaded.
    BSLanguageInstance().SetLanguageFileData({});
    for (const auto &c : cases)
        EXPECT_EQ(TableProblemText(c.problem).toStdString(), c.english);
    // From here to the end of the test the keyed texts are German, and the destructor puts English
    // back.
    const GermanKeyedTexts german;
    for (const auto &c : cases)
        EXPECT_EQ(TableProblemText(c.problem).toStdString(), c.german);
    // Sorted by line, line 0 first, as the command line sorts them.
    EXPECT_EQ(TableProblemTexts({cases[1].problem, cases[2].problem, cases[0].problem}),
              (QStringList{QString::fromUtf8(cases[2].german), QString::fromUtf8(cases[0].german),
                           QString::fromUtf8(cases[1].german)}));
}
