#pragma once

#include "calculator/calcexplanation.h"
#include "calculator/calculation.h"
#include "calculator/explanationtext.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "i18n/swimtexts.h"

#include "../points/tablefromtext.h"

#include <gtest/gtest.h>

// "Small": the formula given, 48.30 for men in the 50 m pool, and 1:00.00 and 1:20.00 for women of 10 to 12
// in any pool.
inline BSRef<IBSSwPoints> SmallTable(const char *formula)
{
    return TableFromText(QStringLiteral("[Header]\nShortNameVersion=Small\nFormula=%1\n[LC Men]\n100_FR=48.30\n"
                                        "[XX WOMEN 10-12]\n100_FR=1:00.00 1:20.00\n")
                             .arg(QLatin1String(formula)));
}

inline TCalcInput TimeInput(int eventRow, int poolRow, TBSSwGender gender, int32_t age, TChron chron)
{
    TCalcInput input;
    input.eventRow = eventRow;
    input.poolRow = poolRow;
    input.gender = gender;
    input.age = age;
    input.chron = chron;
    return input;
}

inline TCalcInput PointsInput(int eventRow, int poolRow, TBSSwGender gender, int32_t age, int32_t points)
{
    TCalcInput input = TimeInput(eventRow, poolRow, gender, age, 0);
    input.pointsMode = true;
    input.points = points;
    return input;
}

// A time swum under a formula of the small table, and how the first line of its explanation must end.
struct FormulaRuleCase {
    const char *formula;
    TBSSwGender gender;
    int32_t age;
    TChron chron;
    const char *end;
};

// The explanation of a calculation as the window shows it, in the language of the test's catalogue.
class ExplanationFixture : public ::testing::Test
{
protected:
    // The built-in English catalogue with a language file's lines over it (none for English); the swimming
    // vocabulary follows it.
    void loadCatalogue(const QStringList &languageFile = {})
    {
        m_catalogue.LoadFromStrings(BuiltInCatalogueLines());
        if (!languageFile.isEmpty())
            m_catalogue.LoadFromStrings(languageFile);
        LoadSwimTexts(m_catalogue);
    }

    // The lines the window shows after Calculate(table, input).
    QStringList lines(IBSSwPoints &table, const TCalcInput &input)
    {
        const TCalcOutput output = Calculate(table, input);
        return CalcExplanationLines(ExplainCalculation(table, input, output), input.eventRow, m_catalogue);
    }

    void expectFirstLineEnd(const FormulaRuleCase &c)
    {
        const QStringList shown = lines(*SmallTable(c.formula), TimeInput(1, 1, c.gender, c.age, c.chron));
        ASSERT_FALSE(shown.isEmpty()) << c.formula;
        EXPECT_TRUE(shown.first().endsWith(QString::fromUtf8(c.end))) << c.formula << ": " << shown.first().toStdString();
    }

    TLanguage m_catalogue;
};
