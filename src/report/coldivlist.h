#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Alignment of a text in a column division.
enum TColAlign { caLeft = 0, caRight = 1, caCenter = 2 };

// One column of a layout: left edge and width in thousandths of the layout width.
struct TColDiv {
    qint32 Start = 0;
    qint32 Width = 0;
    TColAlign Align = caLeft;
};

// A column layout: the width of one page column divided into text columns.
//
// A layout string is a sequence of ";"-separated fields (empty fields are skipped), each an alignment
// letter and a decimal width in thousandths: "C" centred, "R" or "D" right aligned, any other character
// (also the lower-case letters) left aligned. A width that is not a number counts as 0. The divisions lie
// side by side from 0; a layout that sums to less than 1000 gets a left-aligned filler up to 1000, and one
// that sums to more is cut where it first passes 1000 (that division ends at 1000, later fields are
// ignored).
class TColDivList
{
public:
    // One left-aligned division from 0 to 1000.
    TColDivList();

    // Replaces all divisions by those of the layout string.
    void Parse(const QString &layout);
    // The layout string of the divisions, every field closed by ";" ("C41;C51;L908;").
    QString AsText() const;

    int Count() const { return int(m_divs.size()); }
    qint32 Start(int i) const { return m_divs.at(size_t(i)).Start; }
    qint32 Width(int i) const { return m_divs.at(size_t(i)).Width; }
    TColAlign Align(int i) const { return m_divs.at(size_t(i)).Align; }
    const TColDiv &Div(int i) const { return m_divs.at(size_t(i)); }

    // The index of the first division that starts right of x (thousandths); when none does, the last
    // index and found = false. An empty list gives -1.
    int FindColumn(qint32 x, bool *found = nullptr) const;

    // Where a text in division i is anchored, in thousandths: a left-aligned text begins at it, a
    // right-aligned one ends at it, a centred one is centred on it.
    qint32 Anchor(int i) const;

    // The alignment a field's first character stands for ("C", "R"/"D", anything else left).
    static TColAlign AlignOfLetter(QChar letter);
    // The width of a layout field: the text after its letter as a decimal number, 0 when it is none.
    static qint32 FieldWidth(const QString &field);

private:
    std::vector<TColDiv> m_divs;
};
