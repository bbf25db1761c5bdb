/*
 * Keeps one process-wide set of swim lists read from section S and builds display names for the
 * calculator's event rows from them. swimTextsOf reads texts through any callable from number to
 * text. The same code therefore fills the shared lists from a loaded catalogue and fills a
 * throwaway set from raw catalogue lines for EventNamesIn. Names are put together from 1-based
 * items of the ";"-lists.
 */
#include "i18n/swimtexts.h"

#include "domain/calculatorevents.h"
#include "i18n/catalogueitems.h"
#include "i18n/language.h"

#include <QStringList>

#include <algorithm>

namespace {

TSwimTexts &swimTexts()
{
    static TSwimTexts texts;
    return texts;
}

// "25;50;100;...;150", the distance list of the event table.
QString distanceText()
{
    QStringList distances;
    for (const int metres : CalcDistances)
        distances << QString::number(metres);
    return distances.join(QLatin1Char(';'));
}

// The lists from the swimming texts of section S, text by number.
template<class SwimText>
TSwimTexts swimTextsOf(const SwimText &text)
{
    TSwimTexts texts;
    texts.PoolNames = QStringList{text(21), text(22), text(23), text(58), text(70)}.join(QLatin1Char(';'));
    texts.RelayPrefixes = text(1);
    texts.StrokeNames = text(2);
    texts.RelayStrokeNames = text(28);
    texts.GenderNames = text(3);
    return texts;
}

QString eventNameOf(const TSwimTexts &texts, int row)
{
    if (row < 0 || row >= CalcEventCount)
        return QString();
    // Built once, on the first call; the distance list is the same in every language.
    static const QString distances = distanceText();
    const TCalcEventRow &event = CalcEvents[row];
    QString name;
    // A relay row takes item relayIndex + 1 of the prefixes and then uses the relay stroke list;
    // other rows use the plain stroke list.
    if (event.relayIndex > 0)
        name = CatalogueItem(texts.RelayPrefixes, event.relayIndex + 1) + QLatin1Char(' ');
    // Example: distanceIndex 2 takes item 3 of "25;50;100;...", giving "100m"; trimmed drops
    // blanks around the item.
    name += (CatalogueItem(distances, event.distanceIndex + 1) + QLatin1Char('m')).trimmed();
    name += QLatin1Char(' ');
    name += CatalogueItem(event.relayIndex > 0 ? texts.RelayStrokeNames : texts.StrokeNames, event.strokeIndex + 1);
    return name;
}

} // namespace

void LoadSwimTexts()
{
    LoadSwimTexts(Language());
}

void LoadSwimTexts(const TLanguage &catalogue)
{
    swimTexts() = swimTextsOf([&catalogue](int number) { return catalogue.GetText(QStringLiteral("S"), number); });
}

const TSwimTexts &SwimTexts()
{
    return swimTexts();
}

QString EventName(int row)
{
    return eventNameOf(swimTexts(), row);
}

QStringList EventNamesIn(const QStringList &catalogueLines)
{
    const TSwimTexts texts = swimTextsOf(
        [&catalogueLines](int number) { return NumberedCatalogueText(catalogueLines, QStringLiteral("S"), number); });
    QStringList names;
    for (int row = 0; row < CalcEventCount; ++row)
        names << eventNameOf(texts, row);
    return names;
}

QString PoolName(int i)
{
    return CatalogueItem(swimTexts().PoolNames, i + 1);
}

QString GenderName(int i)
{
    // Example: -1 gives item 1 and 5 gives item 3.
    return CatalogueItem(swimTexts().GenderNames, std::clamp(i, 0, 2) + 1);
}
