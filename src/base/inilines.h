#pragma once

#include <QStringView>

// One line of an INI-like text, taken as every reader of such texts takes it (the rules are listed in
// base/initext.h). The views are pieces of the text the line was read from.
struct TBSIniLine {
    enum class Kind {
        Comment, // empty, or starting with ";"
        Section, // "[name]", also with a comment after the "]"
        Entry,   // "key=value" with a key
        Unread,  // any other line: no "=", or an empty key
    };
    Kind kind = Kind::Comment;
    QStringView text;  // the whole line without its end, not trimmed
    QStringView name;  // a section's name, trimmed
    QStringView key;   // an entry's key, trimmed
    QStringView value; // an entry's value, trimmed
};

// Reads the line that starts at *position of text and moves *position past its end (CR LF, LF or CR).
// Call it while *position < text.size().
TBSIniLine BSReadIniLine(QStringView text, qsizetype *position);
