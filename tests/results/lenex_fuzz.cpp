// Fuzz target: any bytes as a result file, plain or zipped, read and scored and written as CSV; and the
// same bytes spliced into a small well-formed file, so the deeper parts are reached too. A file is either
// scored whole or refused with a reason; nothing crashes, and a refusal of XML names its line.
#include "results/lenexfile.h"
#include "results/resultcsv.h"
#include "results/resultscorer.h"
#include "results/scoringtable.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS>"
    "<MEET name=\"M &amp; M\" city=\"Kraków\" course=\"LCM\"><AGEDATE value=\"2025-12-31\" type=\"DATE\"/>"
    "<SESSIONS><SESSION number=\"1\" date=\"2025-03-15\" course=\"SCM\"><EVENTS>"
    "<EVENT eventid=\"1\" number=\"1\" gender=\"M\"><SWIMSTYLE distance=\"100\" relaycount=\"1\" stroke=\"FREE\"/></EVENT>"
    "<EVENT eventid=\"2\" number=\"2\" gender=\"X\"><SWIMSTYLE distance=\"50\" relaycount=\"4\" stroke=\"MEDLEY\"/></EVENT>"
    "</EVENTS></SESSION></SESSIONS><CLUBS><CLUB name=\"SC Łódź\" code=\"L\"><ATHLETES>"
    "<ATHLETE athleteid=\"1\" lastname=\"Größ\" firstname=\"A&lt;B\" gender=\"M\" birthdate=\"2008-05-20\"><RESULTS>"
    "<RESULT resultid=\"1\" eventid=\"1\" swimtime=\"00:00:52.34\" points=\"700\"/>"
    "<RESULT resultid=\"2\" eventid=\"3\" swimtime=\"NT\" status=\"DNS\"/></RESULTS></ATHLETE></ATHLETES>"
    "<RELAYS><RELAY number=\"1\" gender=\"X\"><RESULTS><RESULT resultid=\"3\" eventid=\"2\" swimtime=\"00:01:50.00\"/>"
    "</RESULTS></RELAY></RELAYS></CLUB></CLUBS></MEET></MEETS></LENEX>\n";

void readAndScore(const QByteArray &bytes)
{
    static const auto fina = OpenScoringTable(3000);
    if (!fina)
        std::abort();
    QByteArray csv;
    QBuffer out(&csv);
    out.open(QIODevice::WriteOnly);
    TCsvScoreWriter writer(out);
    writer.begin({fina->label});
    TResultScorer scorer({*fina}, TAgeRule::Year, writer);
    TLenexError error;
    const bool ok = ReadLenexBytes(bytes, scorer, &error);
    if (!ok && error.message.isEmpty())
        std::abort();
    if (ok) {
        writer.finish();
        if (csv.count('\n') < scorer.Count() + 1)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readAndScore(bytes);
    QByteArray spliced(kTemplate);
    const qsizetype at = size >= 2 ? qsizetype((data[0] << 8 | data[1]) % spliced.size()) : 0;
    const qsizetype cut = size >= 3 ? qsizetype(data[2] % 16) : 0;
    spliced.replace(at, cut, bytes.mid(3));
    readAndScore(spliced);
    return 0;
}
