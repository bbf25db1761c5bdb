// The table of outputs the print dialog and "mirevo print" read: each kind runs the report to its output,
// and a file takes the extension of its kind.
#include "qstringprint.h"
#include "recordingprintjob.h"
#include "reportfixture.h"
#include "testprintout.h"

#include "base/assertion.h"
#include "report/outputkinds.h"
#include "report/trvreport.h"
#include "settings/trvinifile.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class OutputKindsTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_printout.lines = 3;
        m_printout.attach(m_report);
        m_report.SetPrintJob(&m_job);
    }

    TRecordingPrintJob m_job;
    TTrvReport m_report;
    TestPrintout m_printout;
};

TEST_F(OutputKindsTest, EveryKindRunsTheReportToItsOutput)
{
    TTrvSilentStatus status;
    for (const TReportOutputKind &kind : ReportOutputKinds()) {
        SCOPED_TRACE(kind.Key.toStdString());
        const QString target = kind.WritesFile() ? path(QStringLiteral("out") + kind.Extension) : QString();
        m_job = TRecordingPrintJob();
        m_report.PreviewPages().Clear();
        kind.Run(m_report, target, 2, status);
        if (kind.WritesFile()) {
            EXPECT_GT(QFileInfo(target).size(), 0);
            EXPECT_EQ(kind.ValueName, QStringLiteral("FILE"));
        }
        EXPECT_EQ(m_job.ended, kind.Key == QLatin1String("printer") ? 1 : 0);
        EXPECT_EQ(m_report.PreviewPages().Count(), kind.Key == QLatin1String("preview") ? 1 : 0);
        // The command line offers the outputs it can name a target for; copies go with the printer only.
        EXPECT_EQ(kind.ValueName.isEmpty(), kind.Key == QLatin1String("preview"));
        EXPECT_EQ(kind.TakesCopies, kind.Key == QLatin1String("printer"));
    }
    EXPECT_EQ(m_report.Copies(), 2) << "the printer's run takes the copies";
    EXPECT_EQ(ReportOutputKind(QStringLiteral("pdf")).SettingsKey, QStringLiteral("PdfFile"));
    EXPECT_THROW(ReportOutputKind(QStringLiteral("svg")), EBSAssertion);
}

// A PDF file always ends in .pdf; an HTML page in the extension kept in the settings file, .htm when none
// or a blank one is kept.
TEST_F(OutputKindsTest, FilesTakeTheExtensionOfTheirKind)
{
    struct Case {
        const char *key;
        const char *kept; // "HtmlExtension"; nullptr: none
        const char *extension;
    };
    const Case cases[] = {
        {"pdf", nullptr, ".pdf"},   {"pdf", ".html", ".pdf"},  {"html", nullptr, ".htm"},
        {"html", ".html", ".html"}, {"html", " .xhtml ", ".xhtml"}, {"html", "  ", ".htm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.kept ? c.kept : "(none)"));
        SettingsFile().DeleteKey(QStringLiteral("Printer"), QStringLiteral("HtmlExtension"));
        if (c.kept)
            SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("HtmlExtension"), QString::fromUtf8(c.kept));
        EXPECT_EQ(ReportOutputKind(QString::fromUtf8(c.key)).FileExtension(), QString::fromUtf8(c.extension));
    }
}

} // namespace
