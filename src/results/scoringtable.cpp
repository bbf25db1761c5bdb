/*
 * Finds a registered table by identifier and labels it with the identifier's decimal text.
 */
#include "results/scoringtable.h"

#include "points/controller.h"
#include "points/pointtables.h"

std::optional<TScoringTable> OpenScoringTable(int32_t id)
{
    if (!Controller().FindClass(id))
        return std::nullopt;
    return TScoringTable{QString::number(id), GetPointTable(id)};
}
