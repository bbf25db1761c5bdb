#pragma once

#include <QString>

// A text for a terminal, quoting a file name, a file's line or an argument: the control characters such a
// text may bring (an escape sequence that would recolour or clear the terminal, a carriage return that
// hides the start of the line, a mark that turns the direction of what follows) are written as \xNN or
// \uNNNN. Line ends and tabs stay.
QString BSVisibleText(const QString &text);
// The same for a text that must stay one line whatever it quotes (a file name may hold a line end): line
// ends and tabs are written as \x0A and \x09 as well.
QString BSVisibleLine(const QString &text);
