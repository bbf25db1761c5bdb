// Column titles broken into lines that fit, word by word.
#include "../report/qstringprint.h"

#include "resultsprint/headinglines.h"

#include <gtest/gtest.h>

TEST(BreakHeadingTest, BreaksAtBlanksIntoLinesThatFitAndKeepsALongWordAlone)
{
    // A line fits when it has at most eight characters.
    const auto fits = [](const QString &line) { return line.size() <= 8; };
    struct Case {
        const char *title;
        QStringList lines;
    };
    const Case cases[] = {
        {"WA 2026", {"WA 2026"}},
        {"FINA 2004", {"FINA", "2004"}},
        {"Rudolph Table 2025", {"Rudolph", "Table", "2025"}},
        {"SNC 2003/2004", {"SNC", "2003/2004"}},
        {"A B C D E F G H I", {"A B C D", "E F G H", "I"}},
        {"  WA   2026  ", {"WA 2026"}},
        {"Masterspunkte", {"Masterspunkte"}},
        {"", {""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BreakHeading(QString::fromUtf8(c.title), fits), c.lines) << c.title;
}
