/*
 * Recognises event keys and event names. ReadEventKey checks a written key against the
 * calculator's distance list, its strokes and its relay counts, and rewrites the key in the
 * tables' spelling. EventKeyOfRow builds a row's key from that row's distance, stroke and relay
 * indices. TEventNames maps folded row names to those row keys, so a name resolves to the same key
 * as the written key.
 */
#include "tablefiles/eventkeys.h"

#include "domain/calculatorevents.h"

#include <algorithm>

namespace {

// A whole number written without sign or leading zero; -1 for anything else or a number above 99999.
int plainNumber(QStringView text)
{
    // A leading zero is refused so that "0100" never passes for 100; "0" on its own is allowed,
    // and five digits cannot overflow an int.
    if (text.isEmpty() || text.size() > 5 || (text.size() > 1 && text.front() == QLatin1Char('0')))
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool knownDistance(int distance)
{
    return std::find(std::begin(CalcDistances), std::end(CalcDistances), distance) != std::end(CalcDistances);
}

bool knownRelayCount(int count)
{
    // Any count of 1 or less is refused, so "1_100_FR" is no key; plainNumber's -1 also fails
    // here.
    return count > 1
           && std::find(std::begin(CalcRelayCounts), std::end(CalcRelayCounts), count) != std::end(CalcRelayCounts);
}

// The stroke word of a key in upper case ("FR"), empty when the text names no stroke.
QString strokeWord(QStringView text)
{
    // Returns the program's own stroke text, not the input as typed, so "fr" and "Fr" give the
    // same word.
    for (TBSSwStroke stroke = bssFR; stroke < BSSwStrokeCount; ++stroke) {
        const QString word = BSSwStrokeText(stroke);
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return word;
    }
    return {};
}

QString folded(QStringView text)
{
    return text.toString().simplified().toLower();
}

} // namespace

std::optional<QString> ReadEventKey(QStringView text)
{
    const QList<QStringView> parts = text.split(QLatin1Char('_'));
    // "id_211" is accepted and becomes "ID_211"; "ID_0211" is refused because of its leading zero.
    if (parts.size() == 2 && parts[0].compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
        const int id = plainNumber(parts[1]);
        if (id < 0)
            return std::nullopt;
        return QStringLiteral("ID_%1").arg(id);
    }
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const QString stroke = strokeWord(parts.last());
    // The distance is always the part just before the stroke. For "4_100_fr" the parts are 4, 100
    // and "fr", and the result is "4_100_" followed by the stroke word.
    const int distance = plainNumber(parts[parts.size() - 2]);
    if (stroke.isEmpty() || !knownDistance(distance))
        return std::nullopt;
    if (parts.size() == 2)
        return QStringLiteral("%1_%2").arg(distance).arg(stroke);
    const int relayCount = plainNumber(parts[0]);
    if (!knownRelayCount(relayCount))
        return std::nullopt;
    return QStringLiteral("%1_%2_%3").arg(relayCount).arg(distance).arg(stroke);
}

QString EventKeyOfRow(int row)
{
    if (row < 0 || row >= CalcEventCount)
        return {};
    const TCalcEventRow &event = CalcEvents[row];
    const auto style = NewSwimStyle(CalcDistances[event.distanceIndex], CalcStrokeCodes[event.strokeIndex],
                                    CalcRelayCounts[event.relayIndex]);
    return EventKey(*style).toUpper();
}

TEventNames::TEventNames(const QStringList &namesByRow)
{
    AddNames(namesByRow);
}

void TEventNames::AddNames(const QStringList &namesByRow)
{
    // Rows past CalcEventCount are ignored. A name already present, from this list or from an
    // earlier language, has its key replaced by the later row's key.
    for (int row = 0; row < std::min<int>(int(namesByRow.size()), CalcEventCount); ++row) {
        const QString name = folded(namesByRow.at(row));
        if (!name.isEmpty())
            m_keys.insert(name, EventKeyOfRow(row));
    }
}

std::optional<QString> TEventNames::KeyOf(QStringView text) const
{
    // A written key takes precedence over a name. Names are compared after folding, which trims
    // the text, collapses inner blanks and lowers the case.
    if (auto key = ReadEventKey(text.trimmed()))
        return key;
    const auto found = m_keys.constFind(folded(text));
    if (found == m_keys.constEnd())
        return std::nullopt;
    return *found;
}
