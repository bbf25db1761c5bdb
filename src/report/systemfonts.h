#pragma once

#include <QString>

// Font files installed on this machine, found through fontconfig, the XDG data folders and the usual
// folders of Linux distributions.

// The TrueType file of DejaVu Sans, which covers the European alphabets: the bold face or the regular
// one. Empty when it is not installed (for the bold face also when only the regular one is).
QString UnicodeFontFile(bool bold);
