#include "basetimescsvfuzzbody.h"

#include "tablefiles/basetimescsv.h"

#include "tablefilesfixture.h"

#include <QFile>

#include "../storedfuzzinputs.h"

// Lists that cover the CSV reader's awkward corners, run through the fuzz body.
TEST(BaseTimesCsvFuzzRegressions, StoredInputsPass)
{
    RunStoredFuzzInputs(QStringLiteral(MIREVO_TABLEFILES_FUZZ_DIR "/csv"), &FuzzBaseTimesCsv);
}

// The list of every dialect and edge is read without problems, so the body follows it through the table
// text, the check and the export.
TEST(BaseTimesCsvFuzzRegressions, TheDialectListIsUsable)
{
    QFile file(QStringLiteral(MIREVO_TABLEFILES_FUZZ_DIR "/csv/dialects.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TBaseTimesCsv csv = ReadBaseTimesCsvBytes(file.readAll(), EnglishEventNames());
    EXPECT_TRUE(csv.Usable()) << ProblemTexts(csv.problems).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(DescribeList(csv.list),
              (QStringList{QStringLiteral("LC Men 20-24: 100_FR 48.30/1:00.00"), QStringLiteral("SC33 Mixed 72-999: ID_7 1h02:03.45"),
                           QStringLiteral("SC16 Women 0-5: 1650_FR 99h59:59.99"), QStringLiteral("SCY Women 998-99: 25_BU 0.01/0.02"),
                           QStringLiteral("XX $ 72-99: 4_100_IM 4:01.96")}));
}
