// Where each table comes from and how many base times it holds.
#include "tablefiles/tabledatastate.h"

#include "points/controller.h"
#include "points/tablefolders.h"

#include "tablefilesfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"

namespace {

// Builds a table file with Version 2026 and RUDOLPH; the listed name of each table is its Name
// followed by its Version, as in "Alpha 2026".
QByteArray tableFile(const char *id, const char *name, const char *sections)
{
    return QByteArray("[Header]\nName=") + name + "\nVersion=2026\nID=" + id + "\nFormula=RUDOLPH\n" + sections;
}

} // namespace

TEST(TableDataState, OriginAndBaseTimesOfEveryTable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    // The shipped folder lies under a program folder and the user folder under data/Mirevo/tables,
    // both inside the temporary folder.
    TTableLocations locations{program + QStringLiteral("/tables"), dir.filePath(QStringLiteral("data/Mirevo/tables"))};
    ASSERT_TRUE(QDir().mkpath(locations.shippedFolder));
    ASSERT_TRUE(QDir().mkpath(locations.userFolder));
    const QString shipped = locations.shippedFolder + QStringLiteral("/a.txt");
    const QString user = locations.userFolder + QStringLiteral("/7402.txt");
    // This file lies outside both folders, so it can only be loaded by its path.
    const QString other = dir.filePath(QStringLiteral("elsewhere/b.txt"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    // Alpha has two base times, one with a second time. Bravo has two sections whose values are
    // empty, so it has none, and Charlie has one.
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(shipped, tableFile("7401", "Alpha", "[LC Men]\n50_FR=21.00 30.00\n100_FR=48.00\n")));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(user, tableFile("7402", "Bravo", "[LC Men]\n50_FR=\n[SC Men]\n50_FR=\n")));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(other, tableFile("7403", "Charlie", "[LC Men]\n50_FR=21.00\n")));

    TBSSwPointTableController controller;
    RegisterBuiltInPointTables(controller);
    // Two tables come from the folders; warnings are ignored here.
    ASSERT_EQ(RegisterTableFolders(controller, {locations.shippedFolder, locations.userFolder}, [](const QString &) {}), 2);
    QString error;
    const TBSSwPointTableClassRef otherClass = LoadTableFile(other, &error);
    ASSERT_TRUE(otherClass) << error.toStdString();
    // The outside file joins the same controller, so the states must cover built-in, shipped, user
    // and other tables together.
    controller.Register(otherClass);

    struct Expected {
        int32_t id;
        const char *name;
        TTableOrigin origin;
        QString path;
        int sections;
        int baseTimes;
        int secondTimes;
    };
    // The states are expected in alphabetical order of their names, which mixes file tables and
    // built-ins and does not follow the IDs.
    const Expected expected[] = {
        {7401, "Alpha 2026", TTableOrigin::ShippedFile, shipped, 1, 2, 1},
        {7402, "Bravo 2026", TTableOrigin::UserFile, user, 2, 0, 0},
        {7403, "Charlie 2026", TTableOrigin::OtherFile, other, 1, 1, 0},
        {1005, "DSV Master Performance Table 1998", TTableOrigin::BuiltIn, {}, 28, 0, 0},
        {1008, "DSV Master Performance Table 2004", TTableOrigin::BuiltIn, {}, 32, 0, 0},
        {1001, "DSV Performance Table 2001", TTableOrigin::BuiltIn, {}, 2, 0, 0},
        {1007, "DSV Performance Table 2005", TTableOrigin::BuiltIn, {}, 2, 0, 0},
        {3000, "FINA Point Scoring 2004", TTableOrigin::BuiltIn, {}, 4, 134, 0},
        {1105, "German Rudolph Table 2005", TTableOrigin::BuiltIn, {}, 22, 3, 3},
        {1004, "SNC Performance Ratings 2003/2004", TTableOrigin::BuiltIn, {}, 4, 0, 0},
        {1006, "SNC Performance Ratings 2004/2005", TTableOrigin::BuiltIn, {}, 4, 0, 0},
    };
    const std::vector<TTableDataState> states = TableDataStates(controller, locations);
    ASSERT_EQ(states.size(), std::size(expected));
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(states[i].id, expected[i].id);
        EXPECT_EQ(states[i].name, QLatin1String(expected[i].name));
        EXPECT_EQ(TableOriginText(states[i].origin), TableOriginText(expected[i].origin));
        EXPECT_EQ(states[i].path, expected[i].path);
        EXPECT_EQ(states[i].sections, expected[i].sections);
        EXPECT_EQ(states[i].baseTimes, expected[i].baseTimes);
        EXPECT_EQ(states[i].secondTimes, expected[i].secondTimes);
        // HasBaseTimes must be true exactly when the count is above zero, so Bravo and the six
        // built-ins without base times report false.
        EXPECT_EQ(states[i].HasBaseTimes(), expected[i].baseTimes > 0);
    }
}

TEST(TableDataState, AFolderReachedThroughALinkIsTheSameFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("real"));
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QDir().mkpath(real));
    // The link points at the real folder; the table is then loaded through the link's path.
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(real + QStringLiteral("/t.txt"), tableFile("7404", "Delta", "[LC Men]\n50_FR=21.00\n")));
    QString error;
    const TBSSwPointTableClassRef cls = LoadTableFile(link + QStringLiteral("/t.txt"), &error);
    ASSERT_TRUE(cls) << error.toStdString();
    // Loaded through the link, the file still counts as in the user folder when that folder is
    // named by its real path.
    EXPECT_EQ(TableDataState(*cls, {QString(), real}).origin, TTableOrigin::UserFile);
    // A trailing slash on the folder does not stop the match.
    EXPECT_EQ(TableDataState(*cls, {real + QStringLiteral("/"), QString()}).origin, TTableOrigin::ShippedFile);
    // The parent of the folder is not the folder: a file one level deeper counts as some other
    // file.
    EXPECT_EQ(TableDataState(*cls, {dir.path(), QString()}).origin, TTableOrigin::OtherFile);
}

TEST(TableDataState, OneLineOfFourFields)
{
    TTableDataState state;
    state.id = 3000;
    state.name = QStringLiteral("FINA Point Scoring 2004");
    state.baseTimes = 134;
    // A state left at its defaults reads as built-in with no path in the third field.
    EXPECT_EQ(TableDataStateLine(state), QStringLiteral("3000\tFINA Point Scoring 2004\tbuilt-in\t134 base times"));
    state = {};
    state.id = 7001;
    state.name = QStringLiteral("Club\t2026");
    state.origin = TTableOrigin::UserFile;
    state.path = QStringLiteral("/home/a/.local/share/Mirevo/tables/odd\nname.txt");
    state.baseTimes = 1;
    // A tab in the name and a line break in the path both become '?', so the line keeps exactly
    // four tab-separated fields; one base time is written in the singular.
    EXPECT_EQ(TableDataStateLine(state),
              QStringLiteral("7001\tClub?2026\tuser file /home/a/.local/share/Mirevo/tables/odd?name.txt\t1 base time"));
}

TEST(TableDataState, OriginTextsAndDefaultLocations)
{
    EXPECT_EQ(TableOriginText(TTableOrigin::BuiltIn), QStringLiteral("built-in"));
    EXPECT_EQ(TableOriginText(TTableOrigin::ShippedFile), QStringLiteral("shipped file"));
    EXPECT_EQ(TableOriginText(TTableOrigin::UserFile), QStringLiteral("user file"));
    EXPECT_EQ(TableOriginText(TTableOrigin::OtherFile), QStringLiteral("file"));
    // The same two folders the table files are registered from.
    const TTableLocations locations = DefaultTableLocations(QStringLiteral("/opt/mirevo"));
    // The default locations must name the same two folders, in the same order, as the folders the
    // table files are registered from.
    EXPECT_EQ(QStringList({locations.shippedFolder, locations.userFolder}), DefaultTableFolders(QStringLiteral("/opt/mirevo")));
}
