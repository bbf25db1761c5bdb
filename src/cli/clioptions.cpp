#include "cli/clioptions.h"

#include "cli/clivalues.h"
#include "points/controller.h"
#include "points/tablefolders.h"

#include <QIODevice>

void CliWrite(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

int CliUsage(QIODevice &err, const QString &message)
{
    CliWrite(err, QStringLiteral("mirevo: ") + message + QLatin1Char('\n'));
    return 2;
}

bool CliIsHelp(const QString &arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

TCliOptions ReadCliOptions(const QStringList &args, const QStringList &names)
{
    TCliOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (CliIsHelp(arg)) {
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

BSRef<IBSSwPoints> OpenCliTable(const TCliOptions &options, QString *error)
{
    const bool hasTable = options.has(QStringLiteral("table"));
    const bool hasTableFile = options.has(QStringLiteral("table-file"));
    if (hasTable && hasTableFile) {
        *error = QStringLiteral("give either --table or --table-file, not both");
        return {};
    }
    if (!hasTable && !hasTableFile) {
        *error = QStringLiteral("missing --table (or --table-file)");
        return {};
    }
    if (hasTable) {
        const QString idText = options.value(QStringLiteral("table"));
        const auto id = ReadTableIdArg(idText);
        if (!id || !Controller().FindClass(*id)) {
            *error = QStringLiteral("unknown table '%1' (see \"mirevo tables\")").arg(idText);
            return {};
        }
        return Controller().GetPointTable(*id);
    }
    const QString path = options.value(QStringLiteral("table-file"));
    QString reason;
    const TBSSwPointTableClassRef cls = LoadTableFile(path, &reason);
    if (!cls) {
        *error = QStringLiteral("table file '%1' %2").arg(path, reason);
        return {};
    }
    return cls->Create();
}
