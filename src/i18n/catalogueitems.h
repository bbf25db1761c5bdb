#pragma once

#include <QString>
#include <QStringList>

// Item k (counted from 1) of a ";"-separated list: the text between the (k-1)-th and the k-th ";". Empty
// items count; a missing item is empty. Item 0 or less is the whole text.
QString CatalogueItem(const QString &text, int item);

// A numbered catalogue line as its text: everything after the first "=" (the whole line without one), at
// most 999 characters, with "\N" a line break (CR LF) and every "_" a blank.
QString CatalogueLineText(const QString &line);

// Text number of a one-letter section of catalogue lines, read as TLanguage::GetText reads it, but from
// the lines alone: for a catalogue that is not the program's and must not change what the program shows.
// Empty when the section is missing or not a numbered one, or the number lies beyond the lines.
QString NumberedCatalogueText(const QStringList &lines, const QString &section, int number);
