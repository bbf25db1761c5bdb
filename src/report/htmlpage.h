#pragma once

#include <QString>
#include <QStringList>

// The parts of an HTML page around the body the writer composes: the template, the style block, the
// comments at the top of the head and the character set declaration.

// The template used when there is no template file: a page with a centred body.
QStringList BuiltInHtmlTemplate();

// The template lines: the file templateFile when it is set and exists, else "default.htt" in the
// current folder when it exists, else the built-in template. Files are read as UTF-8, or as
// Windows-1252 when they are not valid UTF-8. A file that exists but cannot be read throws
// ETextFileError.
QStringList LoadHtmlTemplate(const QString &templateFile);

// A font family name as the style block writes it: in double quotes, holding only letters, digits, blanks,
// "-" and "_" (anything else is dropped, runs of blanks become one). Empty when nothing is left.
QString CssFontFamily(const QString &fontName);

// The style block of the head: the basic rule for body and tables in baseSize points and the rules
// .f3 to .f14 (7 points for 3 to 7, k points for .fk above), all in fontName (see CssFontFamily; helvetica
// follows it, and stands alone when nothing of the name is left). Narrow tables get smaller
// sizes and wide ones larger:
//   table width -1 or 650..800: sizes as written;
//   1..549:    7 8 9 10 11 12 13 14 become 5 6 7 8  9 10 11 12;
//   550..649:  7 8 9 10 11 12 13 14 become 6 7 8 9 10 12 13 14;
//   otherwise: 7 8 9 10 11 12 13 14 become 8 9 10 11 12 14 15 16.
// (The sizes for 11, 13 and 14 follow the steps of their neighbours.)
QString HtmlStyleBlock(int baseSize, const QString &fontName, int tableWidth);

// What goes directly after the page's <head>: two comments that name the application (in upper case) and
// the author, then the style block.
QString HtmlHeadPrefix(const QString &applicationTitle, const QString &author, const QString &styleBlock);

// The declaration the page carries when its template declares no character set.
QString HtmlUtf8Declaration();

// Makes the page say that it is UTF-8. A character set named by a <meta> tag is set to utf-8; without one
// the declaration goes directly after the first "<head>" (any letter case). Answers false when the page
// has neither, so it could not be declared inside the page.
bool DeclareHtmlUtf8(QStringList &page);

// Index of the first line that contains "<head>" in any letter case, -1 when there is none.
int HtmlHeadLine(const QStringList &page);
