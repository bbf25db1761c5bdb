/*
 * Implements the program-services singleton. The constructor reads the beta flag and version
 * values and sets the application title. A repeating precise timer drives the start screen, and on
 * each tick TStartScreenTiming decides the next interval, when the timer stops and when the screen
 * closes. ShowAbout reuses the factory that ShowStartScreen keeps.
 */
#include "frame/systemx.h"

#include "config/versioninfo.h"
#include "frame/tarvoscreen.h"
#include "frame/trvapplication.h"
#include "settings/trvinifile.h"

#include <QCoreApplication>

#include <memory>

namespace {

// A guarded pointer: it becomes null when the application object deletes the instance, so SystemX
// would then create a fresh one.
QPointer<TTrvSystemX> g_systemX;

} // namespace

TTrvSystemX::TTrvSystemX(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(false);
    // A coarse timer may fire up to 5 % early; the minimum display time is a minimum.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TTrvSystemX::tick);
    m_isBeta = SettingsFile().ReadBool(QStringLiteral("Special"), QStringLiteral("BBeta"), false);
    const TBSVersionInfo &version = TBSVersionInfo::Build();
    m_productName = version.ProductName;
    m_versionText = version.VersionText();
    // Only the first four characters of the version text are used, e.g. "2006" of "2006.16".
    TTrvApplication::SetTitle(m_productName + QLatin1Char(' ') + m_versionText.left(4));
}

TTrvSystemX::~TTrvSystemX()
{
    delete m_startScreen;
}

void TTrvSystemX::ShowStartScreen(int seconds, FormFactory factory)
{
    m_factory = std::move(factory);
    // A second call replaces any start screen that is still open.
    delete m_startScreen;
    m_startScreen = m_factory();
    m_startScreen->ShowAsStartScreen();
    m_timing.Started(seconds);
    m_timer.start(m_timing.Interval());
}

void TTrvSystemX::StartupDone()
{
    m_timing.StartupDone();
}

void TTrvSystemX::CloseStartScreen()
{
    m_timer.stop();
    delete m_startScreen;
}

void TTrvSystemX::tick()
{
    // Tick is asked before Running, so the tick that closes the screen also stops the timer.
    const bool closeNow = m_timing.Tick();
    if (!m_timing.Running())
        m_timer.stop();
    else if (m_timer.interval() != m_timing.Interval())
        m_timer.setInterval(m_timing.Interval());
    if (closeNow)
        delete m_startScreen;
}

void TTrvSystemX::ShowAbout()
{
    // The about form is owned here and is freed when exec returns.
    const std::unique_ptr<TTrvTarvoForm> about(m_factory ? m_factory() : new TTrvFTarvoScreen());
    about->exec();
}

TTrvSystemX &SystemX()
{
    if (!g_systemX)
        g_systemX = new TTrvSystemX(QCoreApplication::instance());
    return *g_systemX;
}
