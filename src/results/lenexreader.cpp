/*
 * Walks LENEX XML one token at a time, keeping a stack of the tags of the open elements so that
 * each start tag is classified by childTag from its parent's tag. Clubs, athletes, relays,
 * sessions and results go to the visitor as soon as their start tags are read, built from
 * attributes alone. An event is gathered from EVENT and its SWIMSTYLE and is sent when EVENT ends.
 * The meet is held until its head is over, then announced. Each read wraps the source in a
 * token-limited device, and run() uses that device's flags to choose which error to report.
 */
#include "results/lenexreader.h"

#include "results/lenexvalues.h"
#include "results/tokenlimiteddevice.h"

#include <QBuffer>
#include <QByteArray>
#include <QLatin1StringView>
#include <QXmlStreamReader>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The elements the reader takes notice of, each only in its LENEX place; Other is any element elsewhere.
enum class Tag {
    Other,
    Lenex,
    Meets,
    Meet,
    AgeDate,
    Sessions,
    Session,
    Events,
    Event,
    SwimStyle,
    Clubs,
    Club,
    Athletes,
    Athlete,
    AthleteResults,
    AthleteResult,
    Relays,
    Relay,
    RelayResults,
    RelayResult,
};

// The tag an element of this name has inside an element of the parent's tag.
Tag childTag(Tag parent, QStringView name)
{
    // An Other parent gives Other for every child, so a whole subtree out of its LENEX place is
    // passed over. For example, ATHLETE elements inside a record list never become Tag::Athlete.
    switch (parent) {
    case Tag::Lenex:
        return name == "MEETS"_L1 ? Tag::Meets : Tag::Other;
    case Tag::Meets:
        return name == "MEET"_L1 ? Tag::Meet : Tag::Other;
    case Tag::Meet:
        if (name == "AGEDATE"_L1)
            return Tag::AgeDate;
        if (name == "SESSIONS"_L1)
            return Tag::Sessions;
        return name == "CLUBS"_L1 ? Tag::Clubs : Tag::Other;
    case Tag::Sessions:
        return name == "SESSION"_L1 ? Tag::Session : Tag::Other;
    case Tag::Session:
        return name == "EVENTS"_L1 ? Tag::Events : Tag::Other;
    case Tag::Events:
        return name == "EVENT"_L1 ? Tag::Event : Tag::Other;
    case Tag::Event:
        return name == "SWIMSTYLE"_L1 ? Tag::SwimStyle : Tag::Other;
    case Tag::Clubs:
        return name == "CLUB"_L1 ? Tag::Club : Tag::Other;
    case Tag::Club:
        if (name == "ATHLETES"_L1)
            return Tag::Athletes;
        return name == "RELAYS"_L1 ? Tag::Relays : Tag::Other;
    case Tag::Athletes:
        return name == "ATHLETE"_L1 ? Tag::Athlete : Tag::Other;
    // RESULTS and RESULT take their tag from their parent, so an athlete's results and a relay's
    // results reach different visitor calls.
    case Tag::Athlete:
        return name == "RESULTS"_L1 ? Tag::AthleteResults : Tag::Other;
    case Tag::AthleteResults:
        return name == "RESULT"_L1 ? Tag::AthleteResult : Tag::Other;
    case Tag::Relays:
        return name == "RELAY"_L1 ? Tag::Relay : Tag::Other;
    case Tag::Relay:
        return name == "RESULTS"_L1 ? Tag::RelayResults : Tag::Other;
    case Tag::RelayResults:
        return name == "RESULT"_L1 ? Tag::RelayResult : Tag::Other;
    default:
        return Tag::Other;
    }
}

// The state of one pass, built for a single read and used through run() once.
class LenexXmlPass
{
public:
    LenexXmlPass(QXmlStreamReader &xml, TTokenLimitedDevice &source, QIODevice &sourceDevice, ILenexVisitor &visitor)
        : m_xml(xml)
        , m_source(source)
        , m_sourceDevice(sourceDevice)
        , m_visitor(visitor)
    {
    }

    bool run(TLenexError *error, const TLenexLimits &limits);

private:
    // The attributes of the element just started.
    QString text(QLatin1StringView attribute) const { return m_attributes.value(attribute).toString(); }
    QStringView view(QLatin1StringView attribute) const { return m_attributes.value(attribute); }

    void startElement();
    void endElement();
    void startMeet();
    void startSession();
    void startEvent();
    void readSwimStyle();
    TLenexResult readResult() const;
    // The meet goes to the visitor once its AGEDATE (written at its head) has been read, before its
    // sessions and clubs.
    void announceMeet();

    QXmlStreamReader &m_xml;
    TTokenLimitedDevice &m_source;
    QIODevice &m_sourceDevice;
    ILenexVisitor &m_visitor;
    // One entry per open element, from the LENEX root down; elements the reader does not know are
    // pushed as Other so the stack stays in step with the end tags.
    std::vector<Tag> m_open;
    // Copied only for known tags; while an Other element is open it still holds the last known
    // element's attributes, which no handler reads then.
    QXmlStreamAttributes m_attributes;
    bool m_sawRoot = false;
    TLenexMeet m_meet;
    // Reset by each MEET, so every meet is announced exactly once.
    bool m_meetAnnounced = false;
    // Sessions started in the current meet, reset by each MEET; it gives both the index passed to
    // session() and an event's sessionIndex.
    int m_sessionCount = 0;
    TLenexEvent m_event;
};

bool LenexXmlPass::run(TLenexError *error, const TLenexLimits &limits)
{
    // An error raised here makes atEnd() true, so every refusal below also ends the loop.
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        // Invalid is the token of a fault, not a piece of the document, so only real tokens are
        // marked on the limited device.
        if (token != QXmlStreamReader::Invalid)
            m_source.markToken();
        switch (token) {
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::DTD:
            // Refusing any declared entity leaves nothing in the document type to expand.
            if (!m_xml.entityDeclarations().isEmpty())
                m_xml.raiseError(QStringLiteral("the file declares entities; a LENEX file declares none"));
            break;
        case QXmlStreamReader::EntityReference:
            m_xml.raiseError(QStringLiteral("the entity '%1' is not expanded").arg(m_xml.name()));
            break;
        default:
            break;
        }
    }
    // Without this, a document with no element at all would pass as an empty but valid read.
    if (!m_xml.hasError() && !m_sawRoot)
        m_xml.raiseError(QStringLiteral("the file holds no XML element"));
    if (!m_xml.hasError())
        return true;
    if (!error)
        return false;
    // The underlying device's own message is taken from m_sourceDevice, not from the wrapper.
    if (m_source.SourceFailed()) {
        // A fault of the file, not of its XML.
        *error = {m_sourceDevice.errorString(), 0, 0};
        return false;
    }
    // Once the token limit was exceeded, the limit is named instead of whatever error the reader
    // raised next.
    error->message = m_source.Exceeded()
                         ? QStringLiteral("a tag or text is longer than the %1 bytes a result file may hold in one piece")
                               .arg(limits.maxTokenBytes)
                         : m_xml.errorString();
    error->line = m_xml.lineNumber();
    // The reader counts the characters of the line it has read: the column of the last one.
    error->column = qMax<qint64>(1, m_xml.columnNumber());
    return false;
}

void LenexXmlPass::startElement()
{
    // The first start element is the root; its attributes are not read.
    if (!m_sawRoot) {
        m_sawRoot = true;
        if (m_xml.name() != "LENEX"_L1) {
            m_xml.raiseError(QStringLiteral("not a LENEX file: the root element is <%1>").arg(m_xml.name()));
            return;
        }
        m_open.push_back(Tag::Lenex);
        return;
    }
    // m_open is never empty here: a root other than LENEX raises an error and ends the pass, so
    // every later start has LENEX below it.
    const Tag tag = childTag(m_open.back(), m_xml.name());
    m_open.push_back(tag);
    if (tag != Tag::Other)
        m_attributes = m_xml.attributes();
    switch (tag) {
    case Tag::Meet:
        startMeet();
        break;
    case Tag::AgeDate:
        // An AGEDATE that comes after SESSIONS or CLUBS is ignored, because the meet has already
        // gone to the visitor.
        if (!m_meetAnnounced)
            m_meet.ageDate = {LenexDate(view("value"_L1)), text("type"_L1)};
        break;
    case Tag::Sessions:
    case Tag::Clubs:
        // SESSIONS or CLUBS is the first sign that the meet's head is over, whichever of the two
        // comes first.
        announceMeet();
        break;
    case Tag::Session:
        startSession();
        break;
    case Tag::Event:
        startEvent();
        break;
    case Tag::SwimStyle:
        readSwimStyle();
        break;
    case Tag::Club:
        m_visitor.club({text("name"_L1), text("code"_L1), text("nation"_L1)});
        break;
    case Tag::Athlete:
        m_visitor.athlete({text("athleteid"_L1), text("lastname"_L1), text("firstname"_L1), text("gender"_L1),
                           LenexDate(view("birthdate"_L1))});
        break;
    case Tag::AthleteResult:
        m_visitor.athleteResult(readResult());
        break;
    case Tag::Relay:
        m_visitor.relay({text("number"_L1), text("name"_L1), text("gender"_L1)});
        break;
    case Tag::RelayResult:
        m_visitor.relayResult(readResult());
        break;
    default:
        break;
    }
}

void LenexXmlPass::endElement()
{
    if (m_open.empty())
        return;
    const Tag tag = m_open.back();
    m_open.pop_back();
    // Sent only at the end so that the SWIMSTYLE child has filled in distance and stroke.
    if (tag == Tag::Event) {
        m_visitor.event(m_event);
    } else if (tag == Tag::Meet) {
        // A meet with neither sessions nor clubs is announced here, so meetStarted always comes
        // before meetFinished.
        announceMeet();
        m_visitor.meetFinished();
    }
}

void LenexXmlPass::startMeet()
{
    // The age date starts out empty, and stays empty when the meet has no AGEDATE.
    m_meet = {text("name"_L1), text("city"_L1), text("nation"_L1), text("course"_L1), {}};
    m_meetAnnounced = false;
    m_sessionCount = 0;
}

void LenexXmlPass::announceMeet()
{
    if (m_meetAnnounced)
        return;
    m_meetAnnounced = true;
    m_visitor.meetStarted(m_meet);
}

void LenexXmlPass::startSession()
{
    // Post-increment: the first session gets index 0 and leaves the count at 1.
    m_visitor.session(m_sessionCount++, {text("number"_L1), text("name"_L1), LenexDate(view("date"_L1)),
                                         text("course"_L1)});
}

void LenexXmlPass::startEvent()
{
    // Resetting first means an event without SWIMSTYLE keeps distance 0 and relayCount 1, not the
    // previous event's values.
    m_event = TLenexEvent();
    m_event.eventId = text("eventid"_L1);
    m_event.number = text("number"_L1);
    m_event.gender = text("gender"_L1);
    m_event.round = text("round"_L1);
    // EVENT is only recognised inside a SESSION, so the count is at least 1; in the third session
    // it is 3, which gives sessionIndex 2.
    m_event.sessionIndex = m_sessionCount - 1;
}

void LenexXmlPass::readSwimStyle()
{
    // A missing relaycount reads as 1 swimmer, so an individual event needs no attribute.
    m_event.distance = LenexNumber(view("distance"_L1)).value_or(0);
    m_event.relayCount = LenexNumber(view("relaycount"_L1)).value_or(1);
    m_event.stroke = text("stroke"_L1);
    m_event.styleName = text("name"_L1);
}

TLenexResult LenexXmlPass::readResult() const
{
    TLenexResult result;
    result.resultId = text("resultid"_L1);
    result.eventId = text("eventid"_L1);
    result.swimTimeText = text("swimtime"_L1);
    // The parsed time is taken from the text as written, which is kept alongside it.
    result.swimTime = LenexSwimTime(result.swimTimeText);
    result.status = text("status"_L1);
    // Left empty when the points are missing or are not a whole number.
    result.filePoints = LenexNumber(view("points"_L1));
    return result;
}

void configure(QXmlStreamReader &xml, const TLenexLimits &limits)
{
    xml.setNamespaceProcessing(false);
    // Bounds the expansion of any entity the reader still expands, besides the refusals in run().
    xml.setEntityExpansionLimit(limits.entityExpansionLimit);
}

} // namespace

bool ReadLenexXml(QIODevice &device, ILenexVisitor &visitor, TLenexError *error, const TLenexLimits &limits)
{
    // The XML reader reads through the limited wrapper; the bare device is kept only for its error
    // string.
    TTokenLimitedDevice source(device, limits.maxTokenBytes);
    QXmlStreamReader xml(&source);
    configure(xml, limits);
    return LenexXmlPass(xml, source, device, visitor).run(error, limits);
}

bool ReadLenexXml(const QByteArray &bytes, ILenexVisitor &visitor, TLenexError *error, const TLenexLimits &limits)
{
    // Through a device the reader decodes the text block by block, rather than all of it at once.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadLenexXml(buffer, visitor, error, limits);
}
