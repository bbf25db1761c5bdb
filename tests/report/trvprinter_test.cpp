/*
 * Tests TTrvPrinter, which lists the CUPS printers and runs print jobs through BeginDoc, Canvas,
 * NewPage and EndDoc or Abort. A job writes a PDF either to a chosen output file or to the print
 * queue through lp. Jobs with an output file are checked by reading the PDF back with pdfInfo and
 * pdfText. Jobs for a queue run with StandInLp first on PATH, so the arguments and file lp
 * received can be read. Write failures are produced by printing in a child process under a
 * file-size limit, where a write past the limit fails with EFBIG. After Abort, job calls throw
 * ETrvPrinterError, and a second BeginDoc during a job is refused.
 */
#include "report/trvprinter.h"

#include "report/document.h"
#include "report/papertable.h"

#include "../filesizelimit.h"
#include "../testfile.h"
#include "pdftools.h"
#include "qstringprint.h"
#include "reportfixture.h"
#include "standinlp.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// The printers as CUPS's own client lists them; empty when the scheduler is not running.
QStringList cupsDestinations()
{
    QProcess lpstat;
    // lpstat -e prints one destination name per line; a start failure, a nonzero exit or 20 s
    // without an end gives an empty list.
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!lpstat.waitForFinished(20000) || lpstat.exitCode() != 0)
        return {};
    QStringList names = QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Names are trimmed so stray spaces do not break the comparison with TTrvPrinter's list.
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

// A job of some pages of text, so its PDF is larger than the file-size limits below.
void printPages(TTrvPrinter &printer, int pages)
{
    printer.BeginDoc();
    for (int page = 1; page <= pages; ++page) {
        // NewPage comes only between pages, so a job of n pages has exactly n pages.
        if (page > 1)
            printer.NewPage();
        TDrawingSurface &canvas = printer.Canvas();
        canvas.SetFontName(QStringLiteral("DejaVu Sans"));
        canvas.SetFontSize(10);
        // Sixty lines from y 200 in steps of 180 reach y 10820 on each page.
        for (int line = 0; line < 60; ++line)
            canvas.TextOut(100, 200 + 180 * line, QStringLiteral("Page %1, line %2: 1:02.34 1:05.67").arg(page).arg(line));
    }
    printer.EndDoc();
}

// Prints the pages in a child process where no file may grow beyond limit; answers "printed" or the
// message of the printer error.
ChildAnswer printLimited(TTrvPrinter &printer, int pages, rlim_t limit)
{
    // Printing in the child keeps the limit away from the test process. The child reports the
    // printer error's message as text, so the parent can compare it.
    return RunWithFileSizeLimit(limit, [&printer, pages] {
        try {
            printPages(printer, pages);
            return QByteArray("printed");
        } catch (const ETrvPrinterError &error) {
            return error.message().toUtf8();
        }
    });
}

// strerror's text for EFBIG, the error a write past the file-size limit gets; the printer's
// messages end with it.
const std::string kTooLarge = std::strerror(EFBIG);

using PrinterTest = ReportFixture;

TEST_F(PrinterTest, PrintersAreThoseOfCups)
{
    TTrvPrinter printer;
    QStringList ours = printer.Printers();
    QStringList cups = cupsDestinations();
    // Both lists are sorted, as they need not share an order.
    ours.sort();
    cups.sort();
    EXPECT_EQ(ours, cups);
    if (ours.isEmpty()) {
        EXPECT_EQ(printer.PrinterIndex(), -1);
        EXPECT_TRUE(printer.DeviceName().isEmpty());
        return;
    }
    for (int i = 0; i < printer.Printers().size(); ++i) {
        printer.SetPrinterIndex(i);
        EXPECT_EQ(printer.PrinterIndex(), i);
        EXPECT_EQ(printer.DeviceName(), printer.Printers().at(i));
        const qint32 code = printer.DefaultPaperCode(printer.DeviceName());
        // A printer either has no default paper (-1) or one the paper table knows; index 0 is what
        // an undefined paper gets, as shown below.
        EXPECT_TRUE(code == -1 || PaperIndexOfCode(code) > 0) << code;
    }
}

TEST_F(PrinterTest, NoPrinterInstalledIsAWorkingState)
{
    TTrvPrinter printer;
    if (!printer.Printers().isEmpty())
        GTEST_SKIP() << "this machine has printers installed";
    EXPECT_EQ(printer.PrinterIndex(), -1);
    // Without printers any index is refused, and the index stays -1.
    printer.SetPrinterIndex(3);
    EXPECT_EQ(printer.PrinterIndex(), -1);
    EXPECT_TRUE(printer.DeviceName().isEmpty());
    EXPECT_FALSE(printer.CanCopy());
    EXPECT_EQ(printer.DefaultPaperCode(QString()), -1);
    EXPECT_EQ(printer.DefaultPaperCode(QStringLiteral("NoSuchPrinter")), -1);
    EXPECT_FALSE(printer.Printing());
    try {
        printer.BeginDoc();
        FAIL() << "a job began without a printer";
    } catch (const ETrvPrinterError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("No printer is installed."));
    }
    EXPECT_FALSE(printer.Printing());

    // A document measures its pages as A4 and says the paper is undefined.
    TTrvDocument doc;
    doc.ReadPrinter(&printer);
    EXPECT_TRUE(doc.PrinterName.isEmpty());
    EXPECT_EQ(doc.PaperIndex, 0);
    // 2970 is the A4 height of 297 mm in tenths of a millimetre.
    EXPECT_EQ(doc.PageHeight(), 2970);
    EXPECT_EQ(doc.Describe(), QStringLiteral("? - Portrait,  undefined"));
}

TEST_F(PrinterTest, JobPagesReachTheOutputFile)
{
    const QString file = path(QStringLiteral("job.pdf"));
    TTrvPrinter printer;
    printer.SetOutputFileName(file);
    printer.SetTitle(QStringLiteral("Mirevo - Points table"));
    printer.SetLandscape(true);
    printer.BeginDoc();
    ASSERT_TRUE(printer.Printing());
    TDrawingSurface &canvas = printer.Canvas();
    // At 1200 dots per inch, 5 mm is 5 / 25.4 × 1200 ≈ 236 dots, the offsets checked below.
    EXPECT_EQ(canvas.DotsPerInchX(), 1200);
    // A printable area about 5 mm from the paper's corner at 1200 dots per inch (Qt keeps margins in
    // whole points).
    EXPECT_NEAR(canvas.PhysicalOffsetX(), 236, 5);
    EXPECT_NEAR(canvas.PhysicalOffsetY(), 236, 5);
    canvas.SetFontName(QStringLiteral("DejaVu Sans"));
    canvas.SetFontSize(12);
    canvas.TextOut(100, 100, QStringLiteral("Erste Seite Zürich"));
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.Canvas().TextOut(100, 100, QStringLiteral("Second page"));
    EXPECT_FALSE(QFileInfo::exists(file)); // nothing before the job is complete
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    const QString info = pdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info;
    // Landscape A4 is about 842 by 595 points; the pattern allows 841 or 842 for rounding.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Mirevo - Points table\\n")))) << info;
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Erste Seite Zürich"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Second page"))) << text;
}

TEST_F(PrinterTest, AbortedJobLeavesNothing)
{
    const QString file = path(QStringLiteral("aborted.pdf"));
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier job");
    }
    TTrvPrinter printer;
    printer.SetOutputFileName(file);
    printer.BeginDoc();
    printer.Canvas().TextOut(10, 10, QStringLiteral("never printed"));
    printer.NewPage();
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Abort does not touch the earlier job's file, and the printer is no longer in a job, so
    // further job calls throw.
    EXPECT_EQ(kept.readAll(), QByteArray("earlier job"));
    EXPECT_THROW(printer.Canvas(), ETrvPrinterError);
    EXPECT_THROW(printer.NewPage(), ETrvPrinterError);
    EXPECT_THROW(printer.EndDoc(), ETrvPrinterError);
}

TEST_F(PrinterTest, AnOutputFileThatCannotBeWrittenWholeIsAFailureAndTheOldFileStays)
{
    const QString file = path(QStringLiteral("kept.pdf"));
    WriteTestFile(file, "earlier job");
    TTrvPrinter printer;
    printer.SetOutputFileName(file);
    // The job is twenty pages against a limit of 16384 bytes; the second run below proves the
    // whole job would exceed it.
    const ChildAnswer answer = printLimited(printer, 20, 16384);
    ASSERT_TRUE(answer.finished);
    EXPECT_EQ(answer.text.toStdString(),
              "The print file " + file.toStdString() + " could not be written: " + kTooLarge);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The failed job leaves the earlier file byte for byte, so the file is replaced only by a
    // whole job.
    EXPECT_EQ(kept.readAll().toStdString(), "earlier job");

    // The same job without the limit is larger than it.
    printPages(printer, 20);
    EXPECT_GT(QFileInfo(file).size(), 16384);
}

// Jobs for an installed printer go to a stand-in "lp", so nothing is printed.
TEST_F(PrinterTest, AJobReachesTheQueueOnlyWholeAndInTime)
{
    TTrvPrinter printer;
    // Falls back to the first installed printer when no default is chosen.
    if (printer.DeviceName().isEmpty() && !printer.Printers().isEmpty())
        printer.SetPrinterIndex(0);
    if (printer.DeviceName().isEmpty())
        GTEST_SKIP() << "no printer is installed on this machine";
    printer.SetTitle(QStringLiteral("Mirevo - Points table"));
    {
        SCOPED_TRACE("a spool file that cannot be written whole");
        StandInLp lp;
        const ChildAnswer answer = printLimited(printer, 20, 16384);
        ASSERT_TRUE(answer.finished);
        // For a queue the message names no file, and lp is never started with a partial job.
        EXPECT_EQ(answer.text.toStdString(), "The print file could not be written: " + kTooLarge);
        EXPECT_FALSE(lp.ran());
    }
    {
        SCOPED_TRACE("lp that does not answer in time");
        StandInLp lp("exec sleep 30");
        // MIREVO_LP_WAIT shortens the wait for lp to 1 s, as the message shows; lp here sleeps 30
        // s, so the wait runs out.
        qputenv("MIREVO_LP_WAIT", "1");
        try {
            printPages(printer, 1);
            ADD_FAILURE() << "a job that lp did not take counts as printed";
        } catch (const ETrvPrinterError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("The print system did not answer within 1 s; the job may not have been printed."));
        }
        // Unset at once, so later jobs do not use the 1 s wait.
        qunsetenv("MIREVO_LP_WAIT");
        EXPECT_FALSE(printer.Printing());
    }
    {
        SCOPED_TRACE("lp that takes the job");
        StandInLp lp;
        printPages(printer, 2);
        // The second argument lp got is the printer's name, and the file it got is a complete PDF
        // from header to end marker.
        EXPECT_EQ(lp.arguments().value(1), printer.DeviceName());
        const QByteArray printed = lp.printedFile();
        EXPECT_TRUE(printed.startsWith("%PDF-"));
        EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
    }
}

TEST_F(PrinterTest, SecondJobWhileOneRunsIsRefused)
{
    TTrvPrinter printer;
    printer.SetOutputFileName(path(QStringLiteral("one.pdf")));
    printer.BeginDoc();
    // The refused second BeginDoc leaves the first job running, and that job still completes to
    // its file.
    EXPECT_THROW(printer.BeginDoc(), ETrvPrinterError);
    EXPECT_TRUE(printer.Printing());
    printer.EndDoc();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("one.pdf"))));
}

TEST_F(PrinterTest, ChosenPaperIsThePaperOfTheJob)
{
    const QString file = path(QStringLiteral("a5.pdf"));
    TTrvPrinter printer;
    printer.SetOutputFileName(file);
    printer.SetPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    EXPECT_TRUE(printer.Landscape());
    printer.BeginDoc();
    // 10 mm at 1200 dots per inch.
    EXPECT_NEAR(printer.Canvas().PhysicalOffsetX(), 472, 5);
    printer.Canvas().TextOut(0, 0, QStringLiteral("A5"));
    printer.EndDoc();
    const QString info = pdfInfo(file);
    // Landscape A5 is about 595 points wide by 420 high.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 4[12][09](\\.\\d+)? pts")))) << info;
    if (!printer.DeviceName().isEmpty())
        EXPECT_EQ(printer.DefaultPaperCode(printer.DeviceName()), 11);
}

} // namespace
