#pragma once

#include "report/drawingsurface.h"

#include <QString>

// Fonts installed on this machine, found through Qt's font database, fontconfig, the XDG data folders and
// the usual folders of Linux distributions.

// The installed family a page setup's font name is drawn with: the name itself when that family is
// installed; else an installed family with the same character widths ("Arial" and "Helvetica": Liberation
// Sans; "Courier New" and "Courier": Liberation Mono; "Times New Roman" and "Times": Liberation Serif);
// else the family fontconfig matches for the name, a monospaced one for fixed pitch. The name unchanged
// when none is found, left to Qt's fallback. Needs a QGuiApplication.
QString ResolvedFontFamily(const QString &name, TFontPitch pitch);

// The TrueType file of DejaVu Sans, which covers the European alphabets: the bold face or the regular
// one. Empty when it is not installed (for the bold face also when only the regular one is).
QString UnicodeFontFile(bool bold);
