/*
 * Gives each TTableMessage a stable name and an English text with %d and %s placeholders, not
 * QString's %1. kTexts holds one entry per message, and textOf finds the entry by a linear search.
 * A message with no entry throws EBSAssertion rather than returning an empty text.
 */
#include "tablefiles/tablemessages.h"

#include "base/assertion.h"

#include <iterator>

namespace {

// Ties a message to its key in the language files and its English text.
struct MessageText {
    TTableMessage message;
    const char *name;
    const char *english;
};

// Names are the language files' keys: they stay as they are once a translation uses them.
constexpr MessageText kTexts[] = {
    {TTableMessage::OnLine, "OnLine", "line %d: %s"},
    {TTableMessage::CannotRead, "CannotRead", "%s cannot be read (%s)"},
    {TTableMessage::TooLarge, "TooLarge", "%s is larger than %d MB"},
    {TTableMessage::CannotWrite, "CannotWrite", "%s cannot be written (%s)"},
    {TTableMessage::FolderNotMade, "FolderNotMade", "%s cannot be written (its folder cannot be made)"},
    {TTableMessage::CannotDelete, "CannotDelete", "%s cannot be deleted (%s)"},
    {TTableMessage::NotUserTable, "NotUserTable", "table %d does not come from a file in the user's table folder"},
    {TTableMessage::QuoteNotClosed, "QuoteNotClosed", "a quoted field is not closed"},
    {TTableMessage::UnknownColumn, "UnknownColumn", "unknown column %s"},
    {TTableMessage::ColumnTwice, "ColumnTwice", "column %s appears twice"},
    {TTableMessage::MissingColumn, "MissingColumn", "the header row has no column %s"},
    {TTableMessage::ExtraFields, "ExtraFields", "%d fields, the header row has %d"},
    {TTableMessage::NoValue, "NoValue", "no %s"},
    {TTableMessage::UnknownValue, "UnknownValue", "unknown %s %s"},
    {TTableMessage::BadValue, "BadValue", "bad %s %s"},
    {TTableMessage::AgesReversed, "AgesReversed", "age_from %d is above age_to %d"},
    {TTableMessage::TimesReversed, "TimesReversed", "time2 %s is not slower than time %s"},
    {TTableMessage::EventTwice, "EventTwice", "%s of %s is given twice with different times (first on line %d)"},
    {TTableMessage::AgesOverlap, "AgesOverlap", "the ages of %s overlap those of %s (line %d)"},
    {TTableMessage::SectionHidden, "SectionHidden",
     "%s (line %d) comes first and holds for ages of %s, so the table would not use these rows for them: give the "
     "rows of %s first"},
    {TTableMessage::NoHeaderRow, "NoHeaderRow", "the file holds no header row and no base times"},
    {TTableMessage::NoBaseTimes, "NoBaseTimes", "the file holds no base times"},
    {TTableMessage::BadId, "BadId", "the ID %d is not a whole number from 1 to %d"},
    {TTableMessage::NameLineBreak, "NameLineBreak", "the name holds a line break"},
    {TTableMessage::VersionLineBreak, "VersionLineBreak", "the version holds a line break"},
    {TTableMessage::ShortNameLineBreak, "ShortNameLineBreak", "the short name holds a line break"},
    {TTableMessage::NeedsName, "NeedsName", "a new table needs a name (ID %d is no table yet)"},
    {TTableMessage::IdTakenByBuiltIn, "IdTakenByBuiltIn", "ID %d is taken by %s, a built-in table with base times of its own"},
    {TTableMessage::IdTakenByFilled, "IdTakenByFilled", "ID %d is taken by %s, whose base times come from %s"},
    {TTableMessage::IdTakenByFile, "IdTakenByFile", "ID %d is taken by %s from %s"},
};
// The assertion compares only the counts; a message with no entry is caught by the throw in
// textOf.
static_assert(std::size(kTexts) == size_t(TTableMessage::Count), "every message has one text");

// Returns the first entry for the message. The table is small, so a linear search over it is
// enough.
const MessageText &textOf(TTableMessage message)
{
    for (const MessageText &text : kTexts)
        if (text.message == message)
            return text;
    throw EBSAssertion(QStringLiteral("Kein Text für die Tabellenmeldung %1!").arg(int(message)));
}

} // namespace

QString TableMessageName(TTableMessage message)
{
    // The names are plain ASCII keys, so Latin-1 reads them as written.
    return QLatin1String(textOf(message).name);
}

QString TableMessageEnglish(TTableMessage message)
{
    // Read as UTF-8, so an English text may hold characters beyond ASCII.
    return QString::fromUtf8(textOf(message).english);
}
