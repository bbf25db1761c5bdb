/*
 * Gathers the table texts the program ships so tests can run each one through the check and the
 * reader. BuiltInTableTexts loads eight named resources with LoadTableResource, and
 * TableFolderTexts decodes every .txt file of the program's tables folder; both pair each text
 * with the name it came from.
 */
#pragma once

#include "points/tabletext.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

// The table texts the program ships: the built-in ones and the files of its "tables" folder.
struct ShippedTable {
    QString name; // resource name or file name
    QString text;
};

// The resources come in the order listed, so a test can pair them with expected results by index.
inline std::vector<ShippedTable> BuiltInTableTexts()
{
    std::vector<ShippedTable> tables;
    for (const char *resource : {"BSSW_POINTS_FINA_2004", "BSSW_POINTS_CAN_2004", "BSSW_POINTS_CAN_2005",
                                 "BSSW_POINTS_GER_2001", "BSSW_POINTS_GER_2005", "BSSW_POINTS_GER_MASTER_1998",
                                 "BSSW_POINTS_GER_MASTER_2004", "BSSW_POINTS_GER_RUDOLPH_2005"})
        tables.push_back({QLatin1String(resource), LoadTableResource(QLatin1String(resource))});
    return tables;
}

inline std::vector<ShippedTable> TableFolderTexts()
{
    std::vector<ShippedTable> tables;
    const QDir dir(QStringLiteral(MIREVO_TABLES_DIR));
    // Only plain files ending in .txt are taken, sorted by name.
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        // A file that fails to open is left out without a message, so the list can be shorter than
        // the folder.
        if (file.open(QIODevice::ReadOnly))
            tables.push_back({name, DecodeTableText(file.readAll())});
    }
    return tables;
}
