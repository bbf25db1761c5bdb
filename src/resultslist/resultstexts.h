#pragma once

#include "results/resultevent.h"
#include "results/scoredresult.h"

#include <QString>

class TLanguage;

// The words of the results window and the results printout in the language loaded: texts of the keyed
// catalogue's section "Results" (built in for English, replaced by a language file's [Data.Results]), and
// event names made of the numbered catalogue's swimming texts.

// The text "#Results.<name>"; with item >= 0 its ";"-item counted from 0.
QString ResultsText(const char *name, int item = -1);

// The stroke words of S 2 and the relay stroke words of S 28, by stroke code.
TEventWords CatalogueEventWords(const TLanguage &catalogue);

// The swim's event in those words ("100m Freistil"); the file's own name for a style of another stroke.
QString ScoredEventName(const TScoredResult &swim, const TEventWords &words);

// The gender's name for an event head ("Men", "Women", "Mixed"); empty for any gender.
QString ResultsGenderName(TBSSwGender gender);
