#include "results/resultevent.h"

#include "results/lenexvalues.h"

namespace {

bool isRelay(const TLenexEvent &event)
{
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
    if (stroke == bssNone || event.distance <= 0)
        return {};
    return NewSwimStyle(event.distance, stroke, isRelay(event) ? event.relayCount : 1);
}

QString ResultEventName(const TLenexEvent &event, const TEventWords &words)
{
    const TBSSwStroke stroke = LenexStroke(event.stroke);
    if (stroke == bssNone && !event.styleName.isEmpty())
        return event.styleName;
    if (stroke != bssNone)
        return ResultEventName(event.distance, event.relayCount, stroke, words);
    QString name = QString::number(event.distance) + QStringLiteral("m ") + event.stroke;
    if (isRelay(event))
        name = QString::number(event.relayCount) + QStringLiteral(" x ") + name;
    return name;
}

QString ResultEventName(int distance, int relayCount, TBSSwStroke stroke, const TEventWords &words)
{
    const bool relay = relayCount > 1;
    QString name = QString::number(distance) + QStringLiteral("m ")
                   + (relay ? words.relayStrokeNames[stroke] : words.strokeNames[stroke]);
    if (relay)
        name = QString::number(relayCount) + QStringLiteral(" x ") + name;
    return name;
}
