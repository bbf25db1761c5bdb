// Imports into a repository and the user's table files: where an import goes and which header it writes,
// the table listed at once, a built-in table filled, and a user's table removed again.
#include "tablefiles/usertables.h"

#include "points/controller.h"
#include "points/tablefolders.h"
#include "tablefiles/importpreview.h"

#include "tablefilesfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"

namespace {

// A repository with the built-in tables and the user's table files of a fresh data folder: Club 2026
// (7001.txt), Club Two 2026 (club.txt, ID 7002) and base times for DSV Masters 2004 (1008.txt).
class UserTables : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no case runs
        // without its temporary folder.
        ASSERT_TRUE(m_dir.isValid());
        // Saved so that TearDown can put the caller's value back once this test has pointed the
        // data folder into the temporary directory.
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        // Must come before UserTableFolder() on the next line, because the folder it returns is
        // checked against data/Mirevo/tables inside the temporary directory.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
        // The shipped folder lies under program/tables and is not created here; only
        // RemovingAUsersTable makes it.
        m_locations = {m_dir.filePath(QStringLiteral("program/tables")), UserTableFolder()};
        ASSERT_EQ(m_locations.userFolder, m_dir.filePath(QStringLiteral("data/Mirevo/tables")));
        // mkpath also makes the data and Mirevo folders above it.
        ASSERT_TRUE(QDir().mkpath(m_locations.userFolder));
        // 7001.txt is named after its ID and sets a short name and the BRITISH formula, which the
        // header cases expect to be kept when the file is replaced.
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(user(QStringLiteral("7001.txt")),
                                              "[Header]\nName=Club\nVersion=2026\nShortNameVersion=Club @POOL\nFormula=BRITISH\n"
                                              "ID=7001\n[LC Men]\n50_FR=22.00\n"));
        // club.txt holds ID 7002 under a name that is not its ID and sets no short name or
        // formula, so its header is expected to read back with an empty short name and bsfCubed.
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(user(QStringLiteral("club.txt")),
                                              "[Header]\nName=Club Two\nVersion=2026\nID=7002\n[LC Men]\n50_FR=22.00\n"));
        // 1008.txt has only an ID and base times; ID 1008 is also a built-in table, and later
        // cases expect this file to give that table its base times instead of adding a new one.
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(user(QStringLiteral("1008.txt")),
                                              "[Header]\nID=1008\n[XX MEN 20-24]\n50_FR=24.00\n"));
        // The built-in tables are in the repository before the folder is read, so the folder's ID
        // 1008 meets an existing built-in table.
        RegisterBuiltInPointTables(m_tables);
        QStringList warnings;
        // All three files must be taken from the folder; if the count differs, the collected
        // warnings are printed with the failure.
        ASSERT_EQ(RegisterTableFolders(m_tables, {m_locations.userFolder}, [&warnings](const QString &w) { warnings << w; }), 3)
            << warnings.join(QLatin1Char('\n')).toStdString();
    }
    // Puts back the value saved in SetUp.
    void TearDown() override { qputenv("XDG_DATA_HOME", m_oldDataHome); }

    // Full path of a file in the user's table folder, joined with a forward slash as in the paths
    // the code under test reports.
    QString user(const QString &name) const { return m_locations.userFolder + QLatin1Char('/') + name; }

    // One "key text" line per entry of the point table list; tests compare a snapshot of it to
    // show that an import or removal neither added, dropped nor renamed a table.
    QStringList listTexts() const
    {
        const BSRef<IBSLookupItems> list = m_tables.GetPointTableList();
        QStringList texts;
        for (int i = 0; i < list->Count(); ++i)
            texts << QStringLiteral("%1 %2").arg(list->Key(i)).arg(list->Text(i));
        return texts;
    }

    // Gives an empty array when the file cannot be opened; used to compare a file's bytes before
    // and after a failed import.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QByteArray m_oldDataHome;
    TTableLocations m_locations;
    TBSSwPointTableController m_tables;
};

// One expected outcome of ResolveImportTarget for one request.
struct TargetCase {
    const char *what;
    TImportRequest request;
    TImportKind kind;
    // nullptr means the request's own outputPath outside the user's folder is expected instead.
    const char *outputFile; // in the user's folder
    const char *name;
    const char *version;
    const char *shortName;
    TBSSwFormula formula;
    // The exact problem texts, in order; an empty list means the target must be usable.
    QStringList problems;
};

} // namespace

TEST_F(UserTables, WhereAnImportGoesAndWhichHeaderItWrites)
{
    // A path outside the user's folder, for requests that name their own output file.
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere.txt"));
    const auto named = [](int32_t id, const char *name) {
        TImportRequest request;
        request.id = id;
        request.name = QString::fromUtf8(name);
        return request;
    };
    const auto withId = [](int32_t id) {
        TImportRequest request;
        request.id = id;
        return request;
    };
    // The version is set to an empty string, yet the expected problems still name the version, so
    // setting it at all counts as giving one for a built-in table.
    TImportRequest builtInWithValues = withId(1005);
    builtInWithValues.name = QStringLiteral("Mine");
    builtInWithValues.version = QString();
    builtInWithValues.formula = bsfRudolph;
    // Same ID as the user's 7001.txt with only the version changed; the header keeps the file's
    // name, short name and formula and takes 2027.
    TImportRequest newVersion = withId(7001);
    newVersion.version = QStringLiteral("2027");
    // With the output path pointing at club.txt, ID 7002 replaces that file; the case without it
    // finds the ID taken and falls back to 7002.txt.
    TImportRequest clubFile = withId(7002);
    clubFile.outputPath = m_locations.userFolder + QStringLiteral("/club.txt");
    // ID 1008 already gets its base times from 1008.txt, so writing them to another file is
    // refused.
    TImportRequest fillElsewhere = withId(1008);
    fillElsewhere.outputPath = elsewhere;
    // A free ID with every header value given; the expected header carries them over unchanged.
    TImportRequest newElsewhere = named(7100, "Free");
    newElsewhere.outputPath = elsewhere;
    newElsewhere.formula = bsfCubedTrunc;
    newElsewhere.shortName = QStringLiteral("F @POOL");

    // Without an output path the expected file is the ID followed by .txt in the user's folder, as
    // in 7100.txt or 1005.txt.
    const TargetCase cases[] = {
        {"a new table", named(7100, "New"), TImportKind::NewTable, "7100.txt", "New", "", "", bsfCubed, {}},
        {"a new table without a name", withId(7100), TImportKind::NewTable, "7100.txt", "", "", "", bsfCubed,
         {QStringLiteral("a new table needs a name (ID 7100 is no table yet)")}},
        {"a new table elsewhere", newElsewhere, TImportKind::NewTable, nullptr, "Free", "", "F @POOL", bsfCubedTrunc, {}},
        {"a built-in table without base times", withId(1005), TImportKind::FillsBuiltIn, "1005.txt",
         "DSV Master Performance Table", "1998", "DSV Masters 98", bsfCubedDSV, {}},
        {"a built-in table with values given", builtInWithValues, TImportKind::FillsBuiltIn, "1005.txt",
         "DSV Master Performance Table", "1998", "DSV Masters 98", bsfCubedDSV,
         {QStringLiteral("ID 1005 is the built-in DSV Master Performance Table 1998, which keeps its own name: none can be given"),
          QStringLiteral("ID 1005 is the built-in DSV Master Performance Table 1998, which keeps its own version: none can be given"),
          QStringLiteral("ID 1005 is the built-in DSV Master Performance Table 1998, which keeps its own formula: none can be given")}},
        {"a built-in table with base times", withId(3000), TImportKind::NewTable, "3000.txt", "", "", "", bsfCubed,
         {QStringLiteral("ID 3000 is taken by FINA Point Scoring 2004, a built-in table with base times of its own")}},
        {"the user's own file again", withId(7001), TImportKind::ReplacesFile, "7001.txt", "Club", "2026", "Club @POOL",
         bsfBritish, {}},
        {"the user's own file, a new version", newVersion, TImportKind::ReplacesFile, "7001.txt", "Club", "2027",
         "Club @POOL", bsfBritish, {}},
        {"another file's ID", withId(7002), TImportKind::NewTable, "7002.txt", "", "", "", bsfCubed,
         {QStringLiteral("ID 7002 is taken by Club Two 2026 from %1").arg(m_locations.userFolder + QStringLiteral("/club.txt"))}},
        {"that file itself", clubFile, TImportKind::ReplacesFile, "club.txt", "Club Two", "2026", "", bsfCubed, {}},
        {"the file that fills a built-in table", withId(1008), TImportKind::ReplacesFile, "1008.txt",
         "DSV Master Performance Table", "2004", "DSV Masters 04", bsfCubedDSV, {}},
        {"a filled built-in table, from another file", fillElsewhere, TImportKind::NewTable, nullptr, "", "", "", bsfCubed,
         {QStringLiteral("ID 1008 is taken by DSV Master Performance Table 2004, whose base times come from %1")
              .arg(user(QStringLiteral("1008.txt")))}},
    };
    // Each case resolves against the same repository; nothing is written, so the cases do not
    // affect one another.
    for (const TargetCase &c : cases) {
        SCOPED_TRACE(c.what);
        const TImportTarget target = ResolveImportTarget(m_tables, c.request);
        EXPECT_EQ(ProblemTexts(target.problems), c.problems);
        // A target is usable exactly when it reports no problem.
        EXPECT_EQ(target.Usable(), c.problems.isEmpty());
        // The output path is checked even for unusable targets.
        EXPECT_EQ(target.outputPath, c.outputFile ? user(QString::fromUtf8(c.outputFile)) : elsewhere);
        // For 7100 without a name the header is still checked, so an empty name with kind NewTable
        // is expected there.
        if (!c.problems.isEmpty() && c.kind == TImportKind::NewTable && c.request.id != 7100)
            continue; // a taken ID: the header does not matter
        EXPECT_EQ(int(target.kind), int(c.kind));
        // The header always carries the requested ID, whatever the kind.
        EXPECT_EQ(target.header.id, c.request.id);
        EXPECT_EQ(target.header.name, QString::fromUtf8(c.name));
        EXPECT_EQ(target.header.version, QString::fromUtf8(c.version));
        EXPECT_EQ(target.header.shortName, QString::fromUtf8(c.shortName));
        EXPECT_EQ(target.header.formula, c.formula);
    }
}

// An import of base times for DSV Masters 1998 writes 1005.txt, and the table gets them at once; it keeps
// its place and its name. Removing the file takes them away again.
TEST_F(UserTables, AnImportFillsABuiltInTableAndARemovalEmptiesIt)
{
    // Filling a built-in table must leave its list entry, key and text, as it was.
    const QStringList listBefore = listTexts();
    int changes = 0;
    // Counts TablesChanged; one commit must raise it exactly once.
    QObject::connect(&m_tables, &TBSSwPointTableController::TablesChanged, [&changes] { ++changes; });
    TImportRequest request;
    request.id = 1005;
    const TImportTarget target = ResolveImportTarget(m_tables, request);
    // The event is given once as an English name and once as the code 100_FR, and the women's row
    // leaves both ages empty.
    TTableImport import = PrepareTargetImport(target, "pool,gender,age_from,age_to,event,time\n"
                                                      "any,men,30,34,100m Freestyle,1:00.00\n"
                                                      "any,women,,,100_FR,1:10.00\n",
                                              EnglishEventNames(), QStringLiteral("club.csv"));
    ASSERT_TRUE(import.Usable()) << ProblemTexts(import.problems).join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(CommitTargetImport(m_tables, import)) << ProblemTexts(import.problems).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(changes, 1);
    // With no output path the file is named after ID 1005 in the user's folder.
    EXPECT_EQ(import.outputPath, user(QStringLiteral("1005.txt")));
    EXPECT_EQ(listTexts(), listBefore);
    const BSRef<IBSSwPoints> filled = m_tables.GetPointTable(1005, bsscLC);
    EXPECT_TRUE(HasBaseTimes(*filled));
    EXPECT_EQ(filled->ShortName(), QStringLiteral("DSV Masters 98"));
    // CUBED_DSV: 1000 × (60.00 / 60.00)³ for the base time itself.
    EXPECT_EQ(filled->PointsForTime(*NewSwimStyle(100, bssFR, 1), bssgMen, 32, 60000), 1000);
    // No men's row covers age 40, since the only men's base time is for ages 30 to 34, so the same
    // time scores 0.
    EXPECT_EQ(filled->PointsForTime(*NewSwimStyle(100, bssFR, 1), bssgMen, 40, 60000), 0);

    // The states are built from the repository and the two folders, so the new 1005.txt must be
    // seen as a user file filling a built-in table.
    const std::vector<TTableDataState> states = TableDataStates(m_tables, m_locations);
    const auto state = std::find_if(states.begin(), states.end(), [](const TTableDataState &s) { return s.id == 1005; });
    ASSERT_NE(state, states.end());
    EXPECT_TRUE(IsUserTable(*state));
    // Two base times, one for each data row of the imported list.
    EXPECT_EQ(TableDataStateLine(*state),
              QStringLiteral("1005\tDSV Master Performance Table 1998\tbuilt-in, base times from user file %1\t2 base times")
                  .arg(user(QStringLiteral("1005.txt"))));

    TTableProblem error;
    // Table 3000 is built in with its own base times and has no file in the user's folder, so
    // removal is refused with this message.
    EXPECT_FALSE(RemoveUserTable(m_tables, 3000, m_locations, &error));
    EXPECT_EQ(error.message, QStringLiteral("table 3000 does not come from a file in the user's table folder"));
    // Removing 1005 deletes the user's file but keeps the built-in table in the list.
    EXPECT_TRUE(RemoveUserTable(m_tables, 1005, m_locations, &error)) << error.message.toStdString();
    EXPECT_FALSE(QFile::exists(user(QStringLiteral("1005.txt"))));
    EXPECT_EQ(listTexts(), listBefore);
    // With the file gone the table has no base times again.
    EXPECT_FALSE(HasBaseTimes(*m_tables.GetPointTable(1005)));
    // And its origin reads back as built-in only.
    EXPECT_EQ(TableDataState(*m_tables.FindClass(1005), m_locations).origin, TTableOrigin::BuiltIn);
}

// A list with a problem, or a taken ID, writes nothing and leaves the repository as it was.
TEST_F(UserTables, AnImportWithProblemsChangesNothing)
{
    // The file's bytes before the failed imports, to prove later that nothing rewrote it.
    const QByteArray club = readAll(user(QStringLiteral("7001.txt")));
    const QStringList listBefore = listTexts();
    int changes = 0;
    QObject::connect(&m_tables, &TBSSwPointTableController::TablesChanged, [&changes] { ++changes; });
    struct Case {
        int32_t id;
        QByteArray csv;
        QStringList problems;
    };
    const Case cases[] = {
        {7001, "pool,gender,event,time\n50m,men,50_FR,22.00\n50m,men,100m Freestile,49.00\n",
         {QStringLiteral("line 3: unknown event \"100m Freestile\"")}},
        {3000, "pool,gender,event,time\n50m,men,50_FR,22.00\n",
         {QStringLiteral("ID 3000 is taken by FINA Point Scoring 2004, a built-in table with base times of its own")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        TImportRequest request;
        request.id = c.id;
        TTableImport import = PrepareTargetImport(ResolveImportTarget(m_tables, request), c.csv, EnglishEventNames());
        EXPECT_EQ(ProblemTexts(import.problems), c.problems);
        // An import with problems builds no table text.
        EXPECT_TRUE(import.tableText.isEmpty());
        // Committing it is refused and marks nothing as written.
        EXPECT_FALSE(CommitTargetImport(m_tables, import));
        EXPECT_FALSE(import.written);
    }
    // Neither case raised TablesChanged.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(listTexts(), listBefore);
    EXPECT_EQ(readAll(user(QStringLiteral("7001.txt"))), club);
    // The refused ID 3000 left no file behind.
    EXPECT_FALSE(QFile::exists(user(QStringLiteral("3000.txt"))));
}

// A user's table of its own is removed with its file; a shipped one is not the user's to remove.
TEST_F(UserTables, RemovingAUsersTable)
{
    // SetUp does not create the shipped folder.
    ASSERT_TRUE(QDir().mkpath(m_locations.shippedFolder));
    ASSERT_NO_FATAL_FAILURE(
        WriteTestFile(m_locations.shippedFolder + QStringLiteral("/s.txt"), "[Header]\nName=Shipped\nID=7050\n[LC Men]\n50_FR=22.00\n"));
    // Added on its own, since only the user's folder was read in SetUp.
    ASSERT_EQ(AddTableFile(m_tables, m_locations.shippedFolder + QStringLiteral("/s.txt")), TTableFileUse::Added);
    TTableProblem error;
    // 7050 comes from the shipped folder, not the user's, so removal is refused and the file
    // stays.
    EXPECT_FALSE(RemoveUserTable(m_tables, 7050, m_locations, &error));
    EXPECT_TRUE(QFile::exists(m_locations.shippedFolder + QStringLiteral("/s.txt")));
    // club.txt is found and removed by its ID 7002, although its name is not that ID.
    EXPECT_TRUE(RemoveUserTable(m_tables, 7002, m_locations, &error)) << error.message.toStdString();
    EXPECT_EQ(m_tables.FindClass(7002), nullptr);
    EXPECT_FALSE(QFile::exists(user(QStringLiteral("club.txt"))));
    // A second removal fails: the table is already gone.
    EXPECT_FALSE(RemoveUserTable(m_tables, 7002, m_locations, &error));
}

// The rows an import shows, in the list's words, and the ID and name it starts from.
TEST_F(UserTables, WhatAnImportShowsAndSuggests)
{
    // 7100 is free, and a new table needs a name.
    TImportRequest request;
    request.id = 7100;
    request.name = QStringLiteral("Club");
    // Semicolon fields and decimal commas; the preview rows must show them in the list's own
    // words, as in 48,30 shown as 48.30 and 2:50 as 2:50.00.
    const TTableImport import = PrepareTargetImport(ResolveImportTarget(m_tables, request),
                                                    "pool;gender;age_from;age_to;event;time;time2\n"
                                                    "50m;men;;;100m Freestyle;48,30;\n"
                                                    "any;w;;29;200_BA;2:08,40;2:50\n"
                                                    "25y;x;90;;4 x 100m Medley Relay;4:00;\n",
                                                    EnglishEventNames());
    ASSERT_TRUE(import.Usable()) << ProblemTexts(import.problems).join(QLatin1Char('\n')).toStdString();
    QStringList rows;
    for (const TImportPreviewRow &row : ImportPreviewRows(import.list))
        rows << QStringList{QString::number(row.line), row.pool, row.gender, row.ages, row.event, row.time, row.time2}.join(QLatin1Char('|'));
    EXPECT_EQ(rows, QStringList({"2|50m|men||100_FR|48.30|", "3|any|women|-29|200_BA|2:08.40|2:50.00",
                                 "4|25y|mixed|90-|4_100_IM|4:00.00|"}));

    const QString user = m_locations.userFolder;
    // Each case pairs a selected table, if any, and a list file's name with the ID that should be
    // suggested.
    const struct {
        const char *what;
        std::optional<int32_t> selected;
        const char *csv;
        int32_t suggested;
    } cases[] = {
        {"a built-in table without base times, selected", 1005, "list.csv", 1005},
        {"the user's own table, selected", 7001, "list.csv", 7001},
        {"a built-in table with base times: a free ID", 3000, "list.csv", 7003},
        {"the file's name when no other table has it", std::nullopt, "7300.csv", 7300},
        {"the file's name of a built-in table without base times", std::nullopt, "1006.csv", 1006},
        {"the file's name taken by a table with base times", std::nullopt, "3000.csv", 7003},
        {"nothing to go by", std::nullopt, "club.csv", 7003},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SuggestedImportId(m_tables, c.selected, m_dir.filePath(QString::fromUtf8(c.csv)), user), c.suggested) << c.what;
    // The suggested name is the file's base name without its folder or extension.
    EXPECT_EQ(SuggestedTableName(QStringLiteral("/a/Club Masters 2026.csv")), QStringLiteral("Club Masters 2026"));

    // What a table file of an ID would be to the repository.
    EXPECT_EQ(TableIdUseText(m_tables, 7001, user + QStringLiteral("/7001.txt")),
              QStringLiteral("the program lists this file as table 7001"));
    // The path is the 1008.txt that SetUp wrote, so the text names the built-in table it fills.
    EXPECT_EQ(TableIdUseText(m_tables, 1008, user + QStringLiteral("/1008.txt")),
              QStringLiteral("the program takes the base times of DSV Master Performance Table 2004 (ID 1008) from this file"));
    // A second file for ID 7001 at another path would be skipped, because Club 2026 already holds
    // that ID.
    EXPECT_EQ(TableIdUseText(m_tables, 7001, m_dir.filePath(QStringLiteral("copy.txt"))),
              QStringLiteral("ID 7001 is taken by Club 2026: in a table folder the file is skipped"));
    // For ID 0 no text is given.
    EXPECT_EQ(TableIdUseText(m_tables, 0, user + QStringLiteral("/x.txt")), QString());
}
