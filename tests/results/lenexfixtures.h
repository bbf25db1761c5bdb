/*
 * Helpers shared by the result-reader tests. LenexFixturePath and LenexFixture locate and load the
 * test files in the directory compiled in through MIREVO_RESULTS_FIXTURES. RecordingVisitor turns
 * each ILenexVisitor callback into one '|'-separated line, so a whole read can be compared as a
 * QStringList. Missing strings and invalid dates print as nothing between the bars.
 */
#pragma once

#include "results/lenexvisitor.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The result files written for the tests, and a visitor that notes what a reader hands it.

inline QString LenexFixturePath(const char *name)
{
    // The directory is pasted in at compile time as a string literal, so the build must define the
    // macro.
    return QStringLiteral(MIREVO_RESULTS_FIXTURES "/") + QLatin1String(name);
}

// The fixture's bytes; empty (and the test failed) when it cannot be read.
inline QByteArray LenexFixture(const char *name)
{
    QFile file(LenexFixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Every call as one line of text, in the order the reader made them.
class RecordingVisitor : public ILenexVisitor
{
public:
    QStringList calls;

    void meetStarted(const TLenexMeet &m) override
    {
        calls << QStringLiteral("meet|%1|%2|%3|%4|%5").arg(m.name, m.city, m.course, m.ageDate.value.toString(Qt::ISODate), m.ageDate.type);
    }
    void session(int index, const TLenexSession &s) override
    {
        // The int index takes %1 on its own, because the several-argument arg overload takes only
        // strings; number, date and course then fill %2 to %4.
        calls << QStringLiteral("session|%1|%2|%3|%4").arg(index).arg(s.number, s.date.toString(Qt::ISODate), s.course);
    }
    void event(const TLenexEvent &e) override
    {
        // Each arg call fills the lowest placeholder still open: the three strings take %1 to %3,
        // then distance, relayCount, stroke and sessionIndex take %4 to %7, giving lines such as
        // "event|101|1|M|100|1|FREE|0".
        calls << QStringLiteral("event|%1|%2|%3|%4|%5|%6|%7")
                     .arg(e.eventId, e.number, e.gender)
                     .arg(e.distance)
                     .arg(e.relayCount)
                     .arg(e.stroke)
                     .arg(e.sessionIndex);
    }
    void club(const TLenexClub &c) override { calls << QStringLiteral("club|%1|%2").arg(c.name, c.code); }
    void athlete(const TLenexAthlete &a) override
    {
        calls << QStringLiteral("athlete|%1|%2|%3|%4|%5").arg(a.athleteId, a.lastName, a.firstName, a.gender, a.birthDate.toString(Qt::ISODate));
    }
    void athleteResult(const TLenexResult &r) override { calls << QStringLiteral("result|") + resultText(r); }
    void relay(const TLenexRelay &r) override { calls << QStringLiteral("relay|%1|%2|%3").arg(r.number, r.name, r.gender); }
    void relayResult(const TLenexResult &r) override { calls << QStringLiteral("relayresult|") + resultText(r); }
    void meetFinished() override { calls << QStringLiteral("end"); }

private:
    static QString resultText(const TLenexResult &r)
    {
        // swimTime prints as the reader gives it, for example 30000 for 00:00:30.00. The status is
        // empty when none is given, and points print as '-' when the file has none.
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(r.resultId, r.eventId)
            .arg(r.swimTime)
            .arg(r.status)
            .arg(r.filePoints ? QString::number(*r.filePoints) : QStringLiteral("-"));
    }
};
