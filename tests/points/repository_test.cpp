// The table repository: tables added, replaced and removed while the program runs, the change signal,
// and a table object for every table and course.
#include "base/assertion.h"
#include "domain/swimstyle.h"
#include "points/controller.h"
#include "points/pointtableclass.h"
#include "points/tablefolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"

namespace {

// A table text for men in long course with one 50 m freestyle base time.
QString tableText(const char *name, const char *baseTime)
{
    return QStringLiteral("[Header]\nName=%1\nVersion=2026\nShortNameVersion=%1 @POOL\n[LC Men]\n50_FR=%2\n")
        .arg(QString::fromUtf8(name), QString::fromUtf8(baseTime));
}

TBSSwPointTableClassRef textTable(int32_t id, const char *name, const char *baseTime = "25.00")
{
    return std::make_shared<TBSSwTextPointTableClass>(id, tableText(name, baseTime), QStringLiteral("memory"));
}

// A table class given as a text, whose names come from the text's header when first asked for.
class HeaderNamedClass : public TBSSwBaseTimesPointTableClass
{
public:
    HeaderNamedClass(int32_t id, QString text) : m_id(id), m_text(std::move(text)) {}
    int32_t ID() const override { return m_id; }
    QString ResourceName() const override { return QStringLiteral("MEMORY"); }
    QString TableText() const override { return m_text; }

private:
    int32_t m_id;
    QString m_text;
};

QStringList listTexts(const TBSSwPointTableController &tables)
{
    const BSRef<IBSLookupItems> list = tables.GetPointTableList();
    QStringList texts;
    for (int i = 0; i < list->Count(); ++i)
        texts << QStringLiteral("%1 %2").arg(list->Key(i)).arg(list->Text(i));
    return texts;
}

std::vector<int32_t> registrationOrder(const TBSSwPointTableController &tables)
{
    std::vector<int32_t> ids;
    for (const TBSSwPointTableClassRef &cls : tables.Classes())
        ids.push_back(cls->ID());
    return ids;
}

// Counts the change signals and keeps the list as a listener sees it when told.
class ChangeListener
{
public:
    explicit ChangeListener(const TBSSwPointTableController &tables)
    {
        QObject::connect(&tables, &TBSSwPointTableController::TablesChanged, [this, &tables] {
            ++changes;
            seen = listTexts(tables);
        });
    }
    int changes = 0;
    QStringList seen;
};

enum Operation { opRegister, opReplace, opRemove };

struct Step {
    const char *what;
    Operation operation;
    int32_t id;
    const char *name;          // of the class registered or put in place
    bool accepted;             // false: refused (an assertion for a register), nothing changes
    QStringList list;          // the table list afterwards
    std::vector<int32_t> order; // registration order afterwards
};

TEST(TableRepository, RegisterReplaceRemoveOneAfterAnother)
{
    const Step steps[] = {
        {"register", opRegister, 7001, "Mike", true, {"7001 Mike 2026"}, {7001}},
        {"register a second", opRegister, 7002, "Bravo", true, {"7002 Bravo 2026", "7001 Mike 2026"}, {7001, 7002}},
        {"a taken ID is refused", opRegister, 7001, "Again", false, {"7002 Bravo 2026", "7001 Mike 2026"}, {7001, 7002}},
        {"replace keeps the place", opReplace, 7001, "Alpha", true, {"7001 Alpha 2026", "7002 Bravo 2026"}, {7001, 7002}},
        {"replace an unknown ID", opReplace, 7003, "Charlie", false, {"7001 Alpha 2026", "7002 Bravo 2026"}, {7001, 7002}},
        {"remove", opRemove, 7001, nullptr, true, {"7002 Bravo 2026"}, {7002}},
        {"remove again", opRemove, 7001, nullptr, false, {"7002 Bravo 2026"}, {7002}},
        {"a removed ID is free", opRegister, 7001, "Delta", true, {"7002 Bravo 2026", "7001 Delta 2026"}, {7002, 7001}},
        {"remove the last but one", opRemove, 7002, nullptr, true, {"7001 Delta 2026"}, {7001}},
        {"remove the last", opRemove, 7001, nullptr, true, {}, {}},
    };
    TBSSwPointTableController tables;
    ChangeListener listener(tables);
    int changes = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        bool accepted = false;
        switch (step.operation) {
        case opRegister:
            try {
                tables.Register(textTable(step.id, step.name));
                accepted = true;
            } catch (const EBSAssertion &e) {
                EXPECT_EQ(e.message(), QStringLiteral("Doppelt belegte ID für Punktewertungen!"));
            }
            break;
        case opReplace:
            accepted = tables.Replace(textTable(step.id, step.name));
            break;
        case opRemove:
            accepted = tables.Remove(step.id);
            break;
        }
        EXPECT_EQ(accepted, step.accepted);
        EXPECT_EQ(listTexts(tables), step.list);
        EXPECT_EQ(registrationOrder(tables), step.order);
        // One signal for every change and none for a refusal; a listener sees the list already changed.
        changes += step.accepted ? 1 : 0;
        EXPECT_EQ(listener.changes, changes);
        if (step.accepted)
            EXPECT_EQ(listener.seen, step.list);
        EXPECT_EQ(tables.FindClass(step.id) != nullptr, !step.list.filter(QString::number(step.id)).isEmpty());
    }
}

TEST(TableRepository, BuiltInIdsStayRefused)
{
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    const QStringList before = listTexts(tables);
    ASSERT_EQ(before.size(), 8);
    ChangeListener listener(tables);
    for (const int32_t id : {3000, 1004, 1006, 1105, 1001, 1007, 1005, 1008})
        EXPECT_THROW(tables.Register(textTable(id, "Clash")), EBSAssertion) << id;
    EXPECT_EQ(listTexts(tables), before);
    EXPECT_EQ(listener.changes, 0);
}

// A table object outlives a change of its table: it keeps computing with the table it was made from,
// and the next object is made from what the repository holds now.
TEST(TableRepository, ObjectsKeepTheirTableAcrossChanges)
{
    const auto style = NewSwimStyle(50, bssFR, 1);
    TBSSwPointTableController tables;
    tables.Register(textTable(7101, "Before", "25.00"));
    const BSRef<IBSSwPoints> before = tables.GetPointTable(7101, bsscLC);
    ASSERT_TRUE(tables.Replace(textTable(7101, "After", "20.00")));
    const BSRef<IBSSwPoints> after = tables.GetPointTable(7101, bsscLC);
    EXPECT_EQ(before->PointsForTime(*style, bssgMen, 99, 25000), 1000);
    EXPECT_EQ(before->ShortName(), QStringLiteral("Before LC"));
    EXPECT_EQ(after->PointsForTime(*style, bssgMen, 99, 20000), 1000);
    EXPECT_EQ(after->ShortName(), QStringLiteral("After LC"));

    ASSERT_TRUE(tables.Remove(7101));
    EXPECT_EQ(after->PointsForTime(*style, bssgMen, 99, 20000), 1000);
    // An ID no table has gives the empty table.
    const BSRef<IBSSwPoints> gone = tables.GetPointTable(7101, bsscLC);
    EXPECT_EQ(gone->PointsForTime(*style, bssgMen, 99, 20000), 0);
    EXPECT_EQ(gone->ShortName(), QString());
    EXPECT_EQ(gone->Name(), QString());
}

// A class that replaces another of the same ID answers its own names, also when the names of the
// replaced class had been read before.
TEST(TableRepository, ReplacedTableShowsItsOwnNames)
{
    TBSSwPointTableController tables;
    tables.Register(std::make_shared<HeaderNamedClass>(7201, QStringLiteral("[Header]\nName=Old\nVersion=1\n")));
    RegisterBuiltInPointTables(tables);
    EXPECT_TRUE(listTexts(tables).contains(QStringLiteral("7201 Old 1")));
    ASSERT_TRUE(tables.Replace(std::make_shared<HeaderNamedClass>(7201, QStringLiteral("[Header]\nName=New\nVersion=2\n"))));
    EXPECT_TRUE(listTexts(tables).contains(QStringLiteral("7201 New 2")));
    EXPECT_EQ(tables.GetPointTable(7201)->Name(), QStringLiteral("New"));

    // A built-in table replaced by another table text under its ID.
    ASSERT_TRUE(tables.Replace(std::make_shared<HeaderNamedClass>(1005, QStringLiteral("[Header]\nName=Club Masters\n"))));
    EXPECT_TRUE(listTexts(tables).contains(QStringLiteral("1005 Club Masters")));
    EXPECT_EQ(tables.GetPointTable(1005)->Version(), QString());
    EXPECT_EQ(registrationOrder(tables), (std::vector<int32_t>{7201, 3000, 1004, 1006, 1105, 1001, 1007, 1005, 1008}));
}

// Every request for a table and course makes its own object: one user's course never moves another's.
TEST(TableRepository, OneObjectPerTableAndCourse)
{
    const auto hundredFree = NewSwimStyle(100, bssFR, 1);
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    struct Case {
        TBSSwCourse course;
        int32_t points; // FINA 2004, men, 100 m freestyle in 50.00
    } const cases[] = {{bsscLC, 901}, {bsscSC, 820}, {bsscSC33, 0}, {bsscAny, 0}};
    std::vector<BSRef<IBSSwPoints>> objects;
    for (const Case &c : cases)
        objects.push_back(tables.GetPointTable(3000, c.course));
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->GetCourse(), cases[i].course);
        EXPECT_EQ(objects[i]->PointsForTime(*hundredFree, bssgMen, 99, 50000), cases[i].points) << int(cases[i].course);
    }
    // The same pair twice: two objects; moving one leaves the other and the rest where they were.
    const BSRef<IBSSwPoints> again = tables.GetPointTable(3000, bsscLC);
    EXPECT_NE(again.get(), objects[0].get());
    again->SetCourse(bsscSC);
    EXPECT_EQ(again->PointsForTime(*hundredFree, bssgMen, 99, 50000), 820);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->GetCourse(), cases[i].course);
    // An unknown ID gives the empty table, set to the course asked for.
    const BSRef<IBSSwPoints> empty = tables.GetPointTable(4711, bsscLC);
    EXPECT_EQ(empty->GetCourse(), bsscLC);
    EXPECT_EQ(empty->PointsForTime(*hundredFree, bssgMen, 99, 50000), 0);
}

// Table files read into a repository: each table registered is signalled, skipped files are not.
TEST(TableRepository, TableFoldersSignalEveryTableRegistered)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteTestFile(folder.filePath(QStringLiteral("a.txt")), "[Header]\nID=7301\nName=One\n");
    WriteTestFile(folder.filePath(QStringLiteral("b.txt")), "[Header]\nID=3000\nName=Clash\n");
    WriteTestFile(folder.filePath(QStringLiteral("c.txt")), "[Header]\nID=7302\nName=Two\n");
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    ChangeListener listener(tables);
    QStringList warnings;
    EXPECT_EQ(RegisterTableFolders(tables, {folder.path()}, [&warnings](const QString &w) { warnings << w; }), 2);
    EXPECT_EQ(listener.changes, 2);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].endsWith(QLatin1String("b.txt skipped: ID 3000 is already taken by FINA Point Scoring 2004")))
        << warnings[0].toStdString();
    EXPECT_EQ(listTexts(tables).size(), 10);
}

} // namespace
