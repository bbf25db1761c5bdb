// The results window's and printout's keyed texts: German for every English one, placeholders and items
// intact; event names in the catalogue's words.
#include "../report/englishfixture.h"
#include "../report/qstringprint.h"

#include "base/stringlist.h"
#include "i18n/bslanguage.h"
#include "i18n/cataloguecheck.h"
#include "resultslist/resultstexts.h"
#include "settings/textfile.h"

#include <gtest/gtest.h>

namespace {

// Gives the tests below the set-up of EnglishFixture unchanged; Language() and
// BSLanguageInstance() are read under it.
class ResultsTexts : public EnglishFixture
{
};

} // namespace

TEST_F(ResultsTexts, GermanForEveryEnglishText)
{
    // The German catalogue is read as lines, and an empty list stops the test here so that the
    // comparison never runs against nothing.
    const QStringList german = BSSplitLines(ReadTextFile(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde")));
    ASSERT_FALSE(german.isEmpty());
    const BSRef<IBSStringMap> english = BSLanguageInstance().DataSection(QStringLiteral("Results"));
    // Asking for more than ten keys keeps a Results section that loaded empty from passing the
    // difference check with no texts compared.
    ASSERT_GT(english->Count(), 10);
    // Each entry is one problem found. They are joined one per line into the failure message.
    const QStringList problems = DataSectionDifferences(QStringLiteral("Results"), *english, german);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ResultsTexts, EventNamesInTheWordsOfTheCatalogue)
{
    const TEventWords words = CatalogueEventWords(Language());
    const struct {
        int distance;
        int relayCount;
        TBSSwStroke stroke;
        const char *name;
    } cases[] = {
        {100, 1, bssFR, "100m Freestyle"},  {200, 1, bssBA, "200m Backstroke"}, {50, 1, bssBR, "50m Breaststroke"},
        {100, 1, bssBU, "100m Butterfly"},  {400, 1, bssIM, "400m Individual Medley"},
        {100, 4, bssIM, "4 x 100m Medley Relay"}, {50, 4, bssFR, "4 x 50m Freestyle Relay"},
    };
    // eventName is set to "unused", so a match shows that the name was built from distance, relay
    // count and stroke rather than copied.
    for (const auto &c : cases) {
        TScoredResult swim;
        swim.distance = c.distance;
        swim.relayCount = c.relayCount;
        swim.stroke = c.stroke;
        swim.eventName = QStringLiteral("unused");
        EXPECT_EQ(ScoredEventName(swim, words), QString::fromUtf8(c.name));
        // The catalogue's words are the ones the command line writes.
        EXPECT_EQ(ScoredEventName(swim, EnglishEventWords()), QString::fromUtf8(c.name));
    }
    // This swim is left with its default distance and stroke, and the expected name is exactly the
    // eventName it was given.
    TScoredResult other;
    other.eventName = QStringLiteral("25m Kick");
    EXPECT_EQ(ScoredEventName(other, words), QStringLiteral("25m Kick"));
}
