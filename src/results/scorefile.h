#pragma once

#include "results/lenexerror.h"
#include "results/resultage.h"
#include "results/resultevent.h"
#include "results/scoresink.h"
#include "results/scoringtable.h"

#include <QString>

#include <vector>

// Scoring a whole result file: what a command or a window asks for, and what it gets back.

struct TScoreRequest {
    QString path;                       // a .lef or .lxf file
    std::vector<TScoringTable> tables;  // one points column each, in this order
    TAgeRule ageRule = TAgeRule::Year;
    TEventWords words = EnglishEventWords();
    TLenexLimits limits;
};

struct TScoreOutcome {
    bool ok = false;
    TLenexError error; // why the file was refused, when it was
    qint64 count = 0;  // swims handed to the sink
};

// Reads the file in one pass and hands every swim, scored under every table, to the sink (begin, add for
// each swim, finish). When the file is refused the sink's finish() is not called and what it was given
// must be thrown away: a writer writes to a place it can drop, so a refused file writes nothing.
TScoreOutcome ScoreResultFile(const TScoreRequest &request, IScoreSink &sink);
