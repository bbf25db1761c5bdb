#pragma once

#include <QString>

// The messages of the table files that the tables window shows: problems of a base-time list and of an
// import's ID and header, and why a file cannot be read, written or removed. Each has a name and an
// English text; a language file translates it in its section [Data.TableFiles] under that name, so the
// window shows it in the interface language while the command line keeps the English one. The texts hold
// the catalogues' placeholders ("%s" a text, "%d" a whole number), filled in order.
enum class TTableMessage {
    OnLine,            // "line %d: %s": a message about one line
    CannotRead,        // "%s cannot be read (%s)"
    TooLarge,          // "%s is larger than %d MB"
    CannotWrite,       // "%s cannot be written (%s)"
    FolderNotMade,     // "%s cannot be written (its folder cannot be made)"
    CannotDelete,      // "%s cannot be deleted (%s)"
    NotUserTable,      // "table %d does not come from a file in the user's table folder"
    QuoteNotClosed,    // "a quoted field is not closed"
    UnknownColumn,     // "unknown column %s"
    ColumnTwice,       // "column %s appears twice"
    MissingColumn,     // "the header row has no column %s"
    ExtraFields,       // "%d fields, the header row has %d"
    NoValue,           // "no %s": the column is empty
    UnknownValue,      // "unknown %s %s": a pool, gender or event the list may not use
    BadValue,          // "bad %s %s": an age or time that does not read
    AgesReversed,      // "age_from %d is above age_to %d"
    TimesReversed,     // "time2 %s is not slower than time %s"
    EventTwice,        // "%s of %s is given twice with different times (first on line %d)"
    AgesOverlap,       // "the ages of %s overlap those of %s (line %d)"
    SectionHidden,     // "%s (line %d) comes first and holds for ages of %s, so the table ..."
    NoHeaderRow,       // "the file holds no header row and no base times"
    NoBaseTimes,       // "the file holds no base times"
    BadId,             // "the ID %d is not a whole number from 1 to %d"
    NameLineBreak,     // "the name holds a line break"
    VersionLineBreak,  // "the version holds a line break"
    ShortNameLineBreak, // "the short name holds a line break"
    NeedsName,         // "a new table needs a name (ID %d is no table yet)"
    IdTakenByBuiltIn,  // "ID %d is taken by %s, a built-in table with base times of its own"
    IdTakenByFilled,   // "ID %d is taken by %s, whose base times come from %s"
    IdTakenByFile,     // "ID %d is taken by %s from %s"
    Count
};

// The message's name in the language files: "UnknownColumn".
QString TableMessageName(TTableMessage message);
// Its English text, with the placeholders.
QString TableMessageEnglish(TTableMessage message);
