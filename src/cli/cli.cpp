#include "cli/cli.h"

#include "cli/clicommands.h"
#include "cli/clioptions.h"
#include "cli/clivalues.h"
#include "config/versioninfo.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "settings/programpaths.h"

#include <QFileDevice>
#include <QIODevice>

namespace {

const char *const kMainHelpHead = "Usage: mirevo [COMMAND] [OPTIONS]\n"
                                  "Swim times to performance points and back, under the point tables of the program.\n"
                                  "\n"
                                  "Commands:\n";

const char *const kMainHelpFoot =
    "\n"
    "  -h, --help        show this help\n"
    "  --version         show the program's version\n"
    "\n"
    "Run \"mirevo COMMAND --help\" for the options of a command. Without a command (also with\n"
    "-CONFIG FILE or the options of the window system) the calculator window opens.\n"
    "\n"
    "Tables are built in; more are read from *.txt table files in \"tables\" next to the program and in\n"
    "$XDG_DATA_HOME/Mirevo/tables (their header needs ID=, a whole number above 0). A table file with the\n"
    "ID of a built-in table that ships without base times supplies them (\"mirevo table import\").\n"
    "\n"
    "Exit status: 0 done, 1 some batch rows failed or a file could not be written, 2 bad command line,\n"
    "unreadable file, unknown printer, or a list or table with problems.\n";

QString synopsis(const TCliCommand &command)
{
    QString text = QString::fromUtf8(command.name);
    if (*command.arguments)
        text += QLatin1Char(' ') + QString::fromUtf8(command.arguments);
    return text;
}

// One line per command, with what follows its name, the summaries in one column; a long name and its
// arguments take a line of their own.
QString commandLines(const QList<const TCliCommand *> &commands)
{
    constexpr int width = 18;
    QString lines;
    for (const TCliCommand *command : commands) {
        QString head = synopsis(*command);
        if (head.size() > width - 2)
            head += QLatin1Char('\n') + QString(width + 2, QLatin1Char(' '));
        else
            head = head.leftJustified(width);
        lines += QStringLiteral("  ") + head + QString::fromUtf8(command->summary) + QLatin1Char('\n');
    }
    return lines;
}

// The overview: every command of the table.
QString mainHelp()
{
    QList<const TCliCommand *> commands;
    for (const TCliCommand &command : CliCommands())
        commands << &command;
    return QString::fromUtf8(kMainHelpHead) + commandLines(commands) + QString::fromUtf8(kMainHelpFoot);
}

// "a, b or c".
QString alternatives(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + names.last();
}

// The first word of commands of two words without a second word that names one of them: the overview of
// those commands for a request for help, else what the word needs.
int answerFirstWord(const QStringList &args, const QStringList &names, QIODevice &out, QIODevice &err)
{
    const QString second = args.value(1);
    if (IsCliHelp(second)) {
        QList<const TCliCommand *> commands;
        for (const QString &name : names)
            commands << FindCliCommand(name);
        WriteCliText(out, QStringLiteral("Usage: mirevo %1 COMMAND [OPTIONS]\nCommands:\n%2\nRun \"mirevo %1 COMMAND --help\" "
                                         "for the options of a command.\n")
                              .arg(args.first(), commandLines(commands)));
        return CliOk;
    }
    const QString asked = second.isEmpty() ? args.first() : args.first() + QLatin1Char(' ') + second;
    return CliUsageFailure(err, QStringLiteral("%1 '%2'; use %3 (see mirevo --help)")
                                    .arg(second.isEmpty() ? QStringLiteral("incomplete command") : QStringLiteral("unknown command"),
                                         asked, alternatives(names)));
}

// The results are only done when they reached standard output: a full disk or a file size limit shows
// when the buffered rest is flushed, and a run whose output was lost must not answer success.
int withOutputWritten(int status, QIODevice &out, QIODevice &err)
{
    auto *file = qobject_cast<QFileDevice *>(&out);
    if (!file || (file->flush() && file->error() == QFileDevice::NoError))
        return status;
    const QString reason = file->errorString();
    const int failed = CliOutputFailure(err, QStringLiteral("cannot write the output: %1").arg(reason));
    return status == CliOk ? failed : status;
}

} // namespace

std::unique_ptr<TBSSwPointTableController> PrepareCli(QIODevice &err)
{
    LoadCliVocabulary();
    auto tables = std::make_unique<TBSSwPointTableController>();
    RegisterBuiltInPointTables(*tables);
    RegisterTableFolders(*tables, DefaultTableFolders(ProgramPaths().programFolder()), [&err](const QString &warning) {
        WriteCliMessage(err, QStringLiteral("mirevo: warning: ") + warning + QLatin1Char('\n'));
    });
    return tables;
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
    qsizetype words = 0;
    const TCliCommand *command = FindCliCommand(args, &words);
    if (command && command->needsGuiFor)
        return command->needsGuiFor(args.mid(words));
    return command && command->needsGui;
}

namespace {

int runCommand(const QStringList &args, TBSSwPointTableController &tables, QIODevice &in, QIODevice &out, QIODevice &err)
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
    qsizetype words = 0;
    if (const TCliCommand *command = FindCliCommand(args, &words)) {
        TCliContext context{in, out, err, tables};
        return command->run(args.mid(words), context);
    }
    if (name.startsWith(QLatin1Char('-')))
        return CliUsageFailure(err, QStringLiteral("unknown option '%1' (see \"mirevo --help\")").arg(name));
    if (const QStringList names = CliCommandSecondWords(name); !names.isEmpty())
        return answerFirstWord(args, names, out, err);
    return CliUsageFailure(err, QStringLiteral("unknown command '%1'; see mirevo --help").arg(name));
}

} // namespace

int RunCli(const QStringList &args, TBSSwPointTableController &tables, QIODevice &in, QIODevice &out, QIODevice &err)
{
    return withOutputWritten(runCommand(args, tables, in, out, err), out, err);
}
