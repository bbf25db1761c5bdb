#pragma once

#include "points/pointtableclass.h"

// A point table made of the given table text.
inline BSRef<IBSSwPoints> TableFromText(const QString &text)
{
    return std::make_shared<TBSSwTextPointTableClass>(0, text, QStringLiteral("test"))->Create();
}
