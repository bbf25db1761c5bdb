// Not a test: runs the test printout to a PDF file, an HTML page and preview pictures for looking at them.
// report_run_showcase FOLDER [2] writes FOLDER/report.pdf, FOLDER/report.htm and FOLDER/preview-N.png; with
// 2 the pages are two columns in landscape.
#include "testprintout.h"

#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "report/trvreport.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_run_showcase FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Language().LoadFromStrings(BuiltInCatalogueLines());

    TTrvReport report;
    TestPrintout printout;
    printout.attach(report);
    printout.lines = 130;
    printout.columnTitle = true;
    printout.headLeft = {QStringLiteral("Club results"), QStringLiteral("Season 2026")};
    if (argc > 2 && QByteArray(argv[2]) == "2")
        printout.init = [](TTrvReport &r) { r.Document().SetDefaults(1); };
    report.Document().FootLeft = {QStringLiteral("@DATE@")};
    report.Document().FootCenter = {QStringLiteral("Swim club Zürich")};
    report.Document().FootRight = {QStringLiteral("Page @PAGE@")};

    TTrvSilentStatus status;
    report.SetPdfFileName(folder.filePath(QStringLiteral("report.pdf")));
    report.PrintToPdf(status);
    report.SetHtmlFileName(folder.filePath(QStringLiteral("report.htm")));
    report.PrintToHtml(status);
    report.PrintToPreview(status);
    for (int i = 0; i < report.PreviewPages().Count(); ++i) {
        const QPicture &page = report.PreviewPages().Page(i);
        QImage image(page.boundingRect().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPicture(0, 0, page);
        painter.end();
        image.save(folder.filePath(QStringLiteral("preview-%1.png").arg(i + 1)));
    }
    return 0;
}
