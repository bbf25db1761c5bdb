#include "cli/cli.h"

#include "cli/clicommands.h"
#include "cli/clioptions.h"
#include "cli/clivalues.h"
#include "config/versioninfo.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "settings/programpaths.h"

#include <QIODevice>

namespace {

const char *const kMainHelpHead = "Usage: mirevo [COMMAND] [OPTIONS]\n"
                                  "Swim times to performance points and back, under the point tables of the program.\n"
                                  "\n"
                                  "Commands:\n";

const char *const kMainHelpFoot =
    "\n"
    "  -h, --help      show this help\n"
    "  --version       show the program's version\n"
    "\n"
    "Run \"mirevo COMMAND --help\" for the options of a command. Without a command (also with\n"
    "-CONFIG FILE or the options of the window system) the calculator window opens.\n"
    "\n"
    "Tables are built in; more are read from *.txt table files in \"tables\" next to the program and in\n"
    "$XDG_DATA_HOME/Mirevo/tables (their header needs ID=, a whole number above 0).\n"
    "\n"
    "Exit status: 0 done, 1 some batch rows failed or the output could not be written, 2 bad command\n"
    "line, unreadable file or unknown printer.\n";

// The overview: one line per command of the table, with what follows its name.
QString mainHelp()
{
    QString commands;
    for (const TCliCommand &command : CliCommands()) {
        QString synopsis = QString::fromUtf8(command.name);
        if (*command.arguments)
            synopsis += QLatin1Char(' ') + QString::fromUtf8(command.arguments);
        commands += QStringLiteral("  %1%2\n").arg(synopsis, -16).arg(QString::fromUtf8(command.summary));
    }
    return QString::fromUtf8(kMainHelpHead) + commands + QString::fromUtf8(kMainHelpFoot);
}

} // namespace

void PrepareCli(QIODevice &err)
{
    LoadCliVocabulary();
    RegisterTableFolders(Controller(), DefaultTableFolders(ProgramPaths().programFolder()), [&err](const QString &warning) {
        WriteCliText(err, QStringLiteral("mirevo: warning: ") + warning + QLatin1Char('\n'));
    });
}

bool CliHasCommand(const QStringList &args)
{
    if (args.isEmpty())
        return false;
    const QString &first = args.first();
    if (IsCliHelp(first) || first == QLatin1String("--version"))
        return true;
    // Options and switches belong to the window ("-CONFIG FILE", "/config FILE", Qt's "-platform NAME");
    // any other word is a command, known or not, so a mistyped one is answered here.
    return !first.startsWith(QLatin1Char('-')) && !first.startsWith(QLatin1Char('/'));
}

bool CliNeedsGui(const QStringList &args)
{
    const TCliCommand *command = args.isEmpty() ? nullptr : FindCliCommand(args.first());
    if (command && command->needsGuiFor)
        return command->needsGuiFor(args.mid(1));
    return command && command->needsGui;
}

int RunCli(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err)
{
    if (args.isEmpty() || IsCliHelp(args.first())) {
        WriteCliText(out, mainHelp());
        return CliOk;
    }
    if (args.first() == QLatin1String("--version")) {
        const TBSVersionInfo &version = TBSVersionInfo::Build();
        // The build number also in a debug build, whose build text names no number.
        WriteCliText(out, version.ProductTitle() + QStringLiteral(", Build ") + version.VersionPart(4) + QLatin1Char('\n'));
        return CliOk;
    }
    const QString &name = args.first();
    if (const TCliCommand *command = FindCliCommand(name)) {
        TCliStreams io{in, out, err};
        return command->run(args.mid(1), io);
    }
    if (name.startsWith(QLatin1Char('-')))
        return CliUsageFailure(err, QStringLiteral("unknown option '%1' (see \"mirevo --help\")").arg(name));
    return CliUsageFailure(err, QStringLiteral("unknown command '%1'; see mirevo --help").arg(name));
}
