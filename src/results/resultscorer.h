#pragma once

#include "results/lenexvisitor.h"
#include "results/resultage.h"
#include "results/resultevent.h"
#include "results/scoresink.h"
#include "results/scoringtable.h"

#include <QHash>

#include <vector>

// Turns what a LENEX file holds into scored swims for a sink, while the file is read.
//
// Per swim: the course is the session's, else the meet's (a course no table knows gives no points and
// "course <name>" as status); the style comes from the event's swim style (relays under their relay
// keys); the gender from the event, else the swimmer or the relay; the age from the rule. A swim with a
// status or without a time keeps its status and gets no points. The points are the table's own answer
// for course, style, gender, age and time: what the calculator gives for the same values. A relay and a
// swimmer without an age are asked for with age 99, the calculator's "no age group".
//
// A result that names an event not read yet waits for the end of its meet.
class TResultScorer : public ILenexVisitor
{
public:
    TResultScorer(std::vector<TScoringTable> tables, TAgeRule rule, IScoreSink &sink,
                  const TEventWords &words = EnglishEventWords());

    void meetStarted(const TLenexMeet &meet) override;
    void session(int sessionIndex, const TLenexSession &session) override;
    void event(const TLenexEvent &event) override;
    void club(const TLenexClub &club) override;
    void athlete(const TLenexAthlete &athlete) override;
    void athleteResult(const TLenexResult &result) override;
    void relay(const TLenexRelay &relay) override;
    void relayResult(const TLenexResult &result) override;
    void meetFinished() override;

    // Swims handed to the sink so far.
    qint64 Count() const { return m_count; }

private:
    // An event as the swims need it, worked out once from the event and its session.
    struct EventInfo {
        TLenexEvent event;
        QString name;
        BSRef<IBSSwSwimStyle> style;
        QDate sessionDate;
        QString courseText;                // the session's course, else the meet's
        std::optional<TBSSwCourse> course; // none for a course no table knows
    };
    // The swimmer or relay of a result, as it was when the result was read.
    struct Swimmer {
        TLenexClub club;
        TLenexAthlete athlete;
        TLenexRelay relay;
        bool isRelay = false;
    };
    struct Waiting {
        TLenexResult result;
        Swimmer swimmer;
    };

    void take(const TLenexResult &result, const Swimmer &swimmer);
    void score(const TLenexResult &result, const Swimmer &swimmer, const EventInfo *event);

    std::vector<TScoringTable> m_tables;
    TAgeRule m_rule;
    IScoreSink &m_sink;
    const TEventWords &m_words;

    TLenexMeet m_meet;
    std::vector<TLenexSession> m_sessions;
    QHash<QString, EventInfo> m_events;
    Swimmer m_current;
    std::vector<Waiting> m_waiting;
    qint64 m_count = 0;
};
