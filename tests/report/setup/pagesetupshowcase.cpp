// Shows the page setup dialog on one of its pages, or a lookup popup, for looking at them on a display (or
// under xvfb-run with a screenshot).
// Usage: pagesetup_showcase margins|footer|graphics|misc|address|lookup|multilookup|note
#include "controls/edit.h"
#include "controls/lookup.h"
#include "frame/trvapplication.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/setup/noteeditdlg.h"
#include "report/setup/printsetupdlg.h"
#include "report/trvprinter.h"

#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    TTrvApplication app(argc, argv);
    // Loads the built-in catalogue into the language before any form is built, so the dialogs get
    // its texts.
    Language().LoadFromStrings(BuiltInCatalogueLines());
    // With no argument, the margins page is shown.
    const QByteArray mode = argc > 1 ? argv[1] : "margins";
    // Asks the application to quit after 30 seconds, so an unattended run is told to end.
    QTimer::singleShot(30000, &app, &QApplication::quit);

    if (mode == "note") {
        bool fixed = true;
        QString text = QStringLiteral("<html>\n<body>\n@TABLE@\n</body>\n</html>");
        // EditText runs its own modal loop, so no app.exec is needed for this mode.
        TtrvNoteEditDlg::EditText(80, 15, fixed, text, QStringLiteral("/tmp/points.htt"));
        return 0;
    }
    if (mode == "lookup" || mode == "multilookup") {
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *edit = new TTrvEdit(&form);
        layout->addWidget(edit);
        layout->addStretch();
        form.setGeometry(40, 40, 300, 200);
        form.show();
        if (mode == "multilookup")
            static_cast<TLookup *>(edit->Lookup())->SetMultiSel(true);
        // In multi mode the text "M,X" names two of these keys; otherwise it names the single key
        // W.
        edit->Lookup()->SetEntries({QStringLiteral("M=Men"), QStringLiteral("W=Women"), QStringLiteral("X=Mixed")});
        edit->SetText(mode == "multilookup" ? QStringLiteral("M,X") : QStringLiteral("W"));
        // Opens the popup 200 ms after the loop starts, once the form is on screen.
        QTimer::singleShot(200, edit, [edit] { edit->ShowLookup(); });
        return app.exec();
    }

    TTrvDocument document;
    document.FootLeft = {QStringLiteral("Swim club"), QStringLiteral("@DATE@")};
    document.Images = {QStringLiteral("20;30;50;2;/tmp/logo.gif"), QStringLiteral("150;10;100;1;/tmp/club.bmp")};
    document.HtmlTemplate = QStringLiteral("/tmp/points.htt");
    if (mode == "address")
        document.SetOptions(TDocumentOptions(doCanSetAddressPos) | doCanSetMargins);
    TTrvPrinter printers;
    TtrvPrintSetupDlg dialog(printers);
    dialog.SetDocument(&document, true);
    const QList<QByteArray> pages{"margins", "footer", "graphics", "misc"};
    // indexOf gives -1 for a mode not in the list, such as address, and qMax turns that into page
    // 0.
    const int page = int(qMax(qsizetype(0), pages.indexOf(mode)));
    dialog.move(20, 20);
    dialog.show();
    // The tab widget is found by its object name pgcSetup and switched after show.
    dialog.findChild<QTabWidget *>(QStringLiteral("pgcSetup"))->setCurrentIndex(page);
    return dialog.exec();
}
