// What every output of a report keeps, as one table of output and event: the resulting file or print job,
// whether the error reaches the caller, and how many exemplar passes were composed. A new output passes
// this table; the last one here is an output of the test's own, added without any change to the report.
#include "../fulldisk.h"
#include "qstringprint.h"
#include "recordingprintjob.h"
#include "reportfixture.h"
#include "testprintout.h"

#include "base/wholefile.h"
#include "report/recordingsurface.h"
#include "report/reportoutput.h"
#include "report/trvreport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// An output kind of the test's own: every sheet recorded on a surface of its own, and the calls of all
// sheets written to one text file when the run ends. It composes every copy, as a printer without copies
// of its own does.
class TRecordingOutput : public TPagedOutput
{
public:
    explicit TRecordingOutput(const QString &fileName) : m_fileName(fileName) {}

    QString StatusText() const override { return QStringLiteral("Recording ") + QFileInfo(m_fileName).fileName(); }
    bool ComposesEachCopy() const override { return true; }
    TDrawingSurface &BeginSheet(const TTrvDocument &) override
    {
        m_sheets.push_back(std::make_unique<TRecordingSurface>(300, 300));
        return *m_sheets.back();
    }
    void Finish(TTrvReport &, bool cancelled) override
    {
        if (cancelled)
            return;
        QByteArray log;
        for (size_t i = 0; i < m_sheets.size(); ++i)
            log += QStringLiteral("Sheet %1\n").arg(i + 1).toUtf8() + m_sheets[i]->Log().toUtf8();
        QString reason;
        if (!BSWriteFileWhole(m_fileName, log, &reason))
            throw std::runtime_error(reason.toStdString());
    }
    void Abort() noexcept override { m_sheets.clear(); }

private:
    QString m_fileName;
    std::vector<std::unique_ptr<TRecordingSurface>> m_sheets;
};

// A printer whose queue may refuse the finished job, as a CUPS queue that does not answer.
class TRefusingPrintJob : public TRecordingPrintJob
{
public:
    bool refuses = false;
    void EndDoc() override
    {
        if (refuses)
            throw std::runtime_error("the printer's queue did not take the job");
        TRecordingPrintJob::EndDoc();
    }
};

// A status that reports the cancel from its second query on: the first pass runs, and the cancel is
// noticed when the composition ends.
class CancelAfterFirstPass : public TTrvSilentStatus
{
public:
    bool Cancelled() override { return ++m_queries > 1; }

private:
    int m_queries = 0;
};

enum class Event { Done, Cancelled, HandlerThrows, SaveFails, TwoCopies };

const char *eventName(Event event)
{
    switch (event) {
    case Event::Done: return "done";
    case Event::Cancelled: return "cancelled";
    case Event::HandlerThrows: return "a handler throws";
    case Event::SaveFails: return "saving fails";
    case Event::TwoCopies: return "two copies";
    }
    return "";
}

// What the outputs leave behind.
const QString kNewFile = QStringLiteral("new file");
const QString kOldFile = QStringLiteral("old file");
const QString kPrinted = QStringLiteral("printed, 1 copy");
const QString kPrintedTwice = QStringLiteral("printed, 2 copies");
const QString kNothingPrinted = QStringLiteral("nothing printed");
const QString kPages = QStringLiteral("pages kept");

const QByteArray kOldContents = "the file of an earlier run";

class OutputContractTest : public ReportFixture
{
protected:
    // One output of the table: how it is run, whether saving its result can fail on a full disk (else its
    // queue refuses the job), and what it left.
    struct Output {
        QString name;
        std::function<void(OutputContractTest &, ITrvReportStatus &)> run;
        bool savesFile = false;
        std::function<QString(OutputContractTest &)> result;
    };

    void SetUp() override
    {
        ReportFixture::SetUp();
        m_printout.lines = 80;
        m_printout.attach(m_report);
        m_report.SetPrintJob(&m_job);
        m_report.SetPdfFileName(path(QStringLiteral("report.pdf")));
        m_report.SetHtmlFileName(path(QStringLiteral("report.htm")));
    }

    QString target() const { return path(QStringLiteral("report.out")); }

    // A target file: new, the old one, or none.
    static QString fileState(const QString &file)
    {
        if (!QFileInfo::exists(file))
            return QStringLiteral("no file");
        const QByteArray bytes = readBytes(file);
        return bytes == kOldContents ? kOldFile : bytes.isEmpty() ? QStringLiteral("empty file") : kNewFile;
    }

    static const std::vector<Output> &outputs()
    {
        static const std::vector<Output> list = {
            {QStringLiteral("printer"), [](OutputContractTest &t, ITrvReportStatus &s) { t.m_report.PrintToPrinter(s); },
             false, [](OutputContractTest &t) { return t.printerState(); }},
            {QStringLiteral("printer making copies"),
             [](OutputContractTest &t, ITrvReportStatus &s) {
                 t.m_job.canCopy = true;
                 t.m_report.PrintToPrinter(s);
             },
             false, [](OutputContractTest &t) { return t.printerState(); }},
            {QStringLiteral("PDF"), [](OutputContractTest &t, ITrvReportStatus &s) { t.m_report.PrintToPdf(s); }, true,
             [](OutputContractTest &t) { return fileState(t.m_report.PdfFileName()); }},
            {QStringLiteral("HTML"), [](OutputContractTest &t, ITrvReportStatus &s) { t.m_report.PrintToHtml(s); }, true,
             [](OutputContractTest &t) { return fileState(t.m_report.HtmlFileName()); }},
            {QStringLiteral("preview"), [](OutputContractTest &t, ITrvReportStatus &s) { t.m_report.PrintToPreview(s); },
             false, [](OutputContractTest &t) { return t.m_report.PreviewPages().IsEmpty() ? QStringLiteral("no pages") : kPages; }},
            {QStringLiteral("recording"),
             [](OutputContractTest &t, ITrvReportStatus &s) {
                 TRecordingOutput output(t.target());
                 t.m_report.Run(output, s);
             },
             true, [](OutputContractTest &t) { return fileState(t.target()); }},
        };
        return list;
    }

    QString printerState() const
    {
        if (m_job.ended != 1 || m_job.aborted != 0)
            return kNothingPrinted;
        return m_job.copies == 2 ? kPrintedTwice : kPrinted;
    }

    const Output &output(const QString &name) const
    {
        for (const Output &o : outputs())
            if (o.name == name)
                return o;
        throw std::logic_error("no such output");
    }

    TTrvReport m_report;
    TestPrintout m_printout;
    TRefusingPrintJob m_job;
};

TEST_F(OutputContractTest, EveryOutputKeepsTheRulesOfARun)
{
    struct Case {
        const char *output;
        Event event;
        QString result;
        bool error;   // the error reaches the caller
        int passes;   // exemplar passes composed
    };
    const Case cases[] = {
        {"printer", Event::Done, kPrinted, false, 1},
        {"printer", Event::Cancelled, kNothingPrinted, false, 1},
        {"printer", Event::HandlerThrows, kNothingPrinted, true, 1},
        {"printer", Event::SaveFails, kNothingPrinted, true, 1},
        {"printer", Event::TwoCopies, kPrinted, false, 2},
        {"printer making copies", Event::Done, kPrinted, false, 1},
        {"printer making copies", Event::Cancelled, kNothingPrinted, false, 1},
        {"printer making copies", Event::HandlerThrows, kNothingPrinted, true, 1},
        {"printer making copies", Event::SaveFails, kNothingPrinted, true, 1},
        {"printer making copies", Event::TwoCopies, kPrintedTwice, false, 1},
        {"PDF", Event::Done, kNewFile, false, 1},
        {"PDF", Event::Cancelled, kOldFile, false, 1},
        {"PDF", Event::HandlerThrows, kOldFile, true, 1},
        {"PDF", Event::SaveFails, kOldFile, true, 1},
        {"PDF", Event::TwoCopies, kNewFile, false, 1},
        // The HTML page keeps what was composed when the run is cancelled.
        {"HTML", Event::Done, kNewFile, false, 1},
        {"HTML", Event::Cancelled, kNewFile, false, 1},
        {"HTML", Event::HandlerThrows, kOldFile, true, 1},
        {"HTML", Event::SaveFails, kOldFile, true, 1},
        {"HTML", Event::TwoCopies, kNewFile, false, 1},
        // The preview keeps the pages composed; the print dialog shows them only after a run that ended.
        {"preview", Event::Done, kPages, false, 1},
        {"preview", Event::Cancelled, kPages, false, 1},
        {"preview", Event::HandlerThrows, kPages, true, 1},
        {"preview", Event::TwoCopies, kPages, false, 1},
        {"recording", Event::Done, kNewFile, false, 1},
        {"recording", Event::Cancelled, kOldFile, false, 1},
        {"recording", Event::HandlerThrows, kOldFile, true, 1},
        {"recording", Event::SaveFails, kOldFile, true, 1},
        {"recording", Event::TwoCopies, kNewFile, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(c.output), QString::fromLatin1(eventName(c.event))).toStdString());
        const Output &out = output(QString::fromLatin1(c.output));
        // A fresh start: the earlier run's file in every target, a new printer, no pages.
        for (const QString &file : {m_report.PdfFileName(), m_report.HtmlFileName(), target()})
            writeBytes(file, kOldContents);
        m_job = TRefusingPrintJob();
        m_report.PreviewPages().Clear();
        m_printout.events.clear();
        m_report.SetCopies(c.event == Event::TwoCopies ? 2 : 1);
        m_report.OnEndPage = nullptr;
        const TReportEvent oneExemplar = m_report.OnOneExemplar;
        if (c.event == Event::HandlerThrows) {
            m_report.OnOneExemplar = [oneExemplar](TTrvReport &r) {
                oneExemplar(r);
                throw std::runtime_error("the handler failed");
            };
        }

        TTrvSilentStatus done;
        CancelAfterFirstPass cancelling;
        ITrvReportStatus &status = c.event == Event::Cancelled ? static_cast<ITrvReportStatus &>(cancelling) : done;
        bool error = false;
        auto run = [&] {
            try {
                out.run(*this, status);
            } catch (const std::exception &) {
                error = true;
            }
        };
        if (c.event == Event::SaveFails && out.savesFile) {
            WithFullDisk(256, run);
        } else {
            m_job.refuses = c.event == Event::SaveFails;
            run();
        }
        m_report.OnOneExemplar = oneExemplar;

        EXPECT_EQ(out.result(*this), c.result);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(m_printout.named(QStringLiteral("OneExemplar")).size(), size_t(c.passes));
        EXPECT_FALSE(m_job.Printing()) << "no job is left running";
        EXPECT_FALSE(m_report.PageOpen());
    }
}

// The output of the test's own gets its pages composed like the printer's: the same sheets, heads and cells.
TEST_F(OutputContractTest, AnOutputOfItsOwnGetsThePagesThePrinterGets)
{
    m_printout.lines = 120;
    m_printout.headLeft = {QStringLiteral("Club results")};
    TTrvSilentStatus status;
    m_report.PrintToPrinter(status);
    TRecordingOutput output(target());
    m_report.Run(output, status);

    const QString log = QString::fromUtf8(readBytes(target()));
    ASSERT_EQ(m_job.sheetCount(), 3);
    EXPECT_EQ(log.count(QStringLiteral("Sheet ")), 3);
    for (const QString &text : {QStringLiteral("'Club results'"), QStringLiteral("'Page 3'"), QStringLiteral("'Line 120'")})
        EXPECT_TRUE(log.contains(text)) << text.toStdString();
}

} // namespace
