#include "testprinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace TestPrinters {

namespace {

const QString kScript = QStringLiteral(MIREVO_PRIVATE_CUPS_SCRIPT);

// The server's folder, named by Isolate and made when a test first asks for queues; the server runs from
// then on.
struct Server {
    QString folder;
    bool made = false;
    bool running = false;

    ~Server()
    {
        // Static destruction: no Qt here, the script stops the server and removes the folder.
        if (made) {
            const std::string command = "'" + kScript.toStdString() + "' stop '" + folder.toStdString() + "'";
            [[maybe_unused]] const int ignored = std::system(command.c_str());
        }
    }
};

Server &server()
{
    static Server instance;
    return instance;
}

// Runs the script; its standard output when it succeeded, else the reason.
bool runScript(const QStringList &arguments, QString *output, QString *reason, int *exitCode = nullptr)
{
    QProcess process;
    process.start(kScript, arguments);
    // Starting a server and adding queues takes a few seconds, more on a busy machine.
    const bool finished = process.waitForStarted(30000) && process.waitForFinished(180000);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (reason)
            *reason = QStringLiteral("%1 %2: %3 %4").arg(kScript, arguments.join(QLatin1Char(' ')), out, err).trimmed();
        return false;
    }
    if (output)
        *output = out;
    return true;
}

} // namespace

void Isolate()
{
    Server &s = server();
    if (!s.folder.isEmpty())
        return;
    // Named now, made only when a server starts: a test process that ends early leaves nothing behind.
    s.folder = QStringLiteral("%1/mirevo-cups.%2.%3")
                   .arg(QDir::tempPath())
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    qputenv("CUPS_SERVER", (s.folder + QStringLiteral("/run/cups.sock")).toLocal8Bit());
    // Neither the machine's client settings nor a default printer chosen in the environment count.
    qputenv("CUPS_SERVERROOT", (s.folder + QStringLiteral("/conf")).toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

bool Available(QString *reason)
{
    static int exitCode = -2;
    static QString why;
    if (exitCode == -2) {
        QString output;
        runScript({QStringLiteral("check")}, &output, &why, &exitCode);
        if (exitCode != 0 && why.isEmpty())
            why = output;
    }
    if (reason)
        *reason = why;
    return exitCode == 0;
}

bool Install(const QStringList &queues, QString *reason)
{
    Server &s = server();
    if (s.folder.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("the test printers were not isolated from the machine's");
        return false;
    }
    if (!s.running && queues.isEmpty())
        return true;
    if (!Available(reason))
        return false;
    if (!s.made) {
        // A folder of that name that exists already is not ours.
        if (::mkdir(s.folder.toLocal8Bit().constData(), 0755) != 0) {
            if (reason)
                *reason = QStringLiteral("the folder %1 could not be made: %2").arg(s.folder, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        s.made = true;
        // CUPS runs its filters as user "lp", which must enter the folder whatever the umask.
        ::chmod(s.folder.toLocal8Bit().constData(), 0755);
    }
    if (s.running)
        return runScript(QStringList{QStringLiteral("queues"), s.folder, QStringLiteral("--hold")} + queues, nullptr, reason);
    const QStringList start{QStringLiteral("start"), QStringLiteral("--hold"), QStringLiteral("--owner"),
                            QString::number(::getpid()), QStringLiteral("--folder"), s.folder};
    s.running = runScript(start + queues, nullptr, reason);
    return s.running;
}

QStringList Jobs(const QString &queue)
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
    if (!lpstat.waitForFinished(60000))
        return {};
    return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Refuse(const QString &queue)
{
    return server().running && runScript({QStringLiteral("refuse"), server().folder, queue}, nullptr, nullptr);
}

} // namespace TestPrinters
