#pragma once

#include "app/calculatorform.h"
#include "app/guiprogram.h"
#include "app/mainwindow.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "controls/listbox.h"
#include "controls/radiobutton.h"
#include "controls/radiogroup.h"
#include "controls/translation.h"
#include "frame/systemx.h"
#include "report/trvprinter.h"
#include "frame/tarvoform.h"
#include "frame/toolkittranslation.h"
#include "i18n/language.h"
#include "i18n/languagecodes.h"
#include "points/controller.h"
#include "settings/programpaths.h"
#include "settings/trvinifile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The program, its settings file, its language files and the user's folders in a fresh temporary
// folder; the catalogue and the table repository (the built-in tables) are made anew for every test.
class WindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
        ProgramPaths().setProgramFile(path(QStringLiteral("mirevo")));
        ProgramPaths().setConfigFolder(path(QStringLiteral("config")));
        CloseSettingsFile();
        FreeLanguage();
        SetUserLanguageLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        InstallFormTranslator();
        RegisterBuiltInPointTables(m_tables);
    }
    void TearDown() override
    {
        m_window.reset();
        UseToolkitTranslation(QLocale(QLocale::English));
        FreeLanguage();
        ResetUserLanguageLocale();
        CloseSettingsFile();
        ProgramPaths().reset();
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    }

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    static void writeLines(const QString &file, const QStringList &lines)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(QLatin1Char('\n')).toLatin1());
    }

    // Creates the main window, shows it and waits until it has the keyboard.
    TFMain &openWindow()
    {
        m_window = std::make_unique<TFMain>(m_tables, m_printer);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        return *m_window;
    }

    TTrvFPCalculator &calc() { return *m_window->Calculator(); }

    // Chooses table, event, pool, gender and age in the calculator as a user would leave them.
    void choose(int32_t table, int eventRow, int poolRow, int genderItem, const char *age)
    {
        calc().PointTables()->SelectKey(table);
        ASSERT_EQ(calc().PointTables()->SelectedKey(), table);
        calc().SwimStyles()->SetSelectedIndex(eventRow);
        calc().Pools()->SetSelectedIndex(poolRow);
        calc().Gender()->Button(genderItem)->click();
        calc().AgeEdit()->SetText(QString::fromLatin1(age));
    }

    QTemporaryDir m_dir;
    QByteArray m_oldDataHome;
    // The window's tables and printers; they outlive the window.
    TBSSwPointTableController m_tables;
    TTrvPrinter m_printer;
    std::unique_ptr<TFMain> m_window;
};

// The text without its accelerator marks.
inline QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}
