// Handing finished jobs to the print system: a stand-in "lp" first on PATH records what it got.
#include "report/printererror.h"
#include "report/printqueue.h"

#include "../filesizelimit.h"
#include "qstringprint.h"
#include "standinlp.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <optional>

namespace {

// PDF-like bytes of the given size; the queue takes them as they are.
QByteArray pages(qsizetype size)
{
    // The result is exactly size bytes: the 9-byte header, then size - 15 'x', then the 6-byte
    // trailer. The sizes used here are all at least 100.
    QByteArray bytes = "%PDF-1.4\n";
    bytes += QByteArray(size - bytes.size() - 6, 'x');
    bytes += "%%EOF\n";
    return bytes;
}

// The arguments "-d Office", "-n 2" and "-t" with the title, checked below, come from this job.
const TPrintQueueJob kJob{QStringLiteral("Office"), 2, QStringLiteral("Mirevo - Points table"), 1};

// The error of a hand-over, none when the queue took the job.
std::optional<QString> submit(const TPrintQueueJob &job, const QByteArray &pdf)
{
    // SubmitToPrintQueue reports a failed hand-over by throwing ETrvPrinterError; submit turns
    // that into its message.
    try {
        SubmitToPrintQueue(job, pdf);
        return std::nullopt;
    } catch (const ETrvPrinterError &error) {
        return error.message();
    }
}

TEST(PrintQueue, WhatLpAnswersDecidesWhetherTheJobWasPrinted)
{
    struct Case {
        const char *lp;
        std::optional<QString> error;
    };
    const Case cases[] = {
        {"exit 0", std::nullopt},
        {"echo 'lp: The printer or class does not exist.' >&2; exit 1",
         QStringLiteral("The printer Office did not take the print job: lp: The printer or class does not exist.")},
        {"exit 3", QStringLiteral("The printer Office did not take the print job: lp ended with status 3.")},
        {"kill -9 $$", QStringLiteral("The printer Office did not take the print job: lp was stopped.")},
        // Longer than the wait of 1 s: stopped, and the job counts as not printed.
        {"exec sleep 30",
         QStringLiteral("The print system did not answer within 1 s; the job may not have been printed.")},
    };
    const QByteArray pdf = pages(5000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lp);
        StandInLp lp(c.lp);
        EXPECT_EQ(submit(kJob, pdf), c.error);
        const QStringList arguments = lp.arguments();
        // Whatever lp does, the first seven arguments are fixed: printer, copies, title and "--"
        // ending the options. There are eight in all, and lp received the PDF bytes unchanged in
        // every case.
        EXPECT_EQ(arguments.mid(0, 7), QString::fromLatin1("-d|Office|-n|2|-t|Mirevo - Points table|--").split('|'));
        EXPECT_EQ(arguments.size(), 8);
        EXPECT_EQ(lp.printedFile(), pdf);
    }
}

TEST(PrintQueue, TheWindowKeepsTakingEventsWhileLpWorks)
{
    StandInLp lp("exec sleep 30");
    QObject context;
    bool handled = false;
    // The zero-delay timer can only fire if SubmitToPrintQueue processes events while it waits for
    // lp; handled proves it did, and the error shows lp was stopped after the wait.
    QTimer::singleShot(0, &context, [&handled] { handled = true; });
    EXPECT_TRUE(submit(kJob, pages(100)).has_value());
    EXPECT_TRUE(handled);
}

TEST(PrintQueue, AJobWithoutTitleLeavesItToThePrintSystem)
{
    StandInLp lp;
    TPrintQueueJob job = kJob;
    job.title.clear();
    job.copies = 1;
    // Without a title there is no -t pair, so "--" follows the copies directly.
    EXPECT_EQ(submit(job, pages(100)), std::nullopt);
    EXPECT_EQ(lp.arguments().mid(0, 5), QString::fromLatin1("-d|Office|-n|1|--").split('|'));
}

TEST(PrintQueue, AJobThatCannotBeSpooledWholeNeverReachesLp)
{
    StandInLp lp;
    // The spool file is written under a size limit of 16384 bytes, which 100000 bytes exceed. The
    // error carries strerror(EFBIG), and lp is never started.
    const ChildAnswer answer = RunWithFileSizeLimit(16384, [] {
        const std::optional<QString> error = submit(kJob, pages(100000));
        return error ? error->toUtf8() : QByteArray("handed over");
    });
    ASSERT_TRUE(answer.finished);
    EXPECT_EQ(answer.text.toStdString(), "The print file could not be written: " + std::string(std::strerror(EFBIG)));
    EXPECT_FALSE(lp.ran());
}

TEST(PrintQueue, TheWaitComesFromTheEnvironmentWhenItHoldsAPositiveNumber)
{
    // The variable is saved here and restored at the end, so these cases do not leak into other
    // tests.
    const QByteArray saved = qgetenv("MIREVO_LP_WAIT");
    const bool wasSet = qEnvironmentVariableIsSet("MIREVO_LP_WAIT");
    const struct {
        const char *value;
        int seconds;
    } cases[] = {{nullptr, 60}, {"5", 5}, {"0", 60}, {"-3", 60}, {"soon", 60}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        if (c.value)
            qputenv("MIREVO_LP_WAIT", c.value);
        else
            qunsetenv("MIREVO_LP_WAIT");
        EXPECT_EQ(PrintQueueWaitSeconds(), c.seconds);
    }
    if (wasSet)
        qputenv("MIREVO_LP_WAIT", saved);
    else
        qunsetenv("MIREVO_LP_WAIT");
}

} // namespace
