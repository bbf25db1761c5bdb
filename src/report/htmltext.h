#pragma once

#include "report/textstyle.h"

#include <QString>

// Texts of the HTML page.

// A text made safe for the page: "&", "<" and ">" as entities, so that a text never turns into markup.
QString HtmlEscaped(const QString &text);

// A cell text as the page shows it: escaped, the accented letters of the entity table (ä &auml;,
// é &eacute;, ç &ccedil;, ...) as entities, every two blanks as "&nbsp;&nbsp;" (the browser would fold
// them into one), then wrapped in <b>, <i> and <u> (that order, innermost first) for tsBold, tsItalic
// and tsUnderline.
QString HtmlCellText(const QString &text, TTextStyle style);
