/*
 * Scores each swim of a LENEX file as the visitor calls arrive. Sessions and events are kept per
 * meet, and each event's name, style, date and course are worked out once into an EventInfo.
 * m_current holds the club and athlete or relay that later results belong to. A result whose event
 * is already known is scored at once; otherwise it waits with a copy of its swimmer until
 * meetFinished. Every row goes to the sink.
 */
#include "results/resultscorer.h"

#include "results/lenexvalues.h"

namespace {

// The age a table is asked with when the swim has none: the calculator's "no age group".
constexpr int32_t NoAgeGroup = 99;

QString timeText(const TLenexResult &result)
{
    // An "NT" text is written in that spelling whatever its case in the file. Any other text
    // without a valid time gives an empty cell.
    if (BSSwIsValidTime(result.swimTime))
        return BSSwTimeToStr(result.swimTime, false);
    if (result.swimTimeText.compare(QLatin1String("NT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("NT");
    return {};
}

// A time the file gives that is neither a time nor "NT" ("99:99:99.99", "00:00:00.00"): the swim gets no
// points, and its status says why, with the text as the file gives it (shortened).
QString unreadTimeStatus(const TLenexResult &result)
{
    const QString given = result.swimTimeText.trimmed();
    if (given.isEmpty() || BSSwIsValidTime(result.swimTime) || given.compare(QLatin1String("NT"), Qt::CaseInsensitive) == 0)
        return {};
    // At most 20 characters of the file's text are shown: a 25-character text gives its first 20
    // and an ellipsis.
    constexpr qsizetype shown = 20;
    return QStringLiteral("bad time \"%1\"").arg(given.size() > shown ? given.left(shown) + QChar(0x2026) : given);
}

} // namespace

// m_objects gets one slot per table, which tableFor fills with that table opened per course.
TResultScorer::TResultScorer(std::vector<TScoringTable> tables, TAgeRule rule, IScoreSink &sink,
                             const TEventWords &words)
    : m_tables(std::move(tables))
    , m_objects(m_tables.size())
    , m_rule(rule)
    , m_sink(sink)
    , m_words(words)
{
}

void TResultScorer::meetStarted(const TLenexMeet &meet)
{
    // State kept from a previous meet is dropped, so event ids and sessions of one meet never
    // match results of another.
    m_meet = meet;
    m_sessions.clear();
    m_events.clear();
    m_current = Swimmer();
    m_waiting.clear();
    m_sink.meetStarted(meet);
}

void TResultScorer::session(int sessionIndex, const TLenexSession &session)
{
    // Sessions are stored by index. An index beyond the end grows the list: index 2 arriving first
    // gives three entries, the first two default ones.
    if (sessionIndex >= int(m_sessions.size()))
        m_sessions.resize(size_t(sessionIndex) + 1);
    m_sessions[size_t(sessionIndex)] = session;
}

void TResultScorer::event(const TLenexEvent &event)
{
    EventInfo info{event, ResultEventName(event, m_words), ResultEventStyle(event), {}, {}, {}};
    // A session index out of range leaves the date and course empty, so the meet's course is used.
    if (event.sessionIndex >= 0 && event.sessionIndex < int(m_sessions.size())) {
        const TLenexSession &session = m_sessions[size_t(event.sessionIndex)];
        info.sessionDate = session.date;
        info.courseText = session.course;
    }
    if (info.courseText.isEmpty())
        info.courseText = m_meet.course;
    info.course = LenexCourse(info.courseText);
    m_events.insert(event.eventId, info);
}

void TResultScorer::club(const TLenexClub &club)
{
    // A new club starts a fresh swimmer, so the athlete or relay of the previous club is not
    // carried over.
    m_current = Swimmer();
    m_current.club = club;
}

void TResultScorer::athlete(const TLenexAthlete &athlete)
{
    m_current.athlete = athlete;
    m_current.isRelay = false;
}

void TResultScorer::athleteResult(const TLenexResult &result)
{
    take(result, m_current);
}

void TResultScorer::relay(const TLenexRelay &relay)
{
    m_current.relay = relay;
    m_current.isRelay = true;
}

void TResultScorer::relayResult(const TLenexResult &result)
{
    take(result, m_current);
}

void TResultScorer::meetFinished()
{
    // Waiting results are scored in the order they arrived. One whose event never came is scored
    // without an event and gets "unknown event" unless it already has a status.
    for (const Waiting &waiting : m_waiting) {
        const auto found = m_events.constFind(waiting.result.eventId);
        score(waiting.result, waiting.swimmer, found == m_events.constEnd() ? nullptr : &found.value());
    }
    m_waiting.clear();
}

void TResultScorer::take(const TLenexResult &result, const Swimmer &swimmer)
{
    const auto found = m_events.constFind(result.eventId);
    if (found == m_events.constEnd()) {
        // The result is kept with a copy of the current swimmer, because m_current changes with
        // the next club, athlete or relay.
        m_waiting.push_back({result, swimmer});
        return;
    }
    score(result, swimmer, &found.value());
}

void TResultScorer::score(const TLenexResult &result, const Swimmer &swimmer, const EventInfo *event)
{
    TScoredResult row;
    row.resultId = result.resultId;
    row.eventId = result.eventId;
    row.club = swimmer.club.name;
    row.clubCode = swimmer.club.code;
    row.relay = swimmer.isRelay;
    row.time = result.swimTime;
    row.timeText = timeText(result);
    // The file's own status wins; an unreadable time is reported only when the file gives no
    // status.
    row.status = result.status.isEmpty() ? unreadTimeStatus(result) : result.status;
    row.filePoints = result.filePoints;
    if (swimmer.isRelay) {
        row.lastName = swimmer.relay.name;
        row.gender = LenexGender(swimmer.relay.gender);
    } else {
        row.lastName = swimmer.athlete.lastName;
        row.firstName = swimmer.athlete.firstName;
        if (swimmer.athlete.birthDate.isValid())
            row.birthYear = swimmer.athlete.birthDate.year();
        row.gender = LenexGender(swimmer.athlete.gender);
    }
    // Every row carries one points entry per table, left empty unless filled below.
    row.points.resize(m_tables.size());

    if (!event) {
        if (row.status.isEmpty())
            row.status = QStringLiteral("unknown event");
        m_sink.add(row);
        ++m_count;
        return;
    }

    const TLenexEvent &e = event->event;
    row.eventNumber = e.number;
    row.eventName = event->name;
    row.distance = e.distance;
    row.relayCount = e.relayCount;
    row.stroke = LenexStroke(e.stroke);
    row.sessionDate = event->sessionDate;
    row.course = event->courseText;
    // A gender the event names overrides the swimmer's or the relay's.
    if (const TBSSwGender eventGender = LenexGender(e.gender); eventGender != bssgAny)
        row.gender = eventGender;
    if (!swimmer.isRelay)
        row.age = ResultAge(swimmer.athlete.birthDate, row.sessionDate, m_meet.ageDate, m_rule);

    const std::optional<TBSSwCourse> &course = event->course;
    if (!course && row.status.isEmpty())
        row.status = row.course.isEmpty() ? QStringLiteral("no course") : QStringLiteral("course ") + row.course;
    // Points are asked only for a known course, a row without status, a valid time and a known
    // style; otherwise every entry stays empty.
    if (course && row.status.isEmpty() && BSSwIsValidTime(row.time) && event->style) {
        for (size_t i = 0; i < m_tables.size(); ++i) {
            row.points[i] = tableFor(i, *course).PointsForTime(*event->style, row.gender, row.age.value_or(NoAgeGroup), row.time);
        }
    }
    m_sink.add(row);
    ++m_count;
}

IBSSwPoints &TResultScorer::tableFor(size_t i, TBSSwCourse course)
{
    // Each table is opened once per course on first use, and later swims reuse the opened object.
    BSRef<IBSSwPoints> &object = m_objects[i][course];
    if (!object)
        object = m_tables[i].Open(course);
    return *object;
}
