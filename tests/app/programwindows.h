#pragma once

#include "windowfixture.h"

#include "frame/configselect.h"
#include "frame/tarvoscreen.h"
#include "printout/widgets/pointtabledlg.h"
#include "report/document.h"
#include "report/setup/noteeditdlg.h"
#include "report/setup/printsetupdlg.h"
#include "report/widgets/previewdlg.h"
#include "report/widgets/statusdlg.h"

#include <functional>
#include <vector>

// A window of the program other than the main window, made over the main window as the program makes it
// (the test shows it, not modal).
struct ProgramWindow {
    const char *form;
    std::function<std::unique_ptr<QWidget>(TFMain &main)> open;
};

// The calculator window and every other window of the program, in English or (useShippedGerman) in the
// German of the shipped language file.
class ProgramWindowsFixture : public WindowFixture
{
protected:
    void useShippedGerman()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
        SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Germany));
    }

    // The windows; withStatus adds the status window, which only a report run closes.
    std::vector<ProgramWindow> programWindows(bool withStatus = true)
    {
        std::vector<ProgramWindow> windows{
            {"TFPrintPointTable",
             [this](TFMain &main) -> std::unique_ptr<QWidget> {
                 return std::make_unique<TFPrintPointTable>(m_tables, m_printer, main.Calculator()->TableID(), 99, bsscLC, bssgMen, &main);
             }},
            {"TtrvPrintSetupDlg",
             [this](TFMain &main) -> std::unique_ptr<QWidget> {
                 auto setup = std::make_unique<TtrvPrintSetupDlg>(m_printer, &main);
                 setup->SetDocument(&m_document, true);
                 return setup;
             }},
            {"TtrvNoteEditDlg", [](TFMain &main) -> std::unique_ptr<QWidget> { return std::make_unique<TtrvNoteEditDlg>(&main); }},
            {"TtrvPreviewDlg", [](TFMain &main) -> std::unique_ptr<QWidget> { return std::make_unique<TtrvPreviewDlg>(&main); }},
            {"TTrvFTarvoScreen (about box)",
             [](TFMain &main) -> std::unique_ptr<QWidget> { return std::make_unique<TTrvFTarvoScreen>(&main); }},
            {"TFBSConfigSelect",
             [](TFMain &main) -> std::unique_ptr<QWidget> {
                 return std::make_unique<TFBSConfigSelect>(QStringLiteral("Mirevo"),
                                                           QStringList{QStringLiteral("Club"), QStringLiteral("School")},
                                                           QStringLiteral("Club"), &main);
             }},
        };
        if (withStatus) {
            windows.push_back({"TTrvStatusDlg", [](TFMain &main) -> std::unique_ptr<QWidget> {
                                   return std::make_unique<TTrvStatusDlg>(&main, 3, true, true);
                               }});
        }
        return windows;
    }

    // Shows the window over the main window and waits until it has the keyboard.
    static void showActive(QWidget *window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    }

private:
    // The page setup needs its document for as long as it is open.
    TTrvDocument m_document;
};
