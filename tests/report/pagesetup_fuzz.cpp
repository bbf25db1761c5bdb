// Feeds arbitrary text to the column layout reader and, line by line, to the stored page-setup values of
// a document ("DF" keys of section "Printer"), and checks the rules that must hold for any input.
#include "report/coldivlist.h"
#include "report/document.h"
#include "report/htmllayout.h"

#include "settings/trvinifile.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void fuzzLayout(const QString &layout)
{
    TColDivList list;
    list.Parse(layout);
    require(list.Count() >= 1);
    // Outside absurd widths (sums beyond a billion) the divisions lie side by side and end at 1000, and the
    // text form reads back to itself.
    bool sane = true;
    for (int i = 0; i < list.Count(); ++i) {
        if (std::llabs(qint64(list.Start(i))) > 1000000000 || std::llabs(qint64(list.Width(i))) > 1000000000)
            sane = false;
    }
    if (sane) {
        for (int i = 1; i < list.Count(); ++i)
            require(list.Start(i) == list.Start(i - 1) + list.Width(i - 1));
        require(list.Start(0) == 0);
        require(list.Start(list.Count() - 1) + list.Width(list.Count() - 1) == 1000);
        TColDivList again;
        again.Parse(list.AsText());
        require(again.AsText() == list.AsText());
    }
    for (qint32 x : {-1, 0, 500, 999, 1000, 5000}) {
        bool found = false;
        const int column = list.FindColumn(x, &found);
        require(column >= 0 && column < list.Count());
        require(!found || list.Start(column) > x);
        (void)list.Anchor(column);
    }
    const QString completed = CompleteHtmlLayout(layout);
    require(completed.startsWith(layout));
    require(CompleteHtmlLayout(completed) == completed);
    (void)HtmlWidth(list.Width(0), 600);
}

void trimTail(QStringList &lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
}

void fuzzPageSetup(const QString &text)
{
    // Line 0 is the margins value, line 1 the fonts value, the others go to the four lists in turn.
    QStringList values = text.split(QLatin1Char('\n'));
    QString ini = QStringLiteral("[Printer]\n");
    const QString lists = QStringLiteral("lzri");
    QList<int> counts{0, 0, 0, 0};
    for (int i = 0; i < values.size(); ++i) {
        QString key;
        if (i == 0)
            key = QStringLiteral("DFHoch75Margin");
        else if (i == 1)
            key = QStringLiteral("DFHoch75Fonts");
        else {
            const int list = (i - 2) % 4;
            key = QStringLiteral("DFHoch75") + lists.at(list) + QStringLiteral("Foot") + QString::number(counts[list]++);
        }
        ini += key + QLatin1Char('=') + values.at(i) + QLatin1Char('\n');
    }
    TTrvMemIniFile file;
    file.SetText(ini);
    TTrvDocument doc;
    doc.LoadSettings(file);
    require(doc.BaseFontSize() >= 1);
    require(doc.LineHeight() >= 1);
    (void)doc.UsableHeight();
    (void)doc.FootHeight();
    (void)doc.Describe();
    (void)doc.PaperX(1000, 3);
    (void)doc.PaperY(1000);
    for (const QString &line : doc.Images)
        (void)TPageImage::Parse(line);

    // What was saved reads back the same.
    doc.SaveSettings(file);
    TTrvDocument back;
    back.LoadSettings(file);
    require(back.MarginLeft == doc.MarginLeft && back.MarginRight == doc.MarginRight);
    require(back.MarginTop == doc.MarginTop && back.MarginBottom == doc.MarginBottom);
    require(back.ColCount == doc.ColCount && back.ColDist == doc.ColDist);
    require(back.Landscape == doc.Landscape && back.HeadOnColumn == doc.HeadOnColumn);
    require(back.AddressLeft == doc.AddressLeft && back.AddressTop == doc.AddressTop);
    require(back.FixFont == doc.FixFont && back.VarFont == doc.VarFont);
    require(back.HtmlTemplate == doc.HtmlTemplate);
    require(back.HTMLWidth == doc.HTMLWidth && back.FootFontPercent == doc.FootFontPercent);
    for (QStringList *lists2 : {&back.FootLeft, &back.FootCenter, &back.FootRight, &back.Images})
        trimTail(*lists2);
    require(back.FootLeft == doc.FootLeft && back.FootCenter == doc.FootCenter);
    require(back.FootRight == doc.FootRight && back.Images == doc.Images);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzzLayout(text);
    // A stored value is one line of the settings file: no line breaks or NULs inside, no blanks around.
    text.remove(QLatin1Char('\r'));
    text.remove(QChar(0));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    fuzzPageSetup(lines.join(QLatin1Char('\n')));
    return 0;
}
