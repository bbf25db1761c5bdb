/*
 * Runs the batch command. It reads a CSV header to learn the delimiter and whether the last column
 * holds times or points, then calculates each row and writes it again with the result appended.
 * Batch holds the state that run and its helpers share: the mode, the delimiter, a cache of tables
 * by ID and an output buffer that write fills and flush empties. Rows are split by splitCsv, their
 * fields read by the cli value readers and calculated with Calculate. A row that fails is still
 * written, with an empty result, and warned about on err.
 */
#include "cli/clibatch.h"

#include "calculator/calculation.h"
#include "cli/clioptions.h"
#include "cli/clireaders.h"
#include "cli/clivalues.h"
#include "points/controller.h"

#include <QByteArrayList>
#include <QFile>
#include <QHash>
#include <QIODevice>

#include <optional>

namespace {

// Every row must split into exactly this many fields, matching the six header columns.
constexpr int kColumns = 6;

// The field separators a header may use: spreadsheet programs in many locales write ";" or tabs.
constexpr char kDelimiters[] = {',', ';', '\t'};

// The fields of one CSV line: separated by the delimiter, a field in double quotes may hold the
// delimiter and "" for a quote. Fields are trimmed of blanks outside the quotes. Nothing when a quote is
// not closed.
std::optional<QList<QString>> splitCsv(const QByteArray &line, char delimiter)
{
    // A tab is a blank to skip only when it is not the delimiter itself.
    const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
    QList<QString> fields;
    QByteArray field;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        field.clear();
        // Leading blanks are skipped first, so a quote after spaces still opens a quoted field.
        while (i < n && blank(line[i]))
            ++i;
        if (i < n && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= n)
                    return std::nullopt;
                if (line[i] == '"') {
                    // A doubled quote inside quotes is one literal quote: "a ""b""" gives a "b".
                    if (i + 1 < n && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            while (i < n && blank(line[i]))
                ++i;
            // After the closing quote only blanks may come before the delimiter; "a"x, gives
            // nothing.
            if (i < n && line[i] != delimiter)
                return std::nullopt;
            fields << QString::fromUtf8(field);
        } else {
            const qsizetype start = i;
            while (i < n && line[i] != delimiter)
                ++i;
            fields << QString::fromUtf8(line.mid(start, i - start)).trimmed();
        }
        // A line ending just after a delimiter yields one more, empty field, because the loop runs
        // again: "a," gives "a" and "". An empty line gives one empty field.
        if (i >= n)
            break;
        ++i; // the delimiter
    }
    return fields;
}

// The line without its line end.
QByteArray chomp(QByteArray line)
{
    // Both "\n" and "\r\n" endings are removed, along with any repeated ones.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

class Batch
{
public:
    Batch(const TBSSwPointTableController &tables, const QString &sourceName, QIODevice &out, QIODevice &err)
        : m_repository(tables), m_source(sourceName), m_out(out), m_err(err)
    {
    }

    int run(QIODevice &in);

private:
    // The result text of one row, or nothing with the reason in *reason.
    std::optional<QByteArray> calculate(const QList<QString> &fields, QString *reason);
    IBSSwPoints *table(int32_t id);
    void warn(qint64 lineNumber, const QString &reason);
    void write(const QByteArray &bytes);
    void flush();

    const TBSSwPointTableController &m_repository;
    QString m_source;
    QIODevice &m_out;
    QIODevice &m_err;
    // Set from the header: true when the last column is points, so each row yields a time.
    bool m_pointsMode = false;
    // Replaced by the delimiter that splits the header; the comma only stands until then.
    char m_delimiter = ',';
    QHash<int32_t, BSRef<IBSSwPoints>> m_tables; // null for IDs without a table
    QByteArray m_buffer;
};

int Batch::run(QIODevice &in)
{
    qint64 lineNumber = 0;
    QByteArray header;
    // Blank lines before the header are skipped, but lineNumber still counts them so messages name
    // the real line.
    while (!in.atEnd() && header.isEmpty()) {
        header = chomp(in.readLine());
        ++lineNumber;
        // A UTF-8 byte order mark is removed only from the very first line.
        if (lineNumber == 1 && header.startsWith("\xEF\xBB\xBF"))
            header.remove(0, 3);
        if (header.trimmed().isEmpty())
            header.clear();
    }
    const QStringList common = {QStringLiteral("table"), QStringLiteral("event"), QStringLiteral("pool"),
                                QStringLiteral("gender"), QStringLiteral("age")};
    bool valid = false;
    // The delimiter is the one that splits the header into the column names.
    for (const char delimiter : kDelimiters) {
        const auto names = splitCsv(header, delimiter);
        QStringList lowered;
        if (names)
            for (const QString &name : *names)
                lowered << name.toLower();
        // Only these six names in this order are accepted, case aside. Each delimiter is tried in
        // turn and the first one that matches wins: "Table;Event;Pool;Gender;Age;Time" is one
        // field for ",", but matches for ";".
        if (lowered == common + QStringList{QStringLiteral("time")} || lowered == common + QStringList{QStringLiteral("points")}) {
            m_pointsMode = lowered.last() == QLatin1String("points");
            m_delimiter = delimiter;
            valid = true;
            break;
        }
    }
    if (!valid) {
        const QString where = header.isEmpty() ? QStringLiteral("no header line")
                                               : QStringLiteral("line %1: the header is not").arg(lineNumber);
        WriteCliMessage(m_err, QStringLiteral("mirevo batch: %1: %2 \"table,event,pool,gender,age,time\" or "
                                              "\"table,event,pool,gender,age,points\"\n")
                                   .arg(m_source, where));
        // Returning here, before the first write, leaves out untouched.
        return CliUsageError;
    }
    // The header is echoed as read, without the byte order mark, and the added column is named for
    // the result: a points column in gives a time column out.
    write(header + m_delimiter + (m_pointsMode ? "time\n" : "points\n"));

    bool failed = false;
    while (!in.atEnd()) {
        const QByteArray line = chomp(in.readLine());
        ++lineNumber;
        // Blank rows are neither written nor counted as failures, so the output can have fewer
        // lines than the input.
        if (line.trimmed().isEmpty())
            continue;
        QString reason;
        std::optional<QByteArray> result;
        if (const auto fields = splitCsv(line, m_delimiter))
            result = calculate(*fields, &reason);
        else
            reason = QStringLiteral("a quoted field is not closed");
        if (!result) {
            failed = true;
            warn(lineNumber, reason);
        }
        // The row is kept byte for byte, and the result follows one more delimiter; it is empty
        // when the row failed.
        write(line + m_delimiter + result.value_or(QByteArray()) + '\n');
    }
    flush();
    // The status is 1 when any row failed, even though every row was written.
    return failed ? CliRowsFailed : CliOk;
}

std::optional<QByteArray> Batch::calculate(const QList<QString> &fields, QString *reason)
{
    if (fields.size() != kColumns) {
        *reason = QStringLiteral("%1 fields instead of %2").arg(fields.size()).arg(kColumns);
        return std::nullopt;
    }
    const auto id = ReadTableIdArg(fields[0]);
    // An ID that does not read and an ID without a table both give the unknown-table reason.
    IBSSwPoints *points = id ? table(*id) : nullptr;
    if (!points) {
        *reason = QStringLiteral("unknown table '%1'").arg(fields[0]);
        return std::nullopt;
    }
    TCalcInput input;
    const auto event = ReadCliEventText(fields[1]);
    if (!event) {
        *reason = event.problem;
        return std::nullopt;
    }
    input.eventRow = *event;
    const auto pool = ReadCliPoolText(fields[2]);
    if (!pool) {
        *reason = pool.problem;
        return std::nullopt;
    }
    input.poolRow = *pool;
    const auto gender = ReadCliGenderText(fields[3]);
    if (!gender) {
        *reason = gender.problem;
        return std::nullopt;
    }
    input.gender = *gender;
    // An empty age is no age group.
    const auto age = fields[4].isEmpty() ? TCliValue<int32_t>::Read(99) : ReadCliAgeText(fields[4]);
    if (!age) {
        *reason = age.problem;
        return std::nullopt;
    }
    input.age = *age;
    input.pointsMode = m_pointsMode;
    if (m_pointsMode) {
        const auto value = ReadCliPointsText(fields[5]);
        if (!value) {
            *reason = value.problem;
            return std::nullopt;
        }
        input.points = *value;
    } else {
        const auto chron = ReadCliTimeText(fields[5]);
        if (!chron) {
            *reason = chron.problem;
            return std::nullopt;
        }
        input.chron = *chron;
    }
    const TCalcOutput output = Calculate(*points, input);
    if (m_pointsMode)
        return ChronToStr(output.chron, false).trimmed().toUtf8();
    return QByteArray::number(output.points);
}

IBSSwPoints *Batch::table(int32_t id)
{
    auto found = m_tables.find(id);
    if (found == m_tables.end())
        found = m_tables.insert(id, m_repository.FindClass(id) ? m_repository.GetPointTable(id) : nullptr);
    return found->get();
}

void Batch::warn(qint64 lineNumber, const QString &reason)
{
    WriteCliMessage(m_err, QStringLiteral("mirevo batch: %1: line %2: %3\n").arg(m_source).arg(lineNumber).arg(reason));
}

void Batch::write(const QByteArray &bytes)
{
    m_buffer += bytes;
    // The buffer is handed to out once it reaches 64 KiB (1 << 16 bytes); run's final flush writes
    // the rest.
    if (m_buffer.size() >= 1 << 16)
        flush();
}

void Batch::flush()
{
    m_out.write(m_buffer);
    m_buffer.clear();
}

const char *const kBatchHelp =
    "Usage: mirevo batch [FILE]\n"
    "Reads CSV rows from FILE (or standard input, also for \"-\") with the header\n"
    "  table,event,pool,gender,age,time    or    table,event,pool,gender,age,points\n"
    "(fields separated by \",\", \";\" or tabs, as the header is) and writes every row again with a column\n"
    "\"points\" (a whole number) or \"time\" (as 48.30 or 1:02.37, empty when there is none) added, in the\n"
    "same order and with the same separator. Columns take the values of \"mirevo points\";\n"
    "table is a table ID, an empty age is 99. A row that cannot be read gets an empty result and a warning\n"
    "with its line number on standard error.\n"
    "\n"
    "Exit status: 0 every row calculated, 1 some row failed, 2 no valid header or unreadable file.\n";

} // namespace

int RunBatchCommand(const QStringList &args, TCliContext &context)
{
    const TCliOptions options = ReadCliOptions(args, {});
    // Help and a bad command line are answered here, before any input is opened.
    if (const auto answer = CliAnswerBeforeRun(options, kBatchHelp, 1, context.out, context.err))
        return *answer;
    const QString path = options.positional.value(0);
    // With no path, or with "-", the rows come from standard input, named "<stdin>" in messages.
    if (path.isEmpty() || path == QLatin1String("-"))
        return RunBatch(context.tables, context.in, QStringLiteral("<stdin>"), context.out, context.err);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CliUsageFailure(context.err, QStringLiteral("cannot read '%1': %2").arg(path, file.errorString()));
    return RunBatch(context.tables, file, path, context.out, context.err);
}

int RunBatch(const TBSSwPointTableController &tables, QIODevice &in, const QString &sourceName, QIODevice &out,
             QIODevice &err)
{
    // A fresh Batch per run, so the table cache and the mode last for one input only.
    return Batch(tables, sourceName, out, err).run(in);
}
