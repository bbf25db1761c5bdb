// The explanation in German, as the window shows it under a German locale: the shipped language file's
// sentences filled in with German pool and gender names.
#include "base/stringlist.h"
#include "points/pointtables.h"
#include "settings/textfile.h"

#include "explanationfixture.h"

#include <QFile>

namespace {

// SetUp lays the shipped German language file over the English catalogue. TearDown restores the
// English vocabulary, because LoadSwimTexts sets it beyond this fixture's catalogue and later
// tests expect English.
class GermanExplanation : public ExplanationFixture
{
protected:
    void SetUp() override
    {
        // MIREVO_LANGUAGE_DIR comes from the build. If the file is missing, the ASSERT ends SetUp
        // and the test fails instead of comparing against English text.
        const QString file = QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde");
        ASSERT_TRUE(QFile::exists(file));
        // The file is read as text and split into lines, the form that LoadFromStrings takes.
        loadCatalogue(BSSplitLines(ReadTextFile(file)));
    }
    void TearDown() override
    {
        // The swimming vocabulary back in English for the tests that follow.
        TLanguage english;
        english.LoadFromStrings(BuiltInCatalogueLines());
        LoadSwimTexts(english);
    }
};

// Each case compares every line the window shows, joined with "|". This covers the band, the
// table's time, the relay line and the equivalent times in their order, so a change to any
// sentence or to the order fails here.
TEST_F(GermanExplanation, SentencesReadAsGermanOfficialsWriteThem)
{
    const auto fina = GetPointTable(3000);
    const auto masters = GetPointTable(1008);
    const auto menOnly = TableFromText(QStringLiteral("[Header]\nShortNameVersion=M\n[XX Men]\n100_FR=1:00.00\n"));
    const auto rudolph = TableFromText(
        QStringLiteral("[Header]\nShortNameVersion=R\nFormula=RUDOLPH\n[XX WOMEN 10-12]\n100_FR=1:00.00 1:20.00\n"));
    // The lines are computed while the array is built, which happens after SetUp has loaded
    // German.
    const struct {
        const char *what;
        QStringList shown;
        // In the "first base time" case, pool row 0 gives "alle Bahnen". Its last line is the
        // same-base-time sentence rather than equivalent times, and its 200-point band begins at
        // 0.01.
        const char *expected; // the lines shown, joined with "|"
    } cases[] = {
        {"points for a time", lines(*fina, TimeInput(1, 1, bssgMen, 99, 500000)),
         "FINA 2004, 50m-Bahn, Männer, offene Klasse: Basiszeit 48.30; 1000 × (48.30 / 50.00)³ = 901.43, gerundet auf "
         "901|Zeiten von 50.00 bis 50.01 ergeben 901 Punkte.|Gleichwertige Zeiten:|25m-Bahn: 48.45"},
        {"time for points", lines(*fina, PointsInput(1, 1, bssgMen, 99, 901)),
         "FINA 2004, 50m-Bahn, Männer, offene Klasse: Basiszeit 48.30; Zeit für 901 Punkte: 48.30 / (901 / 1000)^(1/3) "
         "= 50.008|Zeiten von 50.00 bis 50.01 ergeben 901 Punkte.|Die Tabelle gibt 50.01 an.|Gleichwertige Zeiten:|"
         "25m-Bahn: 48.45"},
        {"relay", lines(*fina, TimeInput(19, 1, bssgMen, 99, 2000000)),
         "FINA 2004, 50m-Bahn, Männer, offene Klasse: Basiszeit 3:44.30; 1000 × (3:44.30 / 3:20.00)³ = 1410.58, "
         "gerundet auf 1411|Staffel: gewertet wie eine Einzelstrecke über 400 m (400_FR).|Zeiten von 3:19.96 bis "
         "3:20.00 ergeben 1411 Punkte.|Gleichwertige Zeiten:|25m-Bahn: 3:15.40"},
        {"first base time, a section for every pool", lines(*rudolph, TimeInput(1, 0, bssgWomen, 11, 595000)),
         "R, alle Bahnen, Frauen, 10-12: Basiszeiten 1:00.00 und 1:20.00; 1:00.00 oder schneller ergibt 200 Punkte|"
         "Zeiten von 0.01 bis 1:00.05 ergeben 200 Punkte.|Die Tabelle hat für alle Bahnen dieselbe Basiszeit."},
        {"no age group", lines(*masters, TimeInput(1, 1, bssgMen, 18, 600000)),
         "DSV Masters 04 hat keine Altersklasse für 18-Jährige."},
        {"no section for the pool", lines(*fina, TimeInput(1, 3, bssgMen, 99, 500000)),
         "FINA 2004 hat keinen Abschnitt für die 33m-Bahn."},
        {"no section for the gender", lines(*menOnly, TimeInput(1, 1, bssgWomen, 99, 500000)),
         "M hat keinen Abschnitt für Frauen auf der 50m-Bahn."},
        {"no time", lines(*fina, TimeInput(1, 1, bssgMen, 99, 0)), "FINA 2004: keine Zeit, also keine Punkte."},
        {"no points", lines(*fina, PointsInput(1, 1, bssgMen, 99, 0)), "FINA 2004: Für 0 Punkte gibt es keine Zeit."},
    };
    // The case's name is printed on failure, so a mismatch can be traced to its case.
    for (const auto &c : cases)
        EXPECT_EQ(c.shown.join(QLatin1Char('|')).toStdString(), c.expected) << c.what;
}

// How each formula made its points, as the end of the first line.
TEST_F(GermanExplanation, FormulaRules)
{
    // Only the part from the value onward is checked. The numbers match the English cases, so only
    // the words differ.
    const FormulaRuleCase cases[] = {
        {"CUBED_TRUNC", bssgMen, 99, 499080, "= 902.51, abgerundet auf 902"},
        {"CUBED_DSV", bssgMen, 99, 499080,
         "= 902.51, ab einem Rest von einem halben Punkt zählt die Zeit eine halbe Millisekunde schneller, abgerundet "
         "auf 902"},
        {"CUBED_TRUNC", bssgMen, 99, 10000, "= 112678587.00, begrenzt auf 9999"},
        {"RUDOLPH", bssgWomen, 11, 1210000,
         "Basiszeiten 1:00.00 und 1:20.00; langsamer als die zweite Basiszeit 1:20.00: 0 Punkte"},
        {"LIFESAVING", bssgMen, 99, 2999000, "Basiszeit 48.30; dreifache Basiszeit oder langsamer: 0 Punkte"},
        {"CANADIAN", bssgMen, 99, 500000, "= 930.80, die höchste Punktzahl, deren Zeit nicht schneller ist: 930"},
    };
    for (const FormulaRuleCase &c : cases)
        expectFirstLineEnd(c);
}

// Sections open at one end: the ages in words.
TEST_F(GermanExplanation, OpenEndedAgeGroups)
{
    // An age of -1 leaves that end of the section open. With both ends open, the section is the
    // open class.
    const struct {
        int32_t minAge;
        int32_t maxAge;
        const char *text;
    } cases[] = {{-1, -1, "offene Klasse"}, {-1, 9, "bis 9 Jahre"}, {19, -1, "ab 19 Jahren"}, {20, 24, "20-24"}};
    for (const auto &c : cases) {
        // A fresh explanation is made for each case, and only its two age fields are set, so the
        // text depends on nothing else.
        TBSSwExplanation e;
        e.sectionMinAge = c.minAge;
        e.sectionMaxAge = c.maxAge;
        EXPECT_EQ(SectionAgesText(e, m_catalogue).toStdString(), c.text);
    }
}

} // namespace
