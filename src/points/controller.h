#pragma once

#include "base/lookupitems.h"
#include "points/pointtableclass.h"

#include <QObject>

#include <vector>

// The program's table repository: every point table class by its identifier, in registration order.
// Tables can be added, replaced and removed while the program runs; TablesChanged tells the windows that
// show the list. Every request for a table makes a new object, so no two users share a course.
//
// The window and the command line each make one at start (the built-in tables, then the table files) and
// pass it to what needs it; it must outlive them.
class TBSSwPointTableController : public QObject
{
    Q_OBJECT

public:
    // An empty repository; RegisterBuiltInPointTables adds the built-in tables.
    TBSSwPointTableController() = default;

    // Appends the class. A class whose ID is already registered is a programming error (EBSAssertion);
    // nothing changes then.
    void Register(const TBSSwPointTableClassRef &cls);
    // Puts the class in the place of the class with the same ID, so the table keeps its place in the
    // registration order. False, and nothing changes, when no class has that ID.
    bool Replace(const TBSSwPointTableClassRef &cls);
    // Removes the class with that ID. False when there is none.
    bool Remove(int32_t id);

    // The first registered class with that ID; null when there is none.
    TBSSwPointTableClassRef FindClass(int32_t id) const;
    // A new object of the class with that ID, or the empty table (0 and empty texts for everything), set
    // to the course. Objects already handed out keep their class when it is replaced or removed.
    BSRef<IBSSwPoints> GetPointTable(int32_t id, TBSSwCourse course = bsscAny) const;
    // ID and "Name Version" of every class, sorted by text without regard to case.
    BSRef<IBSLookupItems> GetPointTableList() const;

    const std::vector<TBSSwPointTableClassRef> &Classes() const { return m_classes; }

signals:
    // After a class was registered, replaced or removed.
    void TablesChanged();

private:
    std::vector<TBSSwPointTableClassRef>::iterator findPlace(int32_t id);

    std::vector<TBSSwPointTableClassRef> m_classes;
};

// Registers the built-in tables in their fixed order: FINA, then the two SNC tables, then the five DSV
// tables.
void RegisterBuiltInPointTables(TBSSwPointTableController &controller);

// A process-wide repository with the built-in tables, made on first use, for tests and benchmarks that
// need only the built-in tables. The program never uses it: the window and the command line each make
// their own repository at their start and pass it on.
TBSSwPointTableController &Controller();
