/*
 * Looks up the results texts by key and builds the event words from the loaded catalogue's stroke
 * lists. It names an event in those words, falling back to the file's own name, and names a
 * gender, leaving it empty outside the named genders.
 */
#include "resultslist/resultstexts.h"

#include "i18n/bslanguage.h"
#include "i18n/catalogueitems.h"
#include "i18n/language.h"

namespace {

// The item of each stroke code in the swimming texts' stroke lists (Freestyle;Butterfly;Backstroke;...).
constexpr int kStrokeItem[BSSwStrokeCount] = {0, 1, 3, 4, 2, 5};

} // namespace

QString ResultsText(const char *name, int item)
{
    return BSText(QStringLiteral("#Results.") + QLatin1String(name), item);
}

TEventWords CatalogueEventWords(const TLanguage &catalogue)
{
    const QString strokes = catalogue.GetText(QStringLiteral("S"), 2);
    const QString relayStrokes = catalogue.GetText(QStringLiteral("S"), 28);
    TEventWords words;
    for (int stroke = bssFR; stroke < BSSwStrokeCount; ++stroke) {
        // kStrokeItem turns a stroke code into its item's place in the catalogue's lists, whose
        // order is not that of the codes.
        words.strokeNames[stroke] = CatalogueItem(strokes, kStrokeItem[stroke]);
        words.relayStrokeNames[stroke] = CatalogueItem(relayStrokes, kStrokeItem[stroke]);
    }
    return words;
}

QString ScoredEventName(const TScoredResult &swim, const TEventWords &words)
{
    // A stroke outside the word lists keeps the file's own event name rather than indexing past
    // the arrays.
    if (swim.stroke == bssNone || swim.stroke >= BSSwStrokeCount)
        return swim.eventName;
    return ResultEventName(swim.distance, swim.relayCount, swim.stroke, words);
}

QString ResultsGenderName(TBSSwGender gender)
{
    if (gender < bssgMen || gender > bssgMixed)
        return {};
    return BSText(QStringLiteral("#BSSwLanguage.GenderNames"), gender);
}
