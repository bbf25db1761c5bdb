#pragma once

#include <QPageSize>
#include <QString>
#include <QtGlobal>

// One row of the paper table: the printer's paper size code, the name shown to the user, and the long
// and the short side in tenths of a millimetre.
struct TPaper {
    qint32 Code;
    const char *Name;
    qint32 Length;
    qint32 Width;
};

inline constexpr int PaperCount = 13;
// Row 0 stands for an unknown paper and is measured like A4.
extern const TPaper PaperTable[PaperCount];

// The row of a paper size code: the highest index from 12 down to 1 with that code, else 0.
int PaperIndexOfCode(qint32 code);
// The row's paper, row 0 for an index outside the table.
const TPaper &PaperAt(int index);
QString PaperName(int index);

// The paper size code of a Qt page size: A3 8, A4 9, A5 11, B4 12, JIS B5 13, Letter 1, Legal 5,
// Executive (7.25 x 10.5 in) 7, ANSI C, D and E sheets 24, 25 and 26; -1 for any other size.
qint32 PaperCodeOfPageSize(QPageSize::PageSizeId id);
