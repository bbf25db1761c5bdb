#pragma once

#include "base/stringmap.h"

#include <QString>
#include <QStringList>

// Checks a translated numbered catalogue (a language file) against the catalogue it translates. Every
// section of the reference must be there; in a numbered section every text of the reference must have a
// text at the same position, written with the same label before its "=" ("$157" stays "$157"), with the
// same "%d" and "%s" placeholders in the same order, the same number of ";"-items and the same "_" blanks
// at its ends. In a form section every entry of the reference must be there with as many lines (trailing
// empty lines aside), with "." lines kept where the reference keeps the designed text, and with the same
// placeholders. Sections and entries the reference does not have are allowed.
//
// Returns one line per problem, naming the section and the text number or entry; empty when the
// translation is complete.
QStringList CatalogueDifferences(const QStringList &reference, const QStringList &translation);

// The "%d" and "%s" placeholders of a text, in order ("Page %d of %d" gives "%d", "%d").
QStringList CataloguePlaceholders(const QString &text);

// Checks the data section "[Data." + section + "]" of a language file against the keyed catalogue's section
// of that name: every entry of the reference needs a value under the same key (without regard to case),
// with the same placeholders and the same number of ";"-items. One line per problem.
QStringList DataSectionDifferences(const QString &section, const IBSStringMap &reference, const QStringList &translation);
