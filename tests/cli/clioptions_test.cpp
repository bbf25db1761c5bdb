// The option model of the commands and the table of commands that the overview and the routing read.
#include "cli/cli.h"
#include "cli/clicommand.h"
#include "cli/clicommands.h"
#include "cli/clioptions.h"
#include "cli/clireaders.h"
#include "cli/clivalues.h"

#include <gtest/gtest.h>

#include "clirun.h"

namespace {

const QList<TCliOption> kAccepted = {{QStringLiteral("table")}, {QStringLiteral("age")},
                                     {QStringLiteral("json"), TCliOption::Switch}};

QStringList words(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *word : list)
        result << QString::fromUtf8(word);
    return result;
}

} // namespace

// An option given several times keeps every value in order; the single value is the last one.
TEST(CliOptions, RepeatedOptionsKeepEveryValue)
{
    const TCliOptions options = ReadCliOptions(words({"--table", "3000", "--table=1105", "x.csv", "--table", "3026"}), kAccepted);
    EXPECT_TRUE(options.error.isEmpty()) << options.error.toStdString();
    EXPECT_EQ(options.values(QStringLiteral("table")), words({"3000", "1105", "3026"}));
    EXPECT_EQ(options.value(QStringLiteral("table")), QStringLiteral("3026"));
    EXPECT_EQ(options.positional, words({"x.csv"}));
    EXPECT_FALSE(options.has(QStringLiteral("age")));
    EXPECT_TRUE(options.values(QStringLiteral("age")).isEmpty());
}

TEST(CliOptions, SwitchesTakeNoValue)
{
    const TCliOptions options = ReadCliOptions(words({"--json", "3000", "--age", "12"}), kAccepted);
    EXPECT_TRUE(options.error.isEmpty()) << options.error.toStdString();
    EXPECT_TRUE(options.has(QStringLiteral("json")));
    // What follows a switch is not its value.
    EXPECT_EQ(options.positional, words({"3000"}));
    EXPECT_EQ(options.value(QStringLiteral("age")), QStringLiteral("12"));
    EXPECT_FALSE(ReadCliOptions(words({"--age", "12"}), kAccepted).has(QStringLiteral("json")));
}

TEST(CliOptions, FirstProblemStopsTheReading)
{
    const struct {
        QStringList args;
        const char *error;
    } cases[] = {
        {words({"--colour", "red", "--bogus"}), "unknown option '--colour'"},
        {words({"-x"}), "unknown option '-x'"},
        {words({"--"}), "unknown option '--'"},
        {words({"--age"}), "option '--age' needs a value"},
        {words({"--json=yes"}), "option '--json' takes no value"},
        // A value may look like an option: it is the option's value all the same.
        {words({"--age", "-5"}), ""},
        {words({"-"}), ""},
        {words({"--help", "-h"}), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadCliOptions(c.args, kAccepted).error, QString::fromUtf8(c.error)) << c.args.join(' ').toStdString();
}

// The readers answer the value or one message; the options add what they take.
TEST(CliReaders, MessagesOfTextsAndOptions)
{
    LoadCliVocabulary();
    EXPECT_EQ(ReadCliPoolText(QStringLiteral("20m")).problem, QStringLiteral("unknown pool '20m'"));
    const TCliOptions options = ReadCliOptions(words({"--pool", "20m", "--from-pool", "50m", "--gender", "boys", "--age", "0"}),
                                               {{QStringLiteral("pool")}, {QStringLiteral("from-pool")}, {QStringLiteral("gender")},
                                                {QStringLiteral("age")}, {QStringLiteral("event")}});
    EXPECT_EQ(ReadCliPool(options).problem, QStringLiteral("unknown pool '20m' (use 25m, 50m, 25y, 33m, 16m or 0..4)"));
    ASSERT_TRUE(ReadCliPool(options, QStringLiteral("from-pool")));
    EXPECT_EQ(*ReadCliPool(options, QStringLiteral("from-pool")), 1);
    EXPECT_EQ(ReadCliGender(options).problem, QStringLiteral("unknown gender 'boys' (use men, women or mixed)"));
    EXPECT_EQ(ReadCliAge(options).problem, QStringLiteral("age '0' is not a whole number from 1 to 99"));
    EXPECT_EQ(ReadCliEvent(options).problem, QStringLiteral("missing --event"));
    // No age given: no age group.
    ASSERT_TRUE(ReadCliAge(TCliOptions()));
    EXPECT_EQ(*ReadCliAge(TCliOptions()), 99);
    EXPECT_EQ(ReadCliTable(TCliOptions(), CliTestTables(), QStringLiteral("score-table")).problem,
              QStringLiteral("missing --score-table (or --score-table-file)"));
}

// The text of a row quoted in a message of batch reaches the terminal without its escape sequence.
TEST(CliMessages, BatchRowsCannotSteerTheTerminal)
{
    LoadCliVocabulary();
    const CliRun run = RunCliInMemory({QStringLiteral("batch")},
                                      "table,event,pool,gender,age,time\n3000,\x1b[2J\x1b[31m,50m,men,99,50.00\n");
    EXPECT_EQ(run.status, CliRowsFailed);
    EXPECT_FALSE(run.err.contains(QChar(0x1b))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral(R"(\x1B[2J\x1B[31m)"))) << run.err.toStdString();
}

// The overview of "mirevo --help", the routing and the application object all follow the table.
TEST(CliCommandTable, HelpAndRoutingFollowTheTable)
{
    const CliRun help = RunCliInMemory({QStringLiteral("--help")});
    ASSERT_EQ(help.status, CliOk);
    const QString commands = help.out.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    // A line per command, starting with its name; a long one's summary follows on a line of its own.
    QStringList lines;
    for (const QString &line : commands.split(QLatin1Char('\n')))
        if (!line.startsWith(QStringLiteral("   ")))
            lines << line;
    QStringList names;
    for (const TCliCommand &command : CliCommands()) {
        const QString name = QString::fromUtf8(command.name);
        names << name;
        EXPECT_TRUE(CliHasCommand({name})) << command.name;
        EXPECT_EQ(CliNeedsGui({name, QStringLiteral("--help")}), command.needsGui) << command.name;
        EXPECT_EQ(FindCliCommand(name), &command);
        EXPECT_TRUE(commands.contains(QString::fromUtf8(command.summary))) << command.name;
        const CliRun own = RunCliInMemory({name, QStringLiteral("--help")});
        EXPECT_EQ(own.status, CliOk) << command.name;
        EXPECT_TRUE(own.out.startsWith(QStringLiteral("Usage: mirevo ") + name)) << own.out.toStdString();
        // Typed as two words, a name of two words finds its command too.
        qsizetype words = 0;
        EXPECT_EQ(FindCliCommand(QStringList{name.split(QLatin1Char(' ')) + QStringList{QStringLiteral("x")}}, &words), &command);
        EXPECT_EQ(words, name.count(QLatin1Char(' ')) + 1);
    }
    // One line per command, in the table's order, each starting with the command's name.
    ASSERT_EQ(lines.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("  ") + names[i] + QLatin1Char(' '))) << lines[i].toStdString();
    EXPECT_EQ(FindCliCommand(QStringLiteral("Tables")), nullptr);
    EXPECT_FALSE(CliNeedsGui({QStringLiteral("tabels")}));
    EXPECT_FALSE(CliNeedsGui({}));
}
