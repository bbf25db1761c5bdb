// Table files in folders: IDs, order, warnings, and files that cannot be used.
#include "points/controller.h"
#include "points/pointtableclass.h"
#include "points/tablefolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"

#include <unistd.h>

namespace {

// Fixture with two temporary folders and a missing path between them. registerAll reads all three
// in that order and collects each warning line in m_warnings.
class TableFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        // A temporary folder that could not be made would make every write fail, so the test stops
        // here first.
        ASSERT_TRUE(m_first.isValid());
        ASSERT_TRUE(m_second.isValid());
    }

    static void write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
    {
        WriteTestFile(dir.filePath(name), bytes);
    }

    // Builds a table file with CRLF line ends and the CUBED_TRUNC formula. Its only base time is
    // the long-course men's 50 m freestyle in 20.07. ID and name are spliced in as raw text, so
    // invalid IDs can be written too.
    static QByteArray table(const char *id, const char *name)
    {
        return QByteArray("[Header]\r\nName=") + name + "\r\nVersion=2026\r\nID=" + id
               + "\r\nFormula=CUBED_TRUNC\r\n[LC Men]\r\n50_FR=20.07\r\n";
    }

    // Returns the number of tables registered, which the tests compare.
    int registerAll(TBSSwPointTableController &controller)
    {
        return RegisterTableFolders(controller, {m_first.path(), m_missing, m_second.path()},
                                    [this](const QString &line) { m_warnings << line; });
    }

    QTemporaryDir m_first;
    QTemporaryDir m_second;
    // A folder that does not exist. The first test expects no warning for it.
    QString m_missing = QStringLiteral("/nonexistent/mirevo/tables");
    QStringList m_warnings;
};

TEST_F(TableFolders, RegistersInFolderThenFileNameOrder)
{
    write(m_first, QStringLiteral("b.txt"), table("7002", "Bravo"));
    // a.txt is written after b.txt yet registers first: within a folder, files go by name, not by
    // the order they were written.
    write(m_first, QStringLiteral("a.txt"), table("7001", "Alpha"));
    // notes.md is neither registered nor warned about.
    write(m_first, QStringLiteral("notes.md"), "not a table");
    // The same file name in the second folder still gives a third table, placed after both tables
    // of the first folder.
    write(m_second, QStringLiteral("a.txt"), table("7003", "Charlie"));
    TBSSwPointTableController controller;
    EXPECT_EQ(registerAll(controller), 3);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(controller.Classes().size(), 3u);
    EXPECT_EQ(controller.Classes()[0]->ID(), 7001);
    EXPECT_EQ(controller.Classes()[1]->ID(), 7002);
    EXPECT_EQ(controller.Classes()[2]->ID(), 7003);

    // A file table behaves like a built-in one.
    const auto table = controller.GetPointTable(7001);
    EXPECT_EQ(table->Name(), QStringLiteral("Alpha"));
    table->SetCourse(bsscLC);
    // 1000 × (20.07/22.30)³ = 1000 × 0.9³ = 729.
    EXPECT_EQ(table->PointsForTime(*NewSwimStyle(50, bssFR, 1), bssgMen, 99, 22300), 729);
    // The list text joins Name and Version.
    EXPECT_EQ(controller.GetPointTableList()->TextOf(7003), QStringLiteral("Charlie 2026"));
}

TEST_F(TableFolders, SkipsUnusableFilesWithOneWarningEach)
{
    write(m_first, QStringLiteral("1-good.txt"), table("7101", "Good"));
    write(m_first, QStringLiteral("2-noid.txt"), "[Header]\nName=No ID\n[LC Men]\n50_FR=20.00\n");
    write(m_first, QStringLiteral("3-badid.txt"), table("12abc", "Bad"));
    write(m_first, QStringLiteral("4-zero.txt"), table("0", "Zero"));
    // 2147483648 is one above the largest int32_t, so it is refused like a non-number.
    write(m_first, QStringLiteral("5-toolarge-id.txt"), table("2147483648", "Huge"));
    // The second file with 7101 finds that ID already taken by 1-good.txt.
    write(m_first, QStringLiteral("6-taken.txt"), table("7101", "Taken"));
    write(m_second, QStringLiteral("builtin.txt"), table("3000", "Clash"));
    {
        QFile big(m_second.filePath(QStringLiteral("big.txt")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Only the size is set, so the size check must refuse the file with no data behind it.
        ASSERT_TRUE(big.resize(MaxTableFileSize + 1)); // sparse: nothing is written
    }
    write(m_second, QStringLiteral("good-too.txt"), table("7102", "Also good"));
    TBSSwPointTableController controller;
    // Puts the global controller's class 3000 into this otherwise empty controller, so builtin.txt
    // meets a taken ID.
    controller.Register(Controller().FindClass(3000));
    // Only 1-good.txt and good-too.txt register.
    EXPECT_EQ(registerAll(controller), 2);
    ASSERT_EQ(m_warnings.size(), 7) << m_warnings.join(QLatin1Char('\n')).toStdString();
    // Warnings arrive in folder order, then file-name order. In the second folder, big.txt sorts
    // before builtin.txt and good-too.txt.
    const char *expected[] = {"2-noid.txt skipped: its header has no ID= line",
                              "3-badid.txt skipped: ID=12abc is not a whole number above 0",
                              "4-zero.txt skipped: ID=0 is not a whole number above 0",
                              "5-toolarge-id.txt skipped: ID=2147483648 is not a whole number above 0",
                              "6-taken.txt skipped: ID 7101 is already taken by Good 2026",
                              "big.txt skipped: it is larger than 16 MB",
                              "builtin.txt skipped: ID 3000 is already taken by FINA Point Scoring 2004"};
    for (int i = 0; i < 7; ++i) {
        // Each warning starts with "table file " and the file's absolute path, and stays on one
        // line.
        EXPECT_TRUE(m_warnings[i].startsWith(QStringLiteral("table file /"))) << m_warnings[i].toStdString();
        EXPECT_TRUE(m_warnings[i].endsWith(QString::fromUtf8(expected[i]))) << m_warnings[i].toStdString();
        EXPECT_FALSE(m_warnings[i].contains(QLatin1Char('\n')));
    }
    EXPECT_TRUE(controller.FindClass(7102));
}

TEST_F(TableFolders, UnreadableFileIsReported)
{
    // The superuser reads the file regardless of permissions, so no warning would appear.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop the superuser from reading";
    write(m_first, QStringLiteral("locked.txt"), table("7201", "Locked"));
    // An empty permission set leaves nobody, the owner included, able to read the file.
    ASSERT_TRUE(QFile::setPermissions(m_first.filePath(QStringLiteral("locked.txt")), QFileDevice::Permissions()));
    TBSSwPointTableController controller;
    EXPECT_EQ(registerAll(controller), 0);
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains(QLatin1String("locked.txt skipped: it cannot be read")));
}

TEST_F(TableFolders, OddFilesStillLoad)
{
    // A 1 MiB run of digits as one value does not stop the reader. The 100_FR line after it still
    // scores 1000 at its base of 48.30.
    QByteArray longLine = "[Header]\nID=7301\nName=Long\n[LC Men]\n50_FR=" + QByteArray(1 << 20, '7') + "\n100_FR=48.30\n";
    write(m_first, QStringLiteral("a-long.txt"), longLine);
    // An explicit length is given so the zero byte does not end the data. Bytes that are not valid
    // UTF-8 still leave a registered table.
    write(m_first, QStringLiteral("b-binary.txt"), QByteArray("[Header]\nID=7302\n\xff\xfe\x00\x01[LC Men]\n50_FR=\x80\x81", 34));
    // The single byte 0xF6 in the name is not UTF-8. The check below expects it read as a Latin-1
    // character, which in UTF-8 is the two bytes shown there.
    write(m_first, QStringLiteral("c-windows.txt"), "[Header]\r\nID=7303\r\nName=K\xf6ln\r\n");
    TBSSwPointTableController controller;
    EXPECT_EQ(registerAll(controller), 3);
    const auto table = controller.GetPointTable(7301);
    table->SetCourse(bsscLC);
    EXPECT_EQ(table->PointsForTime(*NewSwimStyle(100, bssFR, 1), bssgMen, 99, 48300), 1000);
    EXPECT_EQ(controller.FindClass(7303)->Name(), QString::fromUtf8("K\xc3\xb6ln"));
}

namespace {

// Renders each list entry as "key text", the form the assertions compare.
QStringList listTexts(const TBSSwPointTableController &controller)
{
    const BSRef<IBSLookupItems> list = controller.GetPointTableList();
    QStringList texts;
    for (int i = 0; i < list->Count(); ++i)
        texts << QStringLiteral("%1 %2").arg(list->Key(i)).arg(list->Text(i));
    return texts;
}

// IDs in Classes() order, used to check that filling or dropping does not move a table.
std::vector<int32_t> registrationOrder(const TBSSwPointTableController &controller)
{
    std::vector<int32_t> ids;
    for (const TBSSwPointTableClassRef &cls : controller.Classes())
        ids.push_back(cls->ID());
    return ids;
}

// Base times for DSV Masters 1998 with a header of its own, which the built-in table does not take.
const char *const kMastersFile = "[Header]\nName=Other Name\nVersion=9\nShortNameVersion=Other @POOL\nFormula=RUDOLPH\n"
                                 "UseMenForMixed=True\nID=1005\n; from the club's list\n"
                                 "[XX MEN 30-34]\n100_FR=1:00.00\n50_FR=27.00\n[XX WOMEN]\n100_FR=1:10.00\n";
// The same base times under the built-in table's header, as a person would write them.
const char *const kMastersByHand = "[Header]\nName=DSV Master Performance Table\nVersion=1998\n"
                                   "ShortNameVersion=DSV Masters 98\nFormula=CUBED_DSV\n"
                                   "[XX MEN 30-34]\n100_FR=1:00.00\n50_FR=27.00\n[XX WOMEN]\n100_FR=1:10.00\n";

} // namespace

// A file with the ID of a built-in table that ships without base times supplies them: the table keeps its
// header, its place and its list text. A second file for it, and a file for a table with base times of
// its own, are skipped; taking the file out again leaves the built-in table as it was.
TEST_F(TableFolders, AFileFillsABuiltInTableWithoutBaseTimes)
{
    TBSSwPointTableController controller;
    RegisterBuiltInPointTables(controller);
    const QStringList listBefore = listTexts(controller);
    const std::vector<int32_t> orderBefore = registrationOrder(controller);
    // Table 1005 starts without base times, which is what lets a file fill it.
    ASSERT_FALSE(HasBaseTimes(*controller.GetPointTable(1005)));

    write(m_first, QStringLiteral("a-masters.txt"), kMastersFile);
    // A second file for 1005, read after a-masters.txt by name order.
    write(m_first, QStringLiteral("b-masters-again.txt"), "[Header]\nID=1005\n[XX MEN]\n100_FR=59.00\n");
    write(m_second, QStringLiteral("fina.txt"), table("3000", "Clash"));
    // Only a-masters.txt counts. Filling a built-in table counts as one registration, and the
    // second file and fina.txt are skipped.
    EXPECT_EQ(registerAll(controller), 1);
    ASSERT_EQ(m_warnings.size(), 2) << m_warnings.join(QLatin1Char('\n')).toStdString();
    // The warning for the second file names the file that already supplied the base times.
    EXPECT_TRUE(m_warnings[0].endsWith(QStringLiteral(
        "b-masters-again.txt skipped: ID 1005 is already taken by DSV Master Performance Table 1998, whose base "
        "times come from %1")
                                           .arg(m_first.filePath(QStringLiteral("a-masters.txt")))))
        << m_warnings[0].toStdString();
    EXPECT_TRUE(m_warnings[1].endsWith(QStringLiteral("fina.txt skipped: ID 3000 is already taken by FINA Point Scoring 2004")))
        << m_warnings[1].toStdString();

    // List and order equal the state before, so the file's Name, Version and ShortNameVersion are
    // not shown.
    EXPECT_EQ(listTexts(controller), listBefore);
    EXPECT_EQ(registrationOrder(controller), orderBefore);
    const BSRef<IBSSwPoints> filled = controller.GetPointTable(1005, bsscSC);
    const auto *baseTimes = dynamic_cast<const TBSSwBaseTimesPointTable *>(filled.get());
    ASSERT_NE(baseTimes, nullptr);
    EXPECT_EQ(filled->Name(), QStringLiteral("DSV Master Performance Table"));
    EXPECT_EQ(filled->Version(), QStringLiteral("1998"));
    EXPECT_EQ(filled->ShortName(), QStringLiteral("DSV Masters 98"));
    EXPECT_EQ(baseTimes->Formula(), bsfCubedDSV);
    // UseMenForMixed=True in the file is ignored along with the rest of its header.
    EXPECT_FALSE(baseTimes->UseMenForMixed());
    // Three base-time lines come from the file: two under MEN 30-34 and one under WOMEN.
    EXPECT_EQ(baseTimes->BaseTimeCount(), 3);

    // The same base times under the built-in header, built directly with ID 1 and never
    // registered, serve as the reference.
    const BSRef<IBSSwPoints> byHand =
        std::make_shared<TBSSwTextPointTableClass>(1, QString::fromUtf8(kMastersByHand), QStringLiteral("by hand"))->Create();
    int answered = 0;
    // 3 courses × 2 styles × 3 genders × 5 ages × 4 times give 360 comparisons. Ages 29 and 35 sit
    // just outside the men's 30-34 range.
    for (const TBSSwCourse course : {bsscLC, bsscSC, bsscSC16}) {
        filled->SetCourse(course);
        byHand->SetCourse(course);
        for (const auto &style : {NewSwimStyle(100, bssFR, 1), NewSwimStyle(50, bssFR, 1)})
            for (const TBSSwGender gender : {bssgMen, bssgWomen, bssgMixed})
                for (const int32_t age : {29, 30, 34, 35, 99})
                    for (const TBSSwTime time : {26000, 58000, 61500, 75000}) {
                        const int32_t points = byHand->PointsForTime(*style, gender, age, time);
                        EXPECT_EQ(filled->PointsForTime(*style, gender, age, time), points);
                        answered += points > 0;
                    }
    }
    // Guards against passing because both tables answer 0 everywhere.
    EXPECT_GT(answered, 20);

    // Offered again, the same file replaces what it gave; the table still keeps the built-in header.
    write(m_first, QStringLiteral("a-masters.txt"), "[Header]\nID=1005\nName=Still other\n[XX MEN]\n100_FR=59.00\n");
    // The path that filled 1005 is recognised, so its new text replaces the base times while the
    // header stays the built-in one.
    EXPECT_EQ(AddTableFile(controller, m_first.filePath(QStringLiteral("a-masters.txt"))), TTableFileUse::Replaced);
    EXPECT_EQ(listTexts(controller), listBefore);
    EXPECT_EQ(controller.GetPointTable(1005)->ShortName(), QStringLiteral("DSV Masters 98"));
    // The rewritten file has one base-time line, and the count follows it.
    EXPECT_EQ(dynamic_cast<const TBSSwBaseTimesPointTable &>(*controller.GetPointTable(1005)).BaseTimeCount(), 1);

    // Table 3000 has no file behind it, so nothing is dropped.
    EXPECT_FALSE(DropTableFile(controller, 3000));
    EXPECT_TRUE(DropTableFile(controller, 1005));
    EXPECT_EQ(listTexts(controller), listBefore);
    EXPECT_EQ(registrationOrder(controller), orderBefore);
    EXPECT_FALSE(HasBaseTimes(*controller.GetPointTable(1005)));
    // After the drop, 1005 is the same class object as in the global controller again.
    EXPECT_EQ(controller.FindClass(1005), Controller().FindClass(1005));
    // Now the second file may fill it.
    EXPECT_EQ(AddTableFile(controller, m_first.filePath(QStringLiteral("b-masters-again.txt"))), TTableFileUse::FillsBuiltIn);
}

// A table file offered again replaces its own table; a file of its own goes when dropped.
TEST_F(TableFolders, TheSameFileReplacesItsTable)
{
    TBSSwPointTableController controller;
    const QString path = m_first.filePath(QStringLiteral("club.txt"));
    write(m_first, QStringLiteral("club.txt"), table("7601", "Club"));
    QString warning;
    // The first add of an ID no table holds gives Added.
    EXPECT_EQ(AddTableFile(controller, path, &warning), TTableFileUse::Added);
    write(m_first, QStringLiteral("club.txt"), table("7601", "Club renamed"));
    // Rewriting the same path gives Replaced, and the list text follows the new name.
    EXPECT_EQ(AddTableFile(controller, path, &warning), TTableFileUse::Replaced);
    EXPECT_EQ(controller.GetPointTableList()->TextOf(7601), QStringLiteral("Club renamed 2026"));
    // Another file with the same ID is not the same table.
    write(m_second, QStringLiteral("club.txt"), table("7601", "Impostor"));
    // The same ID from another path is Skipped, and the warning names the table that holds it.
    EXPECT_EQ(AddTableFile(controller, m_second.filePath(QStringLiteral("club.txt")), &warning), TTableFileUse::Skipped);
    EXPECT_TRUE(warning.endsWith(QStringLiteral("ID 7601 is already taken by Club renamed 2026"))) << warning.toStdString();
    // The same file reached by another spelling of its path.
    EXPECT_EQ(AddTableFile(controller, m_first.path() + QStringLiteral("/./club.txt"), &warning), TTableFileUse::Replaced);
    // TableFileOf now gives the path as it was last spelled, "/./" included.
    EXPECT_EQ(TableFileOf(*controller.FindClass(7601)), m_first.path() + QStringLiteral("/./club.txt"));
    // This table came only from its file, so dropping removes it outright, unlike a filled
    // built-in table.
    EXPECT_TRUE(DropTableFile(controller, 7601));
    EXPECT_EQ(controller.FindClass(7601), nullptr);
    // A second drop finds no table and returns false.
    EXPECT_FALSE(DropTableFile(controller, 7601));
}

TEST(TableFile, LoadTableFileReadsAnyFormula)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("british.txt"));
    ASSERT_NO_FATAL_FAILURE(
        WriteTestFile(path, "[Header]\nName=Life\nShortNameVersion=LS @POOL\nFormula=LIFESAVING\n[SC $]\n100_FR=48.30\n"));
    QString error;
    // LoadTableFile reads one file without a controller. With no ID= line the class has ID 0,
    // which RegisterTableFolders refuses.
    const auto cls = LoadTableFile(path, &error);
    ASSERT_TRUE(cls) << error.toStdString();
    EXPECT_EQ(cls->ID(), 0);
    const auto table = cls->Create();
    table->SetCourse(bsscSC);
    // [SC $] serves a 30-year-old woman in short course, and LIFESAVING gives 953 for 50.00
    // against 48.30.
    EXPECT_EQ(table->PointsForTime(*NewSwimStyle(100, bssFR, 1), bssgWomen, 30, 50000), 953);
    EXPECT_EQ(table->ShortName(), QStringLiteral("LS SC"));
    // A missing file gives no class, and the error text says why.
    EXPECT_FALSE(LoadTableFile(dir.filePath(QStringLiteral("missing.txt")), &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("cannot be read"))) << error.toStdString();
}

TEST(TableFile, DefaultFoldersAreNextToTheProgramThenTheDataFolder)
{
    // The first folder is "tables" next to the given program folder. The second path's ending is
    // checked only loosely.
    const QStringList folders = DefaultTableFolders(QStringLiteral("/opt/mirevo"));
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders.first(), QStringLiteral("/opt/mirevo/tables"));
    EXPECT_TRUE(folders.last().endsWith(QLatin1String("/Mirevo/tables")));
}

} // namespace
