#pragma once

#include "controls/translation.h"

#include <QString>
#include <QStringList>

class QWidget;

// Accessible names and descriptions of a form's controls, for screen readers.
//
// A control's name is, in this order:
// 1. a name the program gave it itself (QWidget::setAccessibleName), which is never replaced;
// 2. the text of the label whose buddy it is, without "&" marks and without a closing ":";
// 3. its entry in a names section of the catalogue: a section "Names." + class name for each class of the
//    form, laid out like a per-form section (a first line that is not read, then ".@" + object name and
//    the name on the next line; further lines of an entry are the control's accessible item names, kept in
//    its dynamic property "AccessibleItems", such as the column headings of a list drawn in columns);
//    sections of derived classes override those of their ancestors;
// 4. for a button without a caption, its hint.
// The edit part of an editable combo box has the combo box's name.
// Its description is its hint (tooltip, else status tip) when that says more than the name.
//
// Names and descriptions given here are remembered on the control, so that the next assignment (after the
// form has been translated into another language) replaces them, while those the program set stay. An
// assignment never empties a name or a description.
void AssignAccessibleTextsFrom(QWidget *form, const QStringList &lines, const TFormSectionFinder &findSection);

// The same from the process-wide catalogue (Language()).
void AssignAccessibleTexts(QWidget *form);

// A caption as a name: without its "&" marks ("&&" is a literal "&"), trimmed, without a closing ":".
QString AccessibleNameOfCaption(const QString &caption);

// The dynamic property with a control's accessible item names (a QStringList).
inline constexpr const char *AccessibleItemsProperty = "AccessibleItems";
