#pragma once

#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// What the commands share: reading their options, writing messages.

// One option a command takes: "--name VALUE" (also "--name=VALUE"), or a switch "--name" that takes no
// value.
struct TCliOption {
    enum TKind { Value, Switch };
    QString name;
    TKind kind = Value;
};

// The options of one command as given: the options in their order (an option may come several times),
// the positional arguments, "-h"/"--help", and the first problem met.
class TCliOptions
{
public:
    bool has(const QString &name) const;
    // The value given last; empty when the option is not given (and for a switch).
    QString value(const QString &name) const;
    // Every value given, in their order.
    QStringList values(const QString &name) const;
    // Every option given, in their order, as name and value (empty for a switch).
    const QList<QPair<QString, QString>> &given() const { return m_given; }
    void add(const QString &name, const QString &value);

    QStringList positional;
    bool help = false;
    QString error; // the first problem met; empty when the arguments are fine

private:
    QList<QPair<QString, QString>> m_given;
};

// Reads args (without the command) accepting only the options listed.
TCliOptions ReadCliOptions(const QStringList &args, const QList<TCliOption> &accepted);

// What the options of a command answer before it runs: a bad option, or an argument beyond the first
// maxPositional, fails with its message on err; a request for help writes help to out and succeeds.
// Nothing when the command should run. A bad option comes before the help, the help before an argument
// too many.
std::optional<int> CliAnswerBeforeRun(const TCliOptions &options, const char *help, qsizetype maxPositional,
                                      QIODevice &out, QIODevice &err);

// "missing --NAME" for the first of the names not given; empty when all are given.
QString MissingCliOption(const TCliOptions &options, const QStringList &names);

// The first of the inputs that the output file is, also under another name or through a link; empty when
// it is none of them (or does not exist yet). Writing it would replace the file the command reads.
QString CliInputAtOutput(const QString &output, const QStringList &inputs);
// "the output 'OUT' is the input 'IN'; give another name", or an empty text when output is none of inputs.
QString CliOutputIsInputProblem(const QString &output, const QStringList &inputs);

bool IsCliHelp(const QString &arg);
void WriteCliText(QIODevice &device, const QString &text);
// Writes a message on err with its control characters shown, not obeyed (BSVisibleText).
void WriteCliMessage(QIODevice &err, const QString &text);
// The one way a command reports a problem: "mirevo: <message>" and a line end on err. Answers the exit
// status of a bad command line, or of an output that failed.
int CliUsageFailure(QIODevice &err, const QString &message);
int CliOutputFailure(QIODevice &err, const QString &message);
