#pragma once

#include <QString>

class QWidget;

// Has a screen reader say the text while the focus stays where it is (the result of a calculation, told
// in the field that keeps the focus).
//
// Two ways, since readers and toolkit versions differ in what they pass on: the text becomes the accessible
// description of the focused control (a reader reads out a changed description of the focused control,
// and again whenever it comes back to the control), and a notification of the control's window, which has
// no place on the screen, takes the text and reports itself shown (readers read out notifications). The
// same text twice in a row is said twice.
void AnnounceToScreenReader(QWidget *focused, const QString &text);
