/*
 * Keeps the table classes in a vector in registration order and announces each change through
 * TablesChanged. Lookups scan the vector by ID. GetPointTable builds a fresh object on every call
 * and falls back to the empty TBSSwPointTable when the ID is unknown. Controller builds one shared
 * repository and registers the built-in tables in it once, on its first call.
 */
#include "points/controller.h"

#include "base/assertion.h"
#include "points/cantables.h"
#include "points/finatables.h"
#include "points/gertables.h"

#include <algorithm>

void TBSSwPointTableController::Register(const TBSSwPointTableClassRef &cls)
{
    // Both checks come before the append, so a rejected class never enters the list.
    BSAssert(cls != nullptr, QStringLiteral("Punktewertung ohne Klasse!"));
    BSAssert(!FindClass(cls->ID()), QStringLiteral("Doppelt belegte ID für Punktewertungen!"));
    m_classes.push_back(cls);
    emit TablesChanged();
}

bool TBSSwPointTableController::Replace(const TBSSwPointTableClassRef &cls)
{
    BSAssert(cls != nullptr, QStringLiteral("Punktewertung ohne Klasse!"));
    const auto place = findPlace(cls->ID());
    // Assigning through the found iterator keeps the class in its position in the list.
    if (place == m_classes.end())
        return false;
    *place = cls;
    emit TablesChanged();
    return true;
}

bool TBSSwPointTableController::Remove(int32_t id)
{
    const auto place = findPlace(id);
    if (place == m_classes.end())
        return false;
    m_classes.erase(place);
    emit TablesChanged();
    return true;
}

std::vector<TBSSwPointTableClassRef>::iterator TBSSwPointTableController::findPlace(int32_t id)
{
    return std::find_if(m_classes.begin(), m_classes.end(),
                        [id](const TBSSwPointTableClassRef &cls) { return cls->ID() == id; });
}

TBSSwPointTableClassRef TBSSwPointTableController::FindClass(int32_t id) const
{
    for (const TBSSwPointTableClassRef &cls : m_classes)
        if (cls->ID() == id)
            return cls;
    return {};
}

BSRef<IBSSwPoints> TBSSwPointTableController::GetPointTable(int32_t id, TBSSwCourse course) const
{
    const TBSSwPointTableClassRef cls = FindClass(id);
    // An unknown ID still yields a table, so callers need no null check, and each caller gets an
    // object whose course it may set.
    BSRef<IBSSwPoints> table = cls ? cls->Create() : BSNew<TBSSwPointTable>();
    table->SetCourse(course);
    return table;
}

BSRef<IBSLookupItems> TBSSwPointTableController::GetPointTableList() const
{
    BSRef<IBSLookupItems> items = NewLookupItems();
    for (const TBSSwPointTableClassRef &cls : m_classes)
        items->SetTextOf(cls->ID(), (cls->Name() + QLatin1Char(' ') + cls->Version()).trimmed());
    items->SortByText();
    return items;
}

void RegisterBuiltInPointTables(TBSSwPointTableController &controller)
{
    RegisterFinaPointTables(controller);
    RegisterCanPointTables(controller);
    RegisterGerPointTables(controller);
}

TBSSwPointTableController &Controller()
{
    // Registering here, on first use, keeps the order fixed and does not depend on the linker keeping
    // static initialisers of a library.
    static TBSSwPointTableController controller;
    // The initialiser of this static runs once, on the first call, after controller already
    // exists.
    static const bool registered = [] {
        RegisterBuiltInPointTables(controller);
        return true;
    }();
    (void)registered;
    return controller;
}
