// Turning a CSV list into a table file: the text written, where it goes, nothing written while anything
// is wrong, an old file kept until the new one is complete, and points as from a table written by hand.
#include "tablefiles/tableimport.h"

#include "points/controller.h"
#include "points/pointtableclass.h"
#include "points/tablefolders.h"

#include "tablefilesfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../fulldisk.h"
#include "../testfile.h"

namespace {

// Joins problem texts or warnings into one text for a failure message.
std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// A file that cannot be opened reads as empty bytes, so a missing file compares equal to an empty
// QByteArray.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh temporary folder and points XDG_DATA_HOME into it, so the user table
// folder and anything written there stay inside that folder.
class TableImport : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        // Set before each test body, so UserTableFolder resolves under path("data").
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    }
    // The old value is put back so later tests see the environment as it was.
    void TearDown() override { qputenv("XDG_DATA_HOME", m_oldDataHome); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A CSV file of these bytes.
    QString csvFile(const QByteArray &bytes, const QString &name = QStringLiteral("list.csv"))
    {
        const QString file = path(name);
        WriteTestFile(file, bytes);
        return file;
    }

    // Shared defaults: name Club Masters, version 2026, CUBED_DSV and English event names. An
    // empty output leaves the choice of path to the import.
    static TTableImportOptions options(int32_t id, const QString &output = {})
    {
        TTableImportOptions options;
        options.header.id = id;
        options.header.name = QStringLiteral("Club Masters");
        options.header.version = QStringLiteral("2026");
        options.header.formula = bsfCubedDSV;
        options.names = EnglishEventNames();
        options.outputPath = output;
        return options;
    }

    QTemporaryDir m_dir;
    QByteArray m_oldDataHome;
};

} // namespace

TEST_F(TableImport, WritesTheTableTextInTheFormatOfTheTableFiles)
{
    const QString output = path(QStringLiteral("out/club.txt"));
    TTableImportOptions opts = options(7001, output);
    opts.header.shortName = QStringLiteral("Club @POOL 26");
    // CRLF line ends in the list become plain LF in the written table.
    const TTableImport import = ImportTableCsv(csvFile("pool;gender;age_from;age_to;event;time\r\n"
                                                       "50m;men;20;24;100m Freestyle;48,30\r\n"
                                                       "50m;men;20;24;1500_FR;14:48,88\r\n"
                                                       "any;women;;;4_100_IM;4:01,96\r\n"),
                                               opts);
    ASSERT_TRUE(import.Usable()) << joined(ProblemTexts(import.problems));
    EXPECT_TRUE(import.written);
    EXPECT_EQ(import.outputPath, output);
    // 50m maps to [LC] and any to [XX], and empty ages give a section name without ages. Each
    // event line is padded so its time ends at column 20: "100_FR=" is 7 characters plus 13 for "
    // 48.30", and "1500_FR=" is 8 plus 12. The comment line names only the list's file name, not
    // its folder.
    EXPECT_EQ(readBytes(output), QByteArray("[Header]\n"
                                            "Name=Club Masters\n"
                                            "Version=2026\n"
                                            "ShortNameVersion=Club @POOL 26\n"
                                            "Formula=CUBED_DSV\n"
                                            "ID=7001\n"
                                            "; base times imported from list.csv\n"
                                            "\n"
                                            "[LC Men 20-24]\n"
                                            "100_FR=        48.30\n"
                                            "1500_FR=    14:48.88\n"
                                            "\n"
                                            "[XX Women]\n"
                                            "4_100_IM=    4:01.96\n"));
}

TEST_F(TableImport, HeaderValuesAndTheSecondColumn)
{
    TTableImportOptions opts = options(7002, path(QStringLiteral("r.txt")));
    opts.header.formula = bsfRudolph;
    opts.header.useMenForMixed = true;
    // A comma-separated list; the empty age_from before age_to 9 becomes the section [LC Women
    // 0-9].
    const TTableImport import = ImportTableCsv(csvFile("pool,gender,age_from,age_to,event,time,time2\n"
                                                       "50m,women,,9,50_FR,37.4,44.1\n"
                                                       "50m,women,,9,100_FR,1:17.5,\n"),
                                               opts);
    ASSERT_TRUE(import.written) << joined(ProblemTexts(import.problems));
    // No short name given: name and version.
    EXPECT_EQ(readBytes(import.outputPath), QByteArray("[Header]\nName=Club Masters\nVersion=2026\n"
                                                       "ShortNameVersion=Club Masters 2026\nFormula=RUDOLPH\nID=7002\n"
                                                       "UseMenForMixed=True\n; base times imported from list.csv\n\n"
                                                       "[LC Women 0-9]\n"
                                                       "50_FR=         37.40      44.10\n"
                                                       "100_FR=      1:17.50\n"));
}

TEST_F(TableImport, GoesToTheUsersTableFolderUnderItsIdAndIsListedFromThere)
{
    // The user folder lies under XDG_DATA_HOME as Mirevo/tables and is the last of the default
    // table folders.
    EXPECT_EQ(UserTableFolder(), path(QStringLiteral("data/Mirevo/tables")));
    EXPECT_EQ(UserTableFolder(), DefaultTableFolders(path(QStringLiteral("program"))).last());
    // No output path is given, so the file goes to the user folder under the name of its ID.
    const TTableImport import = ImportTableCsv(csvFile("pool,gender,event,time\n50m,men,100_FR,48.30\n"), options(7003));
    ASSERT_TRUE(import.written) << joined(ProblemTexts(import.problems));
    EXPECT_EQ(import.outputPath, path(QStringLiteral("data/Mirevo/tables/7003.txt")));

    TBSSwPointTableController controller;
    QStringList warnings;
    // Registering that folder must find exactly the one new table, with no warnings, and list it
    // as name and version.
    EXPECT_EQ(RegisterTableFolders(controller, {UserTableFolder()}, [&](const QString &w) { warnings << w; }), 1);
    EXPECT_TRUE(warnings.isEmpty()) << joined(warnings);
    EXPECT_EQ(controller.GetPointTableList()->TextOf(7003), QStringLiteral("Club Masters 2026"));
}

TEST_F(TableImport, NothingIsWrittenWhileAnythingIsWrong)
{
    struct Case {
        QByteArray csv;
        QString problem;
    };
    const QByteArray head = "pool,gender,age_from,age_to,event,time,time2\n50m,men,20,24,100_FR,58.30,\n";
    // Each case has exactly one problem. Some concern a single row, such as a misspelt event, a
    // bad time, time2, pool, gender or reversed ages. Others concern rows together: the same event
    // with another time, overlapping ages and a wider group given first. The last cases are a
    // header row without "time" and a list with no base times.
    const Case cases[] = {
        {head + "50m,men,20,24,100m Freestlye,58.30,\n", QStringLiteral("line 3: unknown event \"100m Freestlye\"")},
        {head + "50m,men,20,24,200_FR,2.05.00,\n", QStringLiteral("line 3: bad time \"2.05.00\"")},
        {head + "50m,men,20,24,200_FR,2:05.00,2:0\n", QStringLiteral("line 3: bad time2 \"2:0\"")},
        {head + "50m,men,20,24,200_FR,,\n", QStringLiteral("line 3: no time")},
        {head + "\n\n50y,men,20,24,200_FR,2:05.00,\n", QStringLiteral("line 5: unknown pool \"50y\"")},
        {head + "50m,boys,20,24,200_FR,2:05.00,\n", QStringLiteral("line 3: unknown gender \"boys\"")},
        {head + "50m,men,24,20,200_FR,2:05.00,\n", QStringLiteral("line 3: age_from 24 is above age_to 20")},
        {head + "50m,men,20,24,200_FR,2:05.00,\n50m,men,20,24,100_FR,58.31,\n",
         QStringLiteral("line 4: 100_FR of 50m men 20-24 is given twice with different times (first on line 2)")},
        {head + "50m,men,24,29,200_FR,2:05.00,\n",
         QStringLiteral("line 3: the ages of 50m men 24-29 overlap those of 50m men 20-24 (line 2)")},
        {head + "50m,men,,,200_FR,2:05.00,\n",
         QStringLiteral("line 3: the ages of 50m men overlap those of 50m men 20-24 (line 2)")},
        {"pool,gender,age_from,age_to,event,time\nany,men,,,100_FR,58.30\n50m,men,20,24,100_FR,57.00\n",
         QStringLiteral("line 3: any pool men (line 2) comes first and holds for ages of 50m men 20-24, so the table "
                        "would not use these rows for them: give the rows of 50m men 20-24 first")},
        {head + "50m,men,20,24,200_FR,2:05.00,2:05.00\n",
         QStringLiteral("line 3: time2 2:05.00 is not slower than time 2:05.00")},
        {"pool,gender,event\n", QStringLiteral("line 1: the header row has no column \"time\"")},
        {"pool,gender,event,time\n", QStringLiteral("the file holds no base times")},
    };
    // One output exists already and one does not, and its folder does not exist either; each case
    // is run against both.
    const QString existing = path(QStringLiteral("existing.txt"));
    const QString fresh = path(QStringLiteral("fresh/new.txt"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.csv.toStdString());
        // The old file is rewritten before each case, so each case starts from the same content.
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(existing, "old table"));
        const QString csv = csvFile(c.csv);
        for (const QString &output : {existing, fresh}) {
            const TTableImport import = ImportTableCsv(csv, options(7004, output));
            EXPECT_EQ(ProblemTexts(import.problems), QStringList{c.problem});
            EXPECT_FALSE(import.written);
            // On any problem nothing is prepared at all: the table text stays empty.
            EXPECT_TRUE(import.tableText.isEmpty());
        }
        // After both runs the old file is unchanged, the fresh one was never made, and no other
        // .txt file is left behind in the folder.
        EXPECT_EQ(readBytes(existing), QByteArray("old table"));
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_EQ(QDir(path(QStringLiteral("."))).entryList({QStringLiteral("*.txt")}, QDir::Files),
                  QStringList{QStringLiteral("existing.txt")});
    }
}

TEST_F(TableImport, HeaderValuesThatCannotBeWrittenAreProblems)
{
    const QString csv = csvFile("pool,gender,event,time\n50m,men,100_FR,48.30\n");
    const QString output = path(QStringLiteral("h.txt"));
    struct Case {
        void (*change)(TTableHeader &);
        QString problem;
    };
    // IDs 0 and -5 are outside 1 to 2147483647. A line break in name, version or short name,
    // whether \n or \r, would start a new line in the header, and each is refused with its own
    // problem.
    const Case cases[] = {
        {[](TTableHeader &h) { h.id = 0; }, QStringLiteral("the ID 0 is not a whole number from 1 to 2147483647")},
        {[](TTableHeader &h) { h.id = -5; }, QStringLiteral("the ID -5 is not a whole number from 1 to 2147483647")},
        {[](TTableHeader &h) { h.name = QStringLiteral("Club\n[LC Men]"); }, QStringLiteral("the name holds a line break")},
        {[](TTableHeader &h) { h.version = QStringLiteral("2026\r"); }, QStringLiteral("the version holds a line break")},
        {[](TTableHeader &h) { h.shortName = QStringLiteral("a\nb"); }, QStringLiteral("the short name holds a line break")},
    };
    for (const Case &c : cases) {
        TTableImportOptions opts = options(7005, output);
        c.change(opts.header);
        const TTableImport import = ImportTableCsv(csv, opts);
        EXPECT_EQ(ProblemTexts(import.problems), QStringList{c.problem});
        // Not one of these header problems leaves a file behind.
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(TableImport, ReadsFormulaKeywords)
{
    // Keywords are read without regard to case and with blanks around them trimmed.
    EXPECT_EQ(ReadFormulaKeyword(QStringLiteral("rudolph")), std::optional<TBSSwFormula>(bsfRudolph));
    EXPECT_EQ(ReadFormulaKeyword(QStringLiteral(" CUBED_TRUNC ")), std::optional<TBSSwFormula>(bsfCubedTrunc));
    EXPECT_EQ(ReadFormulaKeyword(QStringLiteral("Cubed")), std::optional<TBSSwFormula>(bsfCubed));
    // A misspelt keyword and an empty text both give no formula.
    EXPECT_FALSE(ReadFormulaKeyword(QStringLiteral("CUBBED")).has_value());
    EXPECT_FALSE(ReadFormulaKeyword(QString()).has_value());
}

TEST_F(TableImport, AListThatCannotBeReadOrAFileThatCannotBeWritten)
{
    // The list does not exist: one problem naming its path, and no table file made.
    const TTableImport missing = ImportTableCsv(path(QStringLiteral("missing.csv")), options(7006, path(QStringLiteral("m.txt"))));
    ASSERT_EQ(missing.problems.size(), 1);
    EXPECT_TRUE(missing.problems.front().message.startsWith(path(QStringLiteral("missing.csv")) + QStringLiteral(" cannot be read")))
        << missing.problems.front().message.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("m.txt"))));

    // A folder that cannot be made: a file is in the way.
    const QString csv = csvFile("pool,gender,event,time\n50m,men,100_FR,48.30\n");
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path(QStringLiteral("blocker")), "x"));
    // blocker is a file, so the folder blocker cannot be made to hold t.txt.
    const TTableImport blocked = ImportTableCsv(csv, options(7006, path(QStringLiteral("blocker/t.txt"))));
    EXPECT_FALSE(blocked.written);
    ASSERT_EQ(blocked.problems.size(), 1);
    EXPECT_TRUE(blocked.problems.front().message.contains(QStringLiteral("cannot be written")));
}

TEST_F(TableImport, AFullDiskKeepsTheOldFile)
{
    const QString output = path(QStringLiteral("full.txt"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(output, "old table"));
    // Forty sections of one age each: a text well above the room the disk has.
    QByteArray csv = "pool,gender,age_from,age_to,event,time\n";
    // Each age from 1 to 40 forms its own section, which makes the text well over 1024 bytes.
    for (int age = 1; age <= 40; ++age)
        csv += "50m,men," + QByteArray::number(age) + ',' + QByteArray::number(age) + ",100_FR,1:00.00\n";
    const QString csvPath = csvFile(csv);
    // Preparing and writing are split here, so the write alone can be run under a full disk.
    TTableImport import = PrepareTableImportFile(csvPath, options(7007, output));
    ASSERT_TRUE(import.Usable()) << joined(ProblemTexts(import.problems));
    ASSERT_GT(import.tableText.size(), 1024);
    // The text is larger than the room WithFullDisk allows, so the write must fail partway.
    WithFullDisk(512, [&] { WriteTableImport(import); });
    EXPECT_FALSE(import.written);
    ASSERT_EQ(import.problems.size(), 1);
    EXPECT_TRUE(import.problems.front().message.startsWith(output + QStringLiteral(" cannot be written")))
        << import.problems.front().message.toStdString();
    EXPECT_EQ(readBytes(output), QByteArray("old table"));
    // Hidden files are listed too: no temporary file may remain beside the old table and the list.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("full.txt"), QStringLiteral("list.csv")}));

    // With room the same import replaces it.
    import.problems.clear();
    WriteTableImport(import);
    EXPECT_TRUE(import.written);
    // With room the file holds the prepared text exactly, as UTF-8.
    EXPECT_EQ(readBytes(output), import.tableText.toUtf8());
}
