/*
 * Keeps at most one toolkit translator installed. Each call removes and frees the previous
 * translator before it tries to load a new one for the given locale.
 */
#include "frame/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &installedTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool UseToolkitTranslation(const QLocale &interfaceLocale)
{
    std::unique_ptr<QTranslator> &installed = installedTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // English and the C locale load no file; the old translator is already gone, so the toolkit's
    // built-in texts show.
    if (interfaceLocale.language() == QLocale::English || interfaceLocale.language() == QLocale::C)
        return false;
    auto translator = std::make_unique<QTranslator>();
    // Tries the locale's names from the most to the least specific ("de_CH", then "de").
    if (!translator->load(interfaceLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The translator is stored only after it is installed, so the next call removes exactly the
    // translator that is active.
    installed = std::move(translator);
    return true;
}
