/*
 * Builds in memory a LENEX XML meet whose size grows with the club count, for benchmarks of result
 * files to write to disk and read back. GenerateBenchMeet first writes two sessions, each with 18
 * single-gender individual events and one relay. It then writes, for each club, 60 athletes with
 * four results each and 10 relay results, numbering the results consecutively across the whole
 * file. kStyles gives each event its distance and stroke, and swimTime and twoDigits format the
 * times. BenchMeetResults returns the number of results the generator writes, so a caller can
 * check that a reader saw every one. Nothing here holds state, so the same club count always
 * yields the same bytes.
 */
#pragma once

// A generated LENEX meet for the benchmarks of result files: the command line and the results window.

#include <QByteArray>

namespace benchmeet {

// These four counts fix the shape of each club; BenchMeetResults multiplies them out, so changing
// one changes the expected result count too.
inline constexpr int kAthletesPerClub = 60;
inline constexpr int kSwimsPerAthlete = 4;
inline constexpr int kRelaysPerClub = 10;
inline constexpr int kIndividualEvents = 18;

struct Style {
    const char *distance;
    const char *stroke;
};
// Indexed by event position within a session, so event id 1 and event id 19 share the same
// distance and stroke.
inline const Style kStyles[kIndividualEvents] = {
    {"50", "FREE"},  {"100", "FREE"},  {"200", "FREE"},  {"400", "FREE"},   {"800", "FREE"},   {"1500", "FREE"},
    {"50", "BACK"},  {"100", "BACK"},  {"200", "BACK"},  {"50", "BREAST"},  {"100", "BREAST"}, {"200", "BREAST"},
    {"50", "FLY"},   {"100", "FLY"},   {"200", "FLY"},   {"100", "MEDLEY"}, {"200", "MEDLEY"}, {"400", "MEDLEY"},
};

// Pads to at least two digits without cutting longer numbers, so 5 becomes "05" and 123 stays
// "123".
inline QByteArray twoDigits(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

// Worked example: 7622 hundredths gives 7622 / 6000 = 1 minute, 76 % 60 = 16 seconds and 22
// hundredths, so "00:01:16.22".
inline QByteArray swimTime(int hundredths)
{
    return "00:" + twoDigits(hundredths / 6000) + ':' + twoDigits(hundredths / 100 % 60) + '.' + twoDigits(hundredths % 100);
}

// A meet of 250 results per club (240 individual swims and 10 relays), two sessions in two courses.
// Event ids: session 1 (LCM) 1..18 and 37 (relay), session 2 (SCM) 19..36 and 38 (relay); each
// individual event is for one gender. Names carry "&", "<" and letters beyond Latin-1; every 97th swim
// has no time, every 50th is disqualified.
inline QByteArray GenerateBenchMeet(int clubs)
{
    QByteArray xml;
    // Reserves about 100 KiB per club up front, so the many appends below rarely reallocate.
    xml.reserve(qsizetype(clubs) * 100 * 1024);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\">\n<MEETS>\n"
           "<MEET name=\"Benchmark Open &amp; Masters\" city=\"Kraków\" nation=\"POL\" course=\"LCM\">\n<SESSIONS>\n";
    for (int session = 0; session < 2; ++session) {
        xml += "<SESSION number=\"" + QByteArray::number(session + 1) + "\" date=\"2025-03-1" + QByteArray::number(5 + session)
               + "\"" + (session ? " course=\"SCM\"" : "") + ">\n<EVENTS>\n";
        for (int e = 0; e < kIndividualEvents; ++e) {
            // Session 0 gives ids 1..18 and session 1 gives 19..36; odd ids are men's events and
            // even ids are women's.
            const int id = session * kIndividualEvents + e + 1;
            xml += "<EVENT eventid=\"" + QByteArray::number(id) + "\" number=\"" + QByteArray::number(id) + "\" gender=\""
                   + (id % 2 ? "M" : "F") + "\"><SWIMSTYLE distance=\"" + kStyles[e].distance
                   + "\" relaycount=\"1\" stroke=\"" + kStyles[e].stroke + "\"/></EVENT>\n";
        }
        // The relay ids come after both sessions' individual events: 37 for session 1 and 38 for
        // session 2.
        const QByteArray relayId = QByteArray::number(2 * kIndividualEvents + session + 1);
        xml += "<EVENT eventid=\"" + relayId + "\" number=\"" + relayId
               + "\" gender=\"X\"><SWIMSTYLE distance=\"100\" relaycount=\"4\" stroke=\"MEDLEY\"/></EVENT>\n";
        xml += "</EVENTS>\n</SESSION>\n";
    }
    xml += "</SESSIONS>\n<CLUBS>\n";
    int result = 0;
    for (int club = 0; club < clubs; ++club) {
        xml += "<CLUB name=\"Klub &amp; &lt;Delfin&gt; " + QByteArray::number(club) + "\" code=\"K" + QByteArray::number(club)
               + "\" nation=\"POL\">\n<ATHLETES>\n";
        for (int a = 0; a < kAthletesPerClub; ++a) {
            const int athlete = club * kAthletesPerClub + a;
            const bool men = athlete % 2;
            xml += "<ATHLETE athleteid=\"" + QByteArray::number(athlete) + "\" lastname=\"Nowak-Łęcki " + QByteArray::number(athlete)
                   + "\" firstname=\"Zoë\" gender=\"" + (men ? "M" : "F") + "\" birthdate=\"" + QByteArray::number(1950 + athlete % 65)
                   + "-0" + QByteArray::number(1 + athlete % 9) + "-1" + QByteArray::number(athlete % 10) + "\">\n<RESULTS>\n";
            for (int s = 0; s < kSwimsPerAthlete; ++s) {
                // An event of the athlete's gender, in either session.
                const int e = (athlete + s * 5) % kIndividualEvents;
                // e - e % 2 rounds down to an even number, and men add 1 (odd, men's) while women
                // add 2 (even, women's); the session offset of 18 keeps the parity. Example:
                // athlete 3 (men), s = 1 gives e = 8 and eventId = 18 + 8 + 1 = 27.
                const int eventId = (s % 2) * kIndividualEvents + (e - e % 2) + (men ? 1 : 2);
                const int hundredths = 2500 * (e % 6 + 1) + (athlete * 37 + s * 11) % 3000;
                xml += "<RESULT resultid=\"" + QByteArray::number(++result) + "\" eventid=\"" + QByteArray::number(eventId) + "\"";
                // result is counted across every club, so the no-time and disqualified swims fall
                // at fixed places in the whole file; result 4850 is both.
                if (result % 97 == 0)
                    xml += " swimtime=\"NT\"";
                else
                    xml += " swimtime=\"" + swimTime(hundredths) + "\" points=\"" + QByteArray::number(400 + result % 500) + "\"";
                if (result % 50 == 0)
                    xml += " status=\"DSQ\"";
                xml += "/>\n";
            }
            xml += "</RESULTS>\n</ATHLETE>\n";
        }
        xml += "</ATHLETES>\n<RELAYS>\n";
        for (int r = 0; r < kRelaysPerClub; ++r) {
            // Relays alternate between event 37 and event 38 by r % 2, with times from 24000 to
            // 29999 hundredths.
            xml += "<RELAY number=\"" + QByteArray::number(r + 1) + "\" gender=\"X\"><RESULTS><RESULT resultid=\""
                   + QByteArray::number(++result) + "\" eventid=\"" + QByteArray::number(2 * kIndividualEvents + 1 + r % 2)
                   + "\" swimtime=\"" + swimTime(24000 + (club * 13 + r * 7) % 6000) + "\"/></RESULTS></RELAY>\n";
        }
        xml += "</RELAYS>\n</CLUB>\n";
    }
    xml += "</CLUBS>\n</MEET>\n</MEETS>\n</LENEX>\n";
    return xml;
}


// The results of a generated meet of that many clubs.
inline constexpr int BenchMeetResults(int clubs)
{
    // For 40 clubs: 40 × (60 × 4 + 10) = 10,000.
    return clubs * (kAthletesPerClub * kSwimsPerAthlete + kRelaysPerClub);
}

} // namespace benchmeet

using benchmeet::BenchMeetResults;
using benchmeet::GenerateBenchMeet;
