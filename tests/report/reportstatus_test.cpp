#include "report/reportstatus.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SilentStatus, KeepsLinesAndProgressAndIsNeverCancelled)
{
    TTrvSilentStatus status;
    status.SetLine(0, QStringLiteral("Page 1"));
    status.SetLine(2, QStringLiteral("third"));
    status.SetLine(3, QStringLiteral("ignored"));
    status.SetLine(-1, QStringLiteral("ignored"));
    EXPECT_EQ(status.Line(0), QStringLiteral("Page 1"));
    EXPECT_EQ(status.Line(1), QString());
    EXPECT_EQ(status.Line(2), QStringLiteral("third"));
    EXPECT_EQ(status.Line(3), QString());
    status.SetProgress(42);
    EXPECT_EQ(status.Progress(), 42);
    // Out-of-range progress is clamped: 250 reads back as 100 and -3 as 0.
    status.SetProgress(250);
    EXPECT_EQ(status.Progress(), 100);
    status.SetProgress(-3);
    EXPECT_EQ(status.Progress(), 0);
    EXPECT_FALSE(status.Cancelled());
}

TEST(SilentStatus, RunWithoutDialogHandsTheStatusToTheActionAndPassesErrorsOn)
{
    int runs = 0;
    // The action gets a status whose lines read back and which is not cancelled.
    EXPECT_TRUE(RunWithoutStatusDialog([&](ITrvReportStatus &status) {
        ++runs;
        status.SetLine(0, QStringLiteral("Calculate"));
        EXPECT_EQ(status.Line(0), QStringLiteral("Calculate"));
        EXPECT_FALSE(status.Cancelled());
    }));
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(RunWithoutStatusDialog([](ITrvReportStatus &) { throw std::runtime_error("disk full"); }),
                 std::runtime_error);
}
