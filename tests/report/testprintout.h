#pragma once

#include "report/trvreport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A small printout for the report tests: numbered lines in two columns ("Line n" left, n right), a page
// head with a column title, and a record of every event the report raises.
class TestPrintout
{
public:
    struct Event {
        QString name;
        int pageNo = 0;
        int pageColumn = 0;
        int posY = 0;
        int exemplarNo = 0;
    };

    int lines = 10;
    // Without head lines: OnInitReport clears HeadRight (which holds the page number line).
    bool noHead = false;
    QStringList headLeft;
    // Called at the end of OnInitReport, to change the document for the run.
    std::function<void(TTrvReport &)> init;
    // Writes a column title at the top of every page (OnPageHead).
    bool columnTitle = false;
    std::vector<Event> events;

    void attach(TTrvReport &report)
    {
        report.OnInitReport = [this](TTrvReport &r) {
            record(r, QStringLiteral("InitReport"));
            if (noHead)
                r.Document().HeadRight.clear();
            r.Document().HeadLeft = headLeft;
            if (init)
                init(r);
        };
        report.OnOneExemplar = [this](TTrvReport &r) {
            record(r, QStringLiteral("OneExemplar"));
            r.NewPage(1);
            r.SetColumns(QStringLiteral("L500;R500"));
            for (int i = 1; i <= lines; ++i) {
                r.NeedLines(10);
                r.Cell(0, QStringLiteral("Line %1").arg(i), 0);
                r.Cell(1, QString::number(i), 0);
                r.NewLine(10);
            }
        };
        report.OnStartPage = [this](TTrvReport &r) { record(r, QStringLiteral("StartPage")); };
        report.OnPageHead = [this](TTrvReport &r) {
            record(r, QStringLiteral("PageHead"));
            if (!columnTitle)
                return;
            r.SetFontSize(90);
            r.SetColumns(QStringLiteral("C1000"));
            r.Cell(0, QStringLiteral("Numbers"), tsBold);
            r.NewLine(10);
            r.Separator(-1);
        };
        report.OnEndPage = [this](TTrvReport &r) { record(r, QStringLiteral("EndPage")); };
    }

    // The events of one name, in order.
    std::vector<Event> named(const QString &name) const
    {
        std::vector<Event> result;
        for (const Event &e : events)
            if (e.name == name)
                result.push_back(e);
        return result;
    }

private:
    void record(TTrvReport &r, const QString &name)
    {
        events.push_back({name, r.PageNo(), r.PageColumn(), r.PosY(), r.ExemplarNo()});
    }
};
