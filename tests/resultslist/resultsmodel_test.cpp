// The results list without widgets: the model over a scored file, its columns and marks, sorting and
// filtering through the proxy, and the CSV of the rows a list shows.
#include "../report/englishfixture.h"
#include "../report/qstringprint.h"
#include "../results/scoringfixture.h"

#include "resultslist/resultsfile.h"
#include "resultslist/resultsfilter.h"
#include "resultslist/resultsmodel.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class ResultsList : public EnglishFixture
{
protected:
    void SetUp() override
    {
        EnglishFixture::SetUp();
        RegisterShippedTables();
    }

    // The test meet scored under FINA 2004 and World Aquatics 2026, in a model behind a filter.
    void load(const char *fixture = "meet.lef", std::initializer_list<int32_t> ids = {3000, 3026})
    {
        const TLoadedResults loaded = LoadResultsFile(ScoreRequest(LenexFixturePath(fixture), ids));
        ASSERT_TRUE(loaded.outcome.ok) << loaded.outcome.error.Text().toStdString();
        m_model.SetResults(ScoringTables(ids), loaded.swims);
        m_filter.setSourceModel(&m_model);
    }

    // The result ids of the rows the filter shows, in its order.
    QStringList shown() const
    {
        QStringList ids;
        for (int row = 0; row < m_filter.rowCount(); ++row)
            ids << m_model.Swim(m_filter.mapToSource(m_filter.index(row, 0)).row()).resultId;
        return ids;
    }

    QString cell(const QString &resultId, int column, int role = Qt::DisplayRole) const
    {
        for (int row = 0; row < m_model.rowCount(); ++row)
            if (m_model.Swim(row).resultId == resultId)
                return m_model.data(m_model.index(row, column), role).toString();
        return QStringLiteral("<no such swim>");
    }

    TResultsModel m_model;
    TResultsFilter m_filter;
};

// A swim of 100 m freestyle men with the file's own points and its points under two tables.
TScoredResult swim(const char *id, int filePoints, int points, int second)
{
    TScoredResult r;
    r.resultId = QLatin1String(id);
    r.eventId = QStringLiteral("1");
    r.eventNumber = QStringLiteral("1");
    r.distance = 100;
    r.stroke = bssFR;
    r.gender = bssgMen;
    r.filePoints = filePoints;
    r.points = {points, second};
    return r;
}

} // namespace

TEST_F(ResultsList, ColumnsOfTheSwimsThenOneTitledPerTable)
{
    ASSERT_NO_FATAL_FAILURE(load());
    EXPECT_EQ(m_model.rowCount(), 14);
    ASSERT_EQ(m_model.columnCount(), TResultsModel::FixedColumnCount + 2);
    QStringList titles;
    for (int column = 0; column < m_model.columnCount(); ++column)
        titles << m_model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(titles, QStringList({"Event", "Date", "Pool", "Gender", "Name", "YB", "Club", "Age", "Time", "Status",
                                   "File pts.", "FINA 2004", "WA 2026"}));
    EXPECT_EQ(m_model.headerData(TResultsModel::PointsColumn(1), Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("World Aquatics Points 2026"));

    const struct {
        const char *id;
        int column;
        const char *text;
    } cells[] = {
        {"1001", TResultsModel::colEvent, "1 · 100m Freestyle"},
        {"1001", TResultsModel::colName, "Kowalski, Łukasz"},
        {"1001", TResultsModel::colGender, "Men"},
        {"1001", TResultsModel::colClub, "SC Łódź"},
        {"1001", TResultsModel::colAge, "17"},
        {"1001", TResultsModel::colTime, "52.34"},
        {"1001", TResultsModel::colFilePoints, "785"},
        {"1001", TResultsModel::PointsColumn(0), "786"},
        {"2002", TResultsModel::colEvent, "3 · 4 x 100m Medley Relay"},
        {"2002", TResultsModel::colName, "Łódź Mixed"},
        {"2002", TResultsModel::colGender, "Mixed"},
        {"2002", TResultsModel::colAge, ""},
        {"2001", TResultsModel::colName, "SC Łódź"},
        {"1004", TResultsModel::colStatus, "DSQ"},
        {"1004", TResultsModel::PointsColumn(0), ""},
        {"1005", TResultsModel::colStatus, "course SCM20"},
        {"1011", TResultsModel::colName, "O'Brien <Jr.>, Zoë"},
        {"1011", TResultsModel::colClub, "Klub \"Delfin\", Kraków"},
    };
    for (const auto &c : cells)
        EXPECT_EQ(cell(QLatin1String(c.id), c.column), QString::fromUtf8(c.text)) << c.id << " column " << c.column;
    // The file's points of the test meet agree with neither table: nothing is marked.
    EXPECT_FALSE(m_model.FilePointsTable());
}

// Where the file's points come from one of the tables, the swims whose points differ from them are marked in
// that table's column: by a sign in the text, a tool tip and a role.
TEST_F(ResultsList, MarksWhereTheFilesPointsDifferFromTheSameTable)
{
    // The second table agrees nowhere.
    m_model.SetResults(ScoringTables({3000, 3026}), {swim("a", 700, 700, 650), swim("b", 650, 650, 600), swim("c", 600, 612, 562)});
    ASSERT_EQ(m_model.FilePointsTable(), std::optional<size_t>(0));
    const int fina = TResultsModel::PointsColumn(0);
    const int world = TResultsModel::PointsColumn(1);
    EXPECT_EQ(cell(QStringLiteral("a"), fina), QStringLiteral("700"));
    EXPECT_EQ(cell(QStringLiteral("c"), fina), QStringLiteral("612 ≠"));
    EXPECT_EQ(cell(QStringLiteral("c"), fina, Qt::ToolTipRole), QStringLiteral("The file gives 600 points."));
    EXPECT_EQ(cell(QStringLiteral("c"), fina, Qt::AccessibleDescriptionRole), QStringLiteral("The file gives 600 points."));
    EXPECT_EQ(cell(QStringLiteral("c"), fina, TResultsModel::PointsDifferRole), QStringLiteral("true"));
    EXPECT_EQ(cell(QStringLiteral("a"), fina, TResultsModel::PointsDifferRole), QStringLiteral("false"));
    // Another table's column is never marked, however its points compare.
    EXPECT_EQ(cell(QStringLiteral("c"), world), QStringLiteral("562"));
    EXPECT_EQ(cell(QStringLiteral("c"), world, TResultsModel::PointsDifferRole), QStringLiteral("false"));
}

TEST_F(ResultsList, SortsNumbersAsNumbersAndMissingValuesLast)
{
    ASSERT_NO_FATAL_FAILURE(load());
    const struct {
        int column;
        Qt::SortOrder order;
        QStringList first; // the first ids after sorting
        QStringList last;
    } cases[] = {
        // Most FINA points first; swims without points after every swim with some.
        {TResultsModel::PointsColumn(0), Qt::DescendingOrder, {"1001", "1002", "1003", "1006", "2001", "1008"}, {}},
        // The fastest times first (also a disqualified swim's); swims without a time last.
        {TResultsModel::colTime, Qt::AscendingOrder, {"1004", "1010", "1001"}, {"1007", "1009"}},
        // Events in the meet's order: event 1 (day one) before event 7 (day two, later session).
        {TResultsModel::colEvent, Qt::AscendingOrder, {"1001", "1007", "1009"}, {"1005"}},
        // Names by the locale: "Größ" before "Kowalski", "Łódź Mixed" after "Kowalski" and before "Nowak".
        {TResultsModel::colName, Qt::AscendingOrder, {"1010", "1001", "1002"}, {}},
        // The youngest first; relays have no age and come last.
        {TResultsModel::colAge, Qt::AscendingOrder, {"1010"}, {"2001", "2002"}},
    };
    for (const auto &c : cases) {
        m_filter.sort(c.column, c.order);
        const QStringList ids = shown();
        EXPECT_EQ(ids.mid(0, c.first.size()), c.first) << "column " << c.column << ": " << ids.join(QLatin1Char(' '));
        if (!c.last.isEmpty()) {
            QStringList tail = ids.mid(ids.size() - c.last.size());
            std::sort(tail.begin(), tail.end());
            EXPECT_EQ(tail, c.last) << "column " << c.column << ": " << ids.join(QLatin1Char(' '));
        }
    }
    // Points descending: every swim without FINA points after every swim with some.
    m_filter.sort(TResultsModel::PointsColumn(0), Qt::DescendingOrder);
    bool missingSeen = false;
    for (const QString &id : shown()) {
        const bool missing = cell(id, TResultsModel::PointsColumn(0)).isEmpty();
        EXPECT_FALSE(missingSeen && !missing) << id;
        missingSeen = missingSeen || missing;
    }
}

TEST_F(ResultsList, FiltersByClubGenderEventAgeGroupAndPoints)
{
    ASSERT_NO_FATAL_FAILURE(load());
    m_filter.sort(TResultsModel::colTime, Qt::AscendingOrder);
    const auto criteria = [](auto change) {
        TResultsCriteria c;
        change(c);
        return c;
    };
    const struct {
        const char *what;
        TResultsCriteria criteria;
        QStringList ids; // sorted
    } cases[] = {
        {"everything", {}, {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010", "1011", "1012", "2001", "2002"}},
        {"one club", criteria([](TResultsCriteria &c) { c.club = QStringLiteral("Swim & Fun <Berlin>"); }), {"1007", "1008", "1009", "1010"}},
        {"women", criteria([](TResultsCriteria &c) { c.gender = bssgWomen; }), {"1003", "1004", "1005", "1006", "1010", "1011", "1012"}},
        {"an event of two sessions' name", criteria([](TResultsCriteria &c) { c.event = QStringLiteral("100m Individual Medley"); }),
         {"1002", "1006", "1008"}},
        {"age group 13 to 14", criteria([](TResultsCriteria &c) { c.ageGroup = TAgeGroup{13, 14}; }), {"1010"}},
        {"age group 35 to 39 (relays have no age)", criteria([](TResultsCriteria &c) { c.ageGroup = TAgeGroup{35, 39}; }),
         {"1007", "1008", "1009"}},
        {"only swims with points", criteria([](TResultsCriteria &c) { c.onlyWithPoints = true; }),
         {"1001", "1002", "1003", "1006", "1008", "1010", "2001", "2002"}},
        {"men of one club with points",
         criteria([](TResultsCriteria &c) {
             c.club = QStringLiteral("SC Łódź");
             c.gender = bssgMen;
             c.onlyWithPoints = true;
         }),
         {"1001", "1002", "2001"}},
        {"a club nobody swims for", criteria([](TResultsCriteria &c) { c.club = QStringLiteral("Nobody"); }), {}},
    };
    for (const auto &c : cases) {
        m_filter.SetCriteria(c.criteria);
        QStringList ids = shown();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << c.what;
    }
}

TEST_F(ResultsList, WhatTheFiltersOffer)
{
    ASSERT_NO_FATAL_FAILURE(load());
    EXPECT_EQ(m_model.Clubs(), QStringList({"Klub \"Delfin\", Kraków", "SC Łódź", "Swim & Fun <Berlin>"}));
    EXPECT_EQ(m_model.EventNames(),
              QStringList({"100m Freestyle", "200m Breaststroke", "4 x 100m Medley Relay", "50m Butterfly",
                           "4 x 50m Freestyle Relay", "100m Individual Medley", "100m Backstroke"}));
    EXPECT_EQ(m_model.Ages(), std::vector<int>({14, 15, 16, 17, 35}));
}

// The rows a list shows, in its order, written as the command line's CSV.
TEST_F(ResultsList, ExportsTheRowsShownAsCsv)
{
    ASSERT_NO_FATAL_FAILURE(load());
    TResultsCriteria criteria;
    criteria.gender = bssgWomen;
    criteria.onlyWithPoints = true;
    m_filter.SetCriteria(criteria);
    m_filter.sort(TResultsModel::PointsColumn(0), Qt::DescendingOrder);
    std::vector<const TScoredResult *> rows;
    for (int row = 0; row < m_filter.rowCount(); ++row)
        rows.push_back(&m_model.Swim(m_filter.mapToSource(m_filter.index(row, 0)).row()));
    const QString file = path(QStringLiteral("women.csv"));
    QString reason;
    ASSERT_TRUE(WriteResultsCsv(file, m_model.Tables(), rows, &reason)) << reason.toStdString();
    const QList<QStringList> csv = ParseCsv(QString::fromUtf8(readBytes(file)));
    ASSERT_EQ(csv.size(), 1 + qsizetype(rows.size()));
    EXPECT_EQ(csv.first().mid(csv.first().size() - 2), QStringList({"points_3000", "points_3026"}));
    QStringList ids;
    for (const QStringList &row : csv.mid(1))
        ids << row.first();
    EXPECT_EQ(ids, shown());
    EXPECT_EQ(ids, QStringList({"1003", "1006", "1010"}));

    // A folder that does not exist: nothing written, the reason given.
    EXPECT_FALSE(WriteResultsCsv(path(QStringLiteral("missing/women.csv")), m_model.Tables(), rows, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// A refused file gives no swims and the place of the fault.
TEST_F(ResultsList, ARefusedFileLoadsNothing)
{
    const QString cut = path(QStringLiteral("cut.lef"));
    WriteTestFile(cut, LenexFixture("meet.lef").left(2500));
    const TLoadedResults loaded = LoadResultsFile(ScoreRequest(cut, {3000}));
    EXPECT_FALSE(loaded.outcome.ok);
    EXPECT_GT(loaded.outcome.error.line, 0);
    EXPECT_TRUE(loaded.swims.empty());
}
