#pragma once

#include "results/scoredresult.h"
#include "resultsprint/resultsranking.h"

#include <QString>
#include <QStringList>

#include <vector>

class TTrvReport;

// What a results printout lists: the meet, the names of the tables the swims were scored with (in the
// order of their points), and the swims: all of a file, or those a window shows.
struct TResultsPrintData {
    QString meetName;
    QString meetCity;
    QStringList tableNames;
    QStringList tableShortNames; // the column titles; the names where missing
    std::vector<TScoredResult> swims;
};

// The column layout of a swim's line for that many tables: place, name, year of birth, club, time, then
// one points column per table; always 1000 thousandths wide.
QString ResultsRowLayout(int tableCount);

// The results printout: one section per event (its number, name, gender, date and course, then the
// column titles, a table's title broken into lines where it would not fit its column at the lists' size),
// the swims ranked by their points under the first table, one line each with the points under every
// table. The head of every page names the meet and the tables and carries the page number; a
// section broken by a page starts the next page again with its head, marked as continued. The first page
// opens with the meet, its dates, the number of swims and the tables, which an HTML page, having no page
// heads, shows as well. Texts come in the print language.
//
// The window and the command line both drive it on a report: Attach, then a run of the report.
class TResultsPrintout
{
public:
    explicit TResultsPrintout(TResultsPrintData data);

    // Sets up the report: its document "ResultsList" (its own page setup), HTML offered, and the
    // handlers of OnInitReport, OnOneExemplar and OnPageHead.
    void Attach(TTrvReport &report);

    void InitReport(TTrvReport &report);
    void PageHead(TTrvReport &report);
    void OneExemplar(TTrvReport &report);

    const TResultsPrintData &Data() const { return m_data; }

private:
    void openingBlock(TTrvReport &report);
    void eventHead(TTrvReport &report, const TRankedEvent &event, bool continued);
    void swimLine(TTrvReport &report, const TRankedSwim &swim);
    QString tablesLine() const;
    // The points columns' titles are broken into lines that fit at the lists' text size, once per run.
    void breakHeadings(TTrvReport &report);
    int headingLineCount() const;

    TResultsPrintData m_data;
    // The section being listed while its lines are written: a page break repeats its head.
    const TRankedEvent *m_current = nullptr;
    // Per points column, the lines of its title.
    std::vector<QStringList> m_headings;
};
