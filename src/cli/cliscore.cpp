/*
 * Implements "mirevo score". It reads the options into a TScoreCommand and checks the outputs, the
 * age rule and the tables. It then scores the LENEX file through ScoreResultFile into one of three
 * sinks: CSV buffered for standard output, CSV or JSON through a whole-file writer, or a collector
 * whose swims feed a printout run by a file output of ReportOutputKinds. The option list, the help
 * and the "one output" message are all generated from kDataOutputs and those file outputs, so an
 * entry added there appears in all three. Bad input ends through CliUsageFailure and a failed
 * write through CliOutputFailure.
 */
#include "cli/cliscore.h"

#include "base/wholefile.h"
#include "calculator/interfacetexts.h"
#include "cli/clioptions.h"
#include "report/outputkinds.h"
#include "cli/clireaders.h"
#include "cli/clivalues.h"
#include "i18n/language.h"
#include "points/controller.h"
#include "report/filechoice.h"
#include "report/reportstatus.h"
#include "report/trvreport.h"
#include "results/resultcsv.h"
#include "results/resultjson.h"
#include "results/scorefile.h"
#include "resultsprint/resultsprintout.h"

#include <QBuffer>

#include <exception>
#include <memory>

namespace {

// The help is split into a head and a foot because the output lines between them are built at run
// time from the output lists.
const char *const kScoreHelpHead =
    "Usage: mirevo score FILE (--table ID | --table-file PATH)... [--age-rule year|day] [OUTPUT]\n"
    "Scores every swim of a LENEX result file (.lef, or zipped .lxf) under each table given, in their order.\n"
    "\n"
    "Options:\n"
    "  --table ID          a point table (see \"mirevo tables\"); give one or more\n"
    "  --table-file PATH   a table text in PATH; its header's ID labels its column\n"
    "  --age-rule RULE     year (default): the year of the session minus the year of birth, or as the\n"
    "                      meet's AGEDATE says; day: the age on the day of the session\n"
    "  -h, --help          show this help\n"
    "\n"
    "OUTPUT is at most one of (without one, CSV goes to standard output):\n";
const char *const kScoreHelpFoot =
    "\n"
    "CSV: UTF-8, one header row, one row per swim with the columns result_id, session_date, event_number,\n"
    "event, course, gender, lastname, firstname, birth_year, club, age, time, status, file_points and\n"
    "points_<ID> per table. A swim with a status, without a time, in a pool no table knows, or a relay\n"
    "under a table without relay base times gets no points. The printout lists the events with their swims\n"
    "ranked by the first table's points.\n"
    "\n"
    "Exit status: 0 done, 1 the output could not be written (an existing file is kept), 2 bad command\n"
    "line, unknown table, or a file that is not a readable LENEX file (nothing is written then).\n";

// These names are compared with the names options.given() yields. They match what
// CliTableOptions() builds for "table": "table" and "table-file".
const QString kTable = QStringLiteral("table");
const QString kTableFile = QStringLiteral("table-file");
const QString kAgeRule = QStringLiteral("age-rule");

// The outputs of the scored swims themselves.
enum class TDataFormat { Csv, Json };
// The option is the bare name, e.g. "csv" for --csv FILE.
struct TDataOutput {
    QString option;
    TDataFormat format;
    QString help;
};
// The order of the entries here sets their order in the options, in the help and in the "at most
// one output" message.
const TDataOutput kDataOutputs[] = {
    {QStringLiteral("csv"), TDataFormat::Csv, QStringLiteral("write the CSV to FILE")},
    {QStringLiteral("json"), TDataFormat::Json, QStringLiteral("write a JSON array, one object per swim")},
};

// The printout goes where the print command writes files: its file outputs, taken from its list.
QList<const TReportOutputKind *> printoutOutputs()
{
    QList<const TReportOutputKind *> outputs;
    // Only kinds that write a file and have a value name are kept, so each one can be shown as
    // --KEY VALUE.
    for (const TReportOutputKind &output : ReportOutputKinds())
        if (output.WritesFile() && !output.ValueName.isEmpty())
            outputs << &output;
    return outputs;
}

QList<TCliOption> scoreOptions()
{
    // ReadCliOptions gets this list: the table options, the age rule, the data outputs, then the
    // printout outputs.
    QList<TCliOption> options = CliTableOptions();
    options << TCliOption{kAgeRule};
    for (const TDataOutput &output : kDataOutputs)
        options << TCliOption{output.option};
    for (const TReportOutputKind *output : printoutOutputs())
        options << TCliOption{output->Key};
    return options;
}

QByteArray scoreHelp()
{
    QString outputs;
    for (const TDataOutput &output : kDataOutputs)
        outputs += QStringLiteral("  %1%2\n").arg(QStringLiteral("--%1 FILE").arg(output.option), -20).arg(output.help);
    for (const TReportOutputKind *output : printoutOutputs())
        outputs += QStringLiteral("  %1%2 of the results printout\n")
                       .arg(QStringLiteral("--%1 %2").arg(output->Key, output->ValueName), -20)
                       .arg(output->Help);
    return QByteArray(kScoreHelpHead) + outputs.toUtf8() + kScoreHelpFoot;
}

// What the command was asked for.
struct TScoreCommand {
    TScoreRequest request;
    // When readCommand succeeds, at most one of data and printout is set. Both null with an empty
    // target means CSV to standard output.
    const TDataOutput *data = nullptr;          // CSV or JSON to a file
    const TReportOutputKind *printout = nullptr;  // the printout to a file
    QString target;                             // the file; empty for CSV to standard output
};

// The tables in the order given; the message of the first that cannot be used, or an empty text.
QString readTables(const TCliOptions &options, const TBSSwPointTableController &repository,
                   std::vector<TScoringTable> &tables)
{
    // Tables are added in the order given() lists them, with --table and --table-file interleaved.
    // For example, --table A --table-file b.txt --table C yields A, b, C.
    for (const auto &[name, value] : options.given()) {
        if (name == kTable) {
            const auto id = ReadTableIdArg(value);
            // An ID that does not parse skips the lookup and gets the same unknown-table message.
            const auto table = id ? OpenScoringTable(repository, *id) : std::nullopt;
            if (!table)
                return QStringLiteral("unknown table '%1' (see \"mirevo tables\")").arg(value);
            tables.push_back(*table);
        } else if (name == kTableFile) {
            QString reason;
            const auto table = OpenScoringTableFile(value, &reason);
            if (!table)
                return QStringLiteral("table file '%1' %2").arg(value, reason);
            tables.push_back(*table);
        }
    }
    // Checked after the loop: when no table option is given, the loop adds nothing and this
    // message is the answer.
    if (tables.empty())
        return QStringLiteral("give at least one table: --table ID or --table-file PATH");
    // Runs only once every table is in, since whether a label is unique depends on the whole list.
    MakeScoringLabelsUnique(tables);
    return {};
}

QString oneOutputProblem()
{
    QStringList outputs;
    for (const TDataOutput &output : kDataOutputs)
        outputs << QStringLiteral("--%1 FILE").arg(output.option);
    for (const TReportOutputKind *output : printoutOutputs())
        outputs << QStringLiteral("--%1 %2").arg(output->Key, output->ValueName);
    // The last alternative is taken off so the message reads "A, B or C". kDataOutputs alone holds
    // two entries, so the list is never empty here.
    const QString last = outputs.takeLast();
    return QStringLiteral("give at most one output: %1 or %2").arg(outputs.join(QStringLiteral(", ")), last);
}

// Reads the command; answers the message of the first problem, or an empty text.
QString readCommand(const TCliOptions &options, const TBSSwPointTableController &repository, TScoreCommand &command)
{
    // Only the first positional argument is used, as the result file.
    if (options.positional.isEmpty())
        return QStringLiteral("missing the result FILE");
    command.request.path = options.positional.first();
    int outputs = 0;
    QString option;
    // Every given output option is counted. data, printout and option keep the last one seen,
    // which matters only when the count is exactly one.
    for (const TDataOutput &output : kDataOutputs) {
        if (options.has(output.option)) {
            ++outputs;
            command.data = &output;
            option = output.option;
        }
    }
    for (const TReportOutputKind *output : printoutOutputs()) {
        if (options.has(output->Key)) {
            ++outputs;
            command.printout = output;
            option = output->Key;
        }
    }
    if (outputs > 1)
        return oneOutputProblem();
    if (outputs == 1) {
        command.target = options.value(option);
        // An empty value is refused here because an empty target later means standard output.
        if (command.target.isEmpty())
            return QStringLiteral("--%1 needs a file name").arg(option);
    }
    // Without --age-rule the request keeps its own default rule.
    if (options.has(kAgeRule)) {
        const auto rule = AgeRuleFromText(options.value(kAgeRule));
        if (!rule)
            return QStringLiteral("unknown age rule '%1' (use year or day)").arg(options.value(kAgeRule));
        command.request.ageRule = *rule;
    }
    // Tables are read last, so mistakes in the outputs or the age rule are reported before any
    // table file is opened.
    return readTables(options, repository, command.request.tables);
}

int refused(QIODevice &err, const QString &path, const TLenexError &error)
{
    // A LENEX file that cannot be read is a usage failure, reported as "PATH: error text".
    return CliUsageFailure(err, QStringLiteral("%1: %2").arg(path, error.Text()));
}

int cannotWrite(QIODevice &err, const QString &target, const QString &reason)
{
    return CliOutputFailure(err, QStringLiteral("cannot write '%1': %2").arg(target, reason));
}

// A writer of the format on the device, and whether it lost bytes.
struct TDataWriter {
    std::unique_ptr<IScoreSink> sink;
    // failed holds a raw pointer to the writer that sink owns, so it must not be called after sink
    // is gone; both live in the same TDataWriter.
    std::function<bool()> failed;
};

TDataWriter dataWriter(TDataFormat format, QIODevice &device)
{
    if (format == TDataFormat::Json) {
        auto writer = std::make_unique<TJsonScoreWriter>(device);
        const TJsonScoreWriter *json = writer.get();
        // The pointer is taken before the unique_ptr is moved. Moving a unique_ptr does not move
        // the object it owns, so json still points at the writer.
        return {std::move(writer), [json] { return json->Failed(); }};
    }
    auto writer = std::make_unique<TCsvScoreWriter>(device);
    const TCsvScoreWriter *csv = writer.get();
    return {std::move(writer), [csv] { return csv->Failed(); }};
}

// CSV on standard output: gathered whole first, so that a refused file writes nothing there either.
int scoreToStandardOutput(const TScoreCommand &command, TCliContext &io)
{
    // Scoring writes into memory first. The bytes reach io.out only after the whole file has been
    // scored.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const TDataWriter writer = dataWriter(TDataFormat::Csv, buffer);
    const TScoreOutcome outcome = ScoreResultFile(command.request, *writer.sink);
    if (!outcome.ok)
        return refused(io.err, command.request.path, outcome.error);
    // A short write to standard output, checked against bytes.size(), ends as an output failure.
    if (io.out.write(bytes) != bytes.size())
        return CliOutputFailure(io.err, QStringLiteral("cannot write to standard output: %1").arg(io.out.errorString()));
    return CliOk;
}

// CSV or JSON in a file that replaces the old one only when written whole.
int scoreToDataFile(const TScoreCommand &command, TCliContext &io)
{
    // read becomes true only once the callback has run. If the whole-file writer fails before
    // calling it, the failure ends through cannotWrite.
    bool read = false;
    TScoreOutcome outcome;
    QString reason;
    const bool written = BSWriteFileWholeWith(
        command.target,
        [&](QIODevice &file, QString &why) {
            const TDataWriter writer = dataWriter(command.data->format, file);
            outcome = ScoreResultFile(command.request, *writer.sink);
            read = true;
            // A lost byte gives the device's error as the reason. Returning false, for a refused
            // file or a failed write, reports the write as not done, so the old file is not
            // replaced.
            if (writer.failed())
                why = file.errorString();
            return outcome.ok && !writer.failed();
        },
        &reason);
    // A refused LENEX file is reported before the write failure that the callback's false return
    // also causes, so the message names the actual cause.
    if (read && !outcome.ok)
        return refused(io.err, command.request.path, outcome.error);
    if (!written)
        return cannotWrite(io.err, command.target, reason);
    return CliOk;
}

// The results printout of every swim, written through the print command's output.
int scoreToPrintout(const TScoreCommand &command, TCliContext &io)
{
    TScoreCollector collector;
    // The collector's meets and results become the printout data, once the whole file has been
    // scored.
    const TScoreOutcome outcome = ScoreResultFile(command.request, collector);
    if (!outcome.ok)
        return refused(io.err, command.request.path, outcome.error);

    TResultsPrintData data;
    // Meet name and city come from the first meet only; a file with no meet leaves them empty.
    if (!collector.Meets().empty()) {
        data.meetName = collector.Meets().front().name;
        data.meetCity = collector.Meets().front().city;
    }
    // The table names keep the request's order, so the first table, by which the help says swims
    // are ranked, comes first here too.
    for (const TScoringTable &table : command.request.tables) {
        data.tableNames << table.name;
        data.tableShortNames << table.shortName;
    }
    data.swims = collector.Results();

    // The catalogue as the window loads it, so the printout comes in the print language the window uses.
    LoadInterfaceCatalogue(Language());
    TTrvReport report;
    TResultsPrintout printout(std::move(data));
    printout.Attach(report);
    report.Loaded();
    report.SetOwnerCaption(QStringLiteral("Score result file"));
    // An error from the output arrives as an exception and becomes a write failure carrying its
    // what() text. The printout is always made as one copy.
    try {
        RunWithoutStatusDialog([&](ITrvReportStatus &status) { command.printout->Run(report, command.target, 1, status); });
    } catch (const std::exception &error) {
        return cannotWrite(io.err, command.target, QString::fromUtf8(error.what()));
    }
    return CliOk;
}

} // namespace

bool ScoreNeedsGui(const QStringList &args)
{
    // Parses with the same option list as the run, so an option asks for the GUI only when the run
    // would also see it.
    const TCliOptions options = ReadCliOptions(args, scoreOptions());
    for (const TReportOutputKind *output : printoutOutputs())
        if (options.has(output->Key))
            return true;
    return false;
}

int RunScoreCommand(const QStringList &args, TCliContext &io)
{
    const TCliOptions options = ReadCliOptions(args, scoreOptions());
    // The help is built before the check so that CliAnswerBeforeRun can print it.
    const QByteArray help = scoreHelp();
    if (const auto answer = CliAnswerBeforeRun(options, help.constData(), 1, io.out, io.err))
        return *answer;
    TScoreCommand command;
    if (const QString problem = readCommand(options, io.tables, command); !problem.isEmpty())
        return CliUsageFailure(io.err, problem);

    // The target is compared with the result file and every table file, so a command that would
    // write over one of its inputs is refused. An empty target, meaning standard output, is passed
    // in as well.
    if (const QString problem = CliOutputIsInputProblem(command.target, QStringList{command.request.path}
                                                                            + options.values(kTableFile));
        !problem.isEmpty())
        return CliUsageFailure(io.err, problem);
    if (command.target.isEmpty())
        return scoreToStandardOutput(command, io);
    // A file goes into an existing folder only: nothing is created for a mistyped path.
    if (const QString folder = MissingOutputFolder(command.target); !folder.isEmpty())
        return cannotWrite(io.err, command.target, QStringLiteral("the folder '%1' does not exist").arg(folder));
    // With a target, a set data entry means a CSV or JSON file; otherwise the target is for the
    // printout.
    return command.data ? scoreToDataFile(command, io) : scoreToPrintout(command, io);
}
