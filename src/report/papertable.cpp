/*
 * Holds the paper sizes a report can use and converts between printer paper codes, table rows and
 * Qt page sizes. A code is looked up as a row, and the row gives the name and dimensions. A Qt
 * page size gives a code, and -1 for an unlisted size leads back to row 0.
 */
#include "report/papertable.h"

const TPaper PaperTable[PaperCount] = {
    {-1, "?", 2970, 2100},
    {8, "A3", 4200, 2970},
    {9, "A4", 2970, 2100},
    {11, "A5", 2100, 1485},
    {12, "B4", 3540, 2500},
    {13, "B5", 2570, 1820},
    {1, "US-Letter", 2794, 2159},
    {2, "Letter small", 2794, 2159},
    {5, "US-Legal", 3556, 2159},
    {7, "US-Exec.", 2667, 1841},
    {24, "C Sheet", 5588, 4318},
    {25, "D Sheet", 8636, 5588},
    {26, "E Sheet", 11176, 8636},
};

int PaperIndexOfCode(qint32 code)
{
    // The search stops before row 0, so row 0's code -1 never matches: an unknown code, or -1,
    // gives row 0.
    for (int i = PaperCount - 1; i >= 1; --i) {
        if (PaperTable[i].Code == code)
            return i;
    }
    return 0;
}

const TPaper &PaperAt(int index)
{
    return (index >= 0 && index < PaperCount) ? PaperTable[index] : PaperTable[0];
}

QString PaperName(int index)
{
    return QString::fromLatin1(PaperAt(index).Name);
}

// No Qt size maps to code 2 ("Letter small"), so that row is reached only from a code stored
// elsewhere.
qint32 PaperCodeOfPageSize(QPageSize::PageSizeId id)
{
    switch (id) {
    case QPageSize::A3:
        return 8;
    case QPageSize::A4:
        return 9;
    case QPageSize::A5:
        return 11;
    case QPageSize::B4:
        return 12;
    case QPageSize::JisB5:
        return 13;
    case QPageSize::Letter:
        return 1;
    case QPageSize::Legal:
        return 5;
    case QPageSize::ExecutiveStandard:
        return 7;
    case QPageSize::AnsiC:
        return 24;
    case QPageSize::AnsiD:
        return 25;
    case QPageSize::AnsiE:
        return 26;
    default:
        return -1;
    }
}
