/*
 * Derives an event's swim style and display name from its LENEX stroke, distance and relay count.
 * An event with more than one swimmer is a relay: its style takes the relay count, and its name
 * uses the relay stroke words with the count in front. EnglishEventWords builds its word table
 * once, on the first call.
 */
#include "results/resultevent.h"

#include "results/lenexvalues.h"

namespace {

bool isRelay(const TLenexEvent &event)
{
    // relayCount defaults to 1, so an event without a relaycount is individual.
    return event.relayCount > 1;
}

} // namespace

const TEventWords &EnglishEventWords()
{
    static const TEventWords words = [] {
        TEventWords w;
        w.strokeNames[bssFR] = QStringLiteral("Freestyle");
        w.strokeNames[bssBA] = QStringLiteral("Backstroke");
        w.strokeNames[bssBR] = QStringLiteral("Breaststroke");
        w.strokeNames[bssBU] = QStringLiteral("Butterfly");
        w.strokeNames[bssIM] = QStringLiteral("Individual Medley");
        w.relayStrokeNames[bssFR] = QStringLiteral("Freestyle Relay");
        w.relayStrokeNames[bssBA] = QStringLiteral("Backstroke Relay");
        w.relayStrokeNames[bssBR] = QStringLiteral("Breaststroke Relay");
        w.relayStrokeNames[bssBU] = QStringLiteral("Butterfly Relay");
        w.relayStrokeNames[bssIM] = QStringLiteral("Medley Relay");
        return w;
    }();
    return words;
}

BSRef<IBSSwSwimStyle> ResultEventStyle(const TLenexEvent &event)
{
    const TBSSwStroke stroke = LenexStroke(event.stroke);
    // An unknown stroke or a missing distance gives no style.
    if (stroke == bssNone || event.distance <= 0)
        return {};
    return NewSwimStyle(event.distance, stroke, isRelay(event) ? event.relayCount : 1);
}

QString ResultEventName(const TLenexEvent &event, const TEventWords &words)
{
    const TBSSwStroke stroke = LenexStroke(event.stroke);
    // A special style's own name is used only when its stroke is not one the program knows.
    if (stroke == bssNone && !event.styleName.isEmpty())
        return event.styleName;
    const bool relay = isRelay(event);
    // An unknown stroke with no style name is written in the file's own words.
    QString strokeWord = event.stroke;
    if (stroke != bssNone)
        strokeWord = relay ? words.relayStrokeNames[stroke] : words.strokeNames[stroke];
    // For example, distance 100, FREE and relayCount 4 give "4 x 100m Freestyle Relay".
    QString name = QString::number(event.distance) + QStringLiteral("m ") + strokeWord;
    if (relay)
        name = QString::number(event.relayCount) + QStringLiteral(" x ") + name;
    return name;
}
