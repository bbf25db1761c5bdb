#include "cli/clioptions.h"

#include "cli/cli.h"

TCliOptions ReadCliOptions(const QStringList &args, const QStringList &names)
{
    TCliOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (IsCliHelp(arg)) {
            options.help = true;
            continue;
        }
        if (!arg.startsWith(QLatin1String("--")) || arg == QLatin1String("--")) {
            if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
                options.error = QStringLiteral("unknown option '%1'").arg(arg);
                return options;
            }
            options.positional << arg;
            continue;
        }
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString name = arg.mid(2, eq < 0 ? -1 : eq - 2);
        if (!names.contains(name)) {
            options.error = QStringLiteral("unknown option '--%1'").arg(name);
            return options;
        }
        if (eq >= 0) {
            options.values.insert(name, arg.mid(eq + 1));
        } else if (i + 1 < args.size()) {
            options.values.insert(name, args.at(++i));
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

bool IsCliHelp(const QString &arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

void WriteCliText(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

int CliUsageFailure(QIODevice &err, const QString &message)
{
    WriteCliText(err, QStringLiteral("mirevo: ") + message + QLatin1Char('\n'));
    return CliUsageError;
}
