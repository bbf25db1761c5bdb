/*
 * Parses a command's arguments into a TCliOptions and writes the messages and exit statuses the
 * commands share. ReadCliOptions records each option as a name–value pair in the order given, so
 * value answers the last one and values answers all of them. CliAnswerBeforeRun then decides, from
 * the error, the help flag and the positional count, whether the command stops before it runs.
 * CliInputAtOutput compares files by device and inode. Every failure is written through
 * CliUsageFailure or CliOutputFailure with the "mirevo: " prefix.
 */
#include "cli/clioptions.h"

#include "base/visibletext.h"
#include "cli/clicommand.h"

#include <QFile>

#include <algorithm>

#include <sys/stat.h>

bool TCliOptions::has(const QString &name) const
{
    return std::any_of(m_given.begin(), m_given.end(), [&name](const auto &given) { return given.first == name; });
}

QString TCliOptions::value(const QString &name) const
{
    // Scanned from the end so that a repeated option answers its last value: "--age 10 --age 12"
    // gives "12".
    for (auto it = m_given.crbegin(); it != m_given.crend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

QStringList TCliOptions::values(const QString &name) const
{
    QStringList found;
    for (const auto &given : m_given)
        if (given.first == name)
            found << given.second;
    return found;
}

void TCliOptions::add(const QString &name, const QString &value)
{
    m_given.append(qMakePair(name, value));
}

TCliOptions ReadCliOptions(const QStringList &args, const QList<TCliOption> &accepted)
{
    TCliOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // -h and --help are accepted anywhere and parsing goes on. An error later on the line
        // still returns early, and CliAnswerBeforeRun checks the error before the help.
        if (IsCliHelp(arg)) {
            options.help = true;
            continue;
        }
        // A bare "--" and a lone "-" are kept as positional arguments; "--" does not end the
        // options. Any other argument that starts with one dash, such as "-x", is an error.
        if (!arg.startsWith(QLatin1String("--")) || arg == QLatin1String("--")) {
            if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
                options.error = QStringLiteral("unknown option '%1'").arg(arg);
                return options;
            }
            options.positional << arg;
            continue;
        }
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        // The name runs from after "--" to the first "=", or to the end. "--age=12" has eq 5, so
        // the name is mid(2, 3) = "age" and the value is "12".
        const QString name = arg.mid(2, eq < 0 ? -1 : eq - 2);
        const auto option = std::find_if(accepted.begin(), accepted.end(), [&name](const TCliOption &o) { return o.name == name; });
        if (option == accepted.end()) {
            options.error = QStringLiteral("unknown option '--%1'").arg(name);
            return options;
        }
        if (option->kind == TCliOption::Switch) {
            if (eq >= 0) {
                options.error = QStringLiteral("option '--%1' takes no value").arg(name);
                return options;
            }
            options.add(name, QString());
        } else if (eq >= 0) {
            options.add(name, arg.mid(eq + 1));
        } else if (i + 1 < args.size()) {
            options.add(name, args.at(++i));
        } else {
            options.error = QStringLiteral("option '--%1' needs a value").arg(name);
            return options;
        }
    }
    return options;
}

std::optional<int> CliAnswerBeforeRun(const TCliOptions &options, const char *help, qsizetype maxPositional,
                                      QIODevice &out, QIODevice &err)
{
    if (!options.error.isEmpty())
        return CliUsageFailure(err, options.error);
    if (options.help) {
        out.write(help);
        return CliOk;
    }
    if (options.positional.size() > maxPositional)
        return CliUsageFailure(err, QStringLiteral("unexpected argument '%1'").arg(options.positional.at(maxPositional)));
    return std::nullopt;
}

QString MissingCliOption(const TCliOptions &options, const QStringList &names)
{
    for (const QString &name : names)
        if (!options.has(name))
            return QStringLiteral("missing --%1").arg(name);
    return {};
}

QString CliInputAtOutput(const QString &output, const QStringList &inputs)
{
    struct stat target{};
    // Only a regular file is replaced by what is written; a device such as /dev/stdout is not.
    if (output.isEmpty() || ::stat(QFile::encodeName(output).constData(), &target) != 0 || !S_ISREG(target.st_mode))
        return {};
    // Files are compared by device and inode, so a link or another spelling of the same path still
    // matches. An empty input, or one that cannot be stat'ed, is skipped.
    for (const QString &input : inputs) {
        struct stat source{};
        if (!input.isEmpty() && ::stat(QFile::encodeName(input).constData(), &source) == 0
            && source.st_dev == target.st_dev && source.st_ino == target.st_ino)
            return input;
    }
    return {};
}

QString CliOutputIsInputProblem(const QString &output, const QStringList &inputs)
{
    const QString input = CliInputAtOutput(output, inputs);
    // An empty answer from CliInputAtOutput means no clash, so no message is made.
    if (input.isEmpty())
        return {};
    return QStringLiteral("the output '%1' is the input '%2'; give another name").arg(output, input);
}

bool IsCliHelp(const QString &arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

void WriteCliText(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

void WriteCliMessage(QIODevice &err, const QString &text)
{
    WriteCliText(err, BSVisibleText(text));
}

int CliUsageFailure(QIODevice &err, const QString &message)
{
    // The message passes through WriteCliMessage, so control characters in a user's path are shown
    // rather than sent to the terminal.
    WriteCliMessage(err, QStringLiteral("mirevo: ") + message + QLatin1Char('\n'));
    return CliUsageError;
}

int CliOutputFailure(QIODevice &err, const QString &message)
{
    WriteCliMessage(err, QStringLiteral("mirevo: ") + message + QLatin1Char('\n'));
    return CliOutputFailed;
}
