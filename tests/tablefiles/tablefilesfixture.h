#pragma once

#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "i18n/swimtexts.h"
#include "domain/calculatorevents.h"
#include "tablefiles/basetimelist.h"
#include "tablefiles/eventkeys.h"

#include <QStringList>

#include <ostream>

// Let GoogleTest print Qt texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The event names of the English vocabulary, as the command line reads them.
inline TEventNames EnglishEventNames()
{
    TLanguage catalogue;
    catalogue.LoadFromStrings(BuiltInCatalogueLines());
    LoadSwimTexts(catalogue);
    QStringList names;
    for (int row = 0; row < CalcEventCount; ++row)
        names << EventName(row);
    return TEventNames(names);
}

// A list as one line per group: "LC Men 20-24: 100_FR 48.30, 50_FR 21.88" ("/44.10" after a second time).
inline QStringList DescribeList(const TBaseTimeList &list)
{
    QStringList lines;
    for (const TBaseTimeGroup &group : list) {
        QStringList entries;
        for (const TBaseTimeEntry &entry : group.entries) {
            QString text = entry.key + QLatin1Char(' ') + BSSwTimeToStr(entry.first, false);
            if (entry.second > 0)
                text += QLatin1Char('/') + BSSwTimeToStr(entry.second, false);
            entries << text;
        }
        lines << group.SectionName() + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
    }
    return lines;
}
