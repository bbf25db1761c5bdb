#pragma once

#include <QString>
#include <QtGlobal>

// How the HTML writer reads a column layout string: it works on the string itself, not on a TColDivList.

// The layout completed to 1000: when the widths of all fields sum to less, a left-aligned field with the
// difference is appended ("C400;R300" becomes "C400;R300;L300"). A sum above 1000 is not cut. Two
// layouts are the same layout only when their completed strings are equal.
QString CompleteHtmlLayout(const QString &layout);

// The cell attribute of a field's letter: " align=center" for "C", " align=right" for "R" and "D",
// empty for any other letter.
QString HtmlAlignAttribute(QChar letter);

// A width in thousandths as an HTML width: with a table width above 0, MulDiv(w, tableWidth, 1000) pixels
// as a bare number ("25"); otherwise w div 10 and "%" ("4%").
QString HtmlWidth(qint32 thousandths, qint32 tableWidth);
