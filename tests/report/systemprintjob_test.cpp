// Printer runs on the system's printer services, printing to a PDF file so the pages can be read back.
#include "qstringprint.h"
#include "reportfixture.h"
#include "testprintout.h"

#include "report/trvprinter.h"
#include "report/trvreport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString pdfText(const QString &file)
{
    // pdftotext -layout writes the text to standard output ("-"), keeping columns apart and
    // separating pages with form feeds; any failure or more than 30 s gives an empty string.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QProcess process;
    process.start(program, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class CancelAfterFirstPass : public TTrvSilentStatus
{
public:
    // The first query answers false and every later one true, so the run stops at its second
    // check.
    bool Cancelled() override { return ++m_queries > 1; }

private:
    int m_queries = 0;
};

class SystemPrintJobTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // Without pdftotext the pages cannot be read back, so the test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        m_printer.SetOutputFileName(path(QStringLiteral("printed.pdf")));
        m_report.SetPrintJob(&m_printer);
        m_printout.attach(m_report);
        m_printout.headLeft = {QStringLiteral("Club results")};
        // Seventy lines take two pages per copy, as the page count below expects.
        m_printout.lines = 70;
    }

    TTrvPrinter m_printer;
    TTrvReport m_report;
    TestPrintout m_printout;
};

TEST_F(SystemPrintJobTest, APrinterRunPrintsEveryPageWithItsHeadAndCells)
{
    m_report.SetCopies(2);
    TTrvSilentStatus status;
    m_report.PrintToPrinter(status);

    // A printer that makes copies itself gets one pass; without one, the report makes two.
    const int passes = m_printer.CanCopy() ? 1 : 2;
    // OneExemplar is raised once per pass, so its count is the number of passes.
    EXPECT_EQ(int(m_printout.named(QStringLiteral("OneExemplar")).size()), passes);
    const QStringList pages = pdfText(m_printer.OutputFileName()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2 * passes);
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pages.at(p).contains(QStringLiteral("Club results")));
        // Page numbers restart with each copy: index 3 is the fourth page of the file and must
        // show Page 2.
        EXPECT_TRUE(pages.at(p).contains(QRegularExpression(QStringLiteral("Page %1\\s").arg(p % 2 + 1))));
    }
    EXPECT_TRUE(pages.at(0).contains(QRegularExpression(QStringLiteral("Line 1\\s+1\\n"))));
    EXPECT_TRUE(pages.at(1).contains(QRegularExpression(QStringLiteral("Line 70\\s+70\\n"))));
    EXPECT_FALSE(m_printer.Printing());
}

TEST_F(SystemPrintJobTest, ACancelledPrinterRunPrintsNothing)
{
    m_report.SetCopies(2);
    CancelAfterFirstPass status;
    m_report.PrintToPrinter(status);

    EXPECT_FALSE(m_printer.Printing());
    // A cancelled run leaves no output file at all.
    EXPECT_FALSE(QFile::exists(m_printer.OutputFileName()));
}

TEST_F(SystemPrintJobTest, WithoutAnyPrintJobAPrinterRunFailsWithAMessage)
{
    TTrvReport report;
    TTrvSilentStatus status;
    try {
        report.PrintToPrinter(status);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        // A report with no print job set fails with this message.
        EXPECT_STREQ(e.what(), "No printer installed !");
    }
}

} // namespace
