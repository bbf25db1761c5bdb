#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Event keys of table lines and the event names a user may write instead.

// The key spelt as the written tables spell it ("100_FR", "4_100_FR", "ID_211") when the text, in any
// case, is the key of an event the program knows: a distance of its distance list and a stroke, for a
// relay also a team size of its relay list. Numbers carry no sign and no leading zero, because the
// tables compare keys as texts. Nothing for any other text.
std::optional<QString> ReadEventKey(QStringView text);

// The key of the table line of calculator event row 0..33: "100_FR", and for a relay row the relay's
// own line ("4_100_FR"). Empty outside 0..33.
QString EventKeyOfRow(int row);

// Reads what a user writes for an event: a table key, or the name the program gives one of its events
// ("100m Freestyle", "4 x 100m Medley Relay"), without regard to case or to repeated blanks.
class TEventNames
{
public:
    // Keys only.
    TEventNames() = default;
    // The names of the calculator's event rows, in row order (as the swimming vocabulary gives them); an
    // empty name is passed over.
    explicit TEventNames(const QStringList &namesByRow);

    // Adds the names of the calculator's event rows of another language, in row order.
    void AddNames(const QStringList &namesByRow);

    // The key of the text; nothing when it is neither a key nor a known name.
    std::optional<QString> KeyOf(QStringView text) const;

private:
    QHash<QString, QString> m_keys; // folded name -> key
};
