// The texts of the tables window and of a table without base times, in English and in German (from the
// language file shipped with the program).
#include "calculator/tabletexts.h"

#include "base/stringlist.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "points/pointtables.h"
#include "settings/textfile.h"

#include "../points/tablefromtext.h"

#include <QFile>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The built-in English catalogue, with the German language file over it when asked.
std::unique_ptr<TLanguage> catalogue(bool german)
{
    auto language = std::make_unique<TLanguage>();
    const QStringList lines = german ? BSSplitLines(ReadTextFile(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde")))
                                     : BuiltInCatalogueLines();
    language->LoadFromStrings(lines);
    return language;
}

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
    snc->SetCourse(bsscSC);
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
    TTableDataState builtIn;
    builtIn.name = QStringLiteral("FINA Point Scoring 2004");
    TTableDataState user;
    user.name = QStringLiteral("Club 2026");
    user.origin = TTableOrigin::UserFile;
    user.path = QStringLiteral("/home/a/.local/share/Mirevo/tables/7001.txt");
    TTableDataState filled = user;
    filled.name = QStringLiteral("DSV Master Performance Table 1998");
    filled.fillsBuiltIn = true;
    filled.path = QStringLiteral("/home/a/.local/share/Mirevo/tables/1005.txt");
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
    EXPECT_EQ(TablesText(english, TTablesText::ListColumns).split(QLatin1Char(';')).size(), 4);
    EXPECT_EQ(TablesText(german, TTablesText::PreviewColumns).split(QLatin1Char(';')).size(), 7);

    TImportTarget target;
    target.header.id = 7001;
    target.header.name = QStringLiteral("Club");
    target.outputPath = QStringLiteral("/t/7001.txt");
    EXPECT_EQ(ImportTargetText(target, english), QStringLiteral("Adds the new table 7001 as /t/7001.txt."));
    target.kind = TImportKind::ReplacesFile;
    EXPECT_EQ(ImportTargetText(target, english), QStringLiteral("Replaces the table file /t/7001.txt."));
    target.kind = TImportKind::FillsBuiltIn;
    target.fillsBuiltIn = true;
    target.header.name = QStringLiteral("DSV Master Performance Table");
    target.header.version = QStringLiteral("1998");
    EXPECT_EQ(ImportTargetText(target, english),
              QStringLiteral("Gives the built-in DSV Master Performance Table 1998 its base times; the file is /t/7001.txt."));
    target.problems.append({0, QStringLiteral("taken")});
    EXPECT_EQ(ImportTargetText(target, english), QString());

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
    EXPECT_EQ(ImportStateText(import, english), QStringLiteral("1 problem: nothing is imported until it is corrected."));
    import.problems.append({4, QStringLiteral("bad time")});
    EXPECT_EQ(ImportStateText(import, german), QStringLiteral("2 Fehler: Es wird nichts importiert, bis sie behoben sind."));

    EXPECT_EQ(RemoveTableQuestion(user, english),
              QStringLiteral("Remove the table Club 2026?\r\nIts file /home/a/.local/share/Mirevo/tables/7001.txt is deleted."));
    EXPECT_TRUE(RemoveTableQuestion(filled, english)
                    .startsWith(QStringLiteral("Remove the base times of DSV Master Performance Table 1998?\r\n")));
}
