#pragma once

#include "domain/swimstyle.h"
#include "results/lenexrecords.h"

#include <QString>

// What a result file's event is in the program's terms: the swim style the tables are asked with, and the
// name the program gives it.

// The words event names are built of, per stroke code (index 0, no stroke, unused). The English words
// are the calculator's; a caller with a translated vocabulary passes its own.
struct TEventWords {
    QString strokeNames[BSSwStrokeCount];      // "Freestyle", ..., "Individual Medley"
    QString relayStrokeNames[BSSwStrokeCount]; // "Freestyle Relay", ..., "Medley Relay"
};
const TEventWords &EnglishEventWords();

// The style of the event's swim: an individual swim as the calculator's event of that distance and stroke
// ("100_FR"); a relay as a relay, under its own key ("4_100_FR"), never as the individual event over the
// whole distance. Null when the stroke is none of the five or the distance is not above 0: such a swim
// gets no points.
BSRef<IBSSwSwimStyle> ResultEventStyle(const TLenexEvent &event);

// The program's name of the event: "100m Freestyle", "4 x 100m Medley Relay". A style of another stroke
// is named by its own name in the file, else by its distance and the stroke's word as the file writes it.
QString ResultEventName(const TLenexEvent &event, const TEventWords &words = EnglishEventWords());
