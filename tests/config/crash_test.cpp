// Crash reports of a program that really crashes: the test runs a helper program as a child process and
// reads the error file it leaves behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// The 78-dash line that opens each report in the error file; counting it in a report's text tells
// how many reports were appended.
const QString Separator = QString(78, QLatin1Char('-'));

// What one run of the helper left behind: how it ended, its exit code, and both output streams
// decoded as UTF-8.
struct ChildRun
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    // QProcess gives a meaningful exit code only for a normal exit, so the tests check it only
    // when they expect one.
    int exitCode = -1;
    QString out;
    QString err;
};

// Each test gets a fresh temporary folder holding its own copy of the helper, so the default error
// file and the state folder never hold reports from another test.
class CrashReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A copy of the helper in a folder of its own, so the default error file (the program's name with
        // ".err" in the program's folder) lands in the test's folder.
        m_helper = m_dir.filePath(QStringLiteral("config_crash_helper"));
        // CRASH_HELPER is a string macro naming the built helper; the copy cannot collide because
        // the folder is new.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CRASH_HELPER), m_helper));
        // Makes sure the owner may execute the copy, so QProcess::start can run it.
        QFile::setPermissions(m_helper, QFile::permissions(m_helper) | QFileDevice::ExeOwner);
    }

    // Starts the helper and waits up to 60 seconds; the result is collected even after a timeout,
    // by which time the EXPECT has already failed the test.
    ChildRun run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the event modes create a TTrvApplication and show widgets
        // without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Points the state folder into the test folder, so a fallback error file lands under
        // state/config_crash_helper/ (see UnwritableErrorFileFallsBackToTheStateFolder).
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
        // The child dies on purpose; a core file would only litter the folder.
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS"))
                                                       + QStringLiteral(":disable_coredump=1"));
        process.setProcessEnvironment(env);
        process.start(m_helper, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << "the helper did not end";
        ChildRun result;
        result.status = process.exitStatus();
        result.exitCode = process.exitCode();
        // Standard output carries the helper's REPORTED, DIALOG and CONTINUED lines; standard
        // error carries the reporter's "crash report appended to" message.
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Where reports go when no --errorfile is given: the program's name plus ".err", in the
    // program's folder.
    QString defaultErrorFile() const { return m_dir.filePath(QStringLiteral("config_crash_helper.err")); }

    // Returns an empty string when the file cannot be opened, so a missing report fails the
    // content checks instead of stopping the test.
    static QString readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir m_dir;
    QString m_helper;
};

struct FatalCase
{
    const char *mode;
    // Compared as a prefix right after "fatal signal ", so the line may carry more text after the
    // name.
    const char *signal;
    const char *frame; // a function that must appear in the stack trace
};

class FatalSignalTest : public CrashReportTest, public ::testing::WithParamInterface<FatalCase>
{
};

// Checks the report line by line: separator, project lines with the configuration before the user,
// the header, and the "what happened" line; then a frame inside the stack trace and a single
// separator.
TEST_P(FatalSignalTest, ReportWithProjectLinesAndStackIsAppendedAndTheProcessDies)
{
    const FatalCase c = GetParam();
    const QString config = m_dir.filePath(QStringLiteral("club.ini"));
    // In the helper, setUpHook runs after TBSCrashReporter::Install, so these project lines come
    // from settings made after the handler was installed.
    const ChildRun child = run({QString::fromLatin1(c.mode), QStringLiteral("--config"), config,
                                QStringLiteral("--user"), QStringLiteral("coach")});
    // CrashExit means the child was ended by the signal: writing the report must not turn the
    // crash into a normal exit.
    EXPECT_EQ(child.status, QProcess::CrashExit) << child.err.toStdString();
    EXPECT_TRUE(child.err.contains(QStringLiteral("crash report appended to ") + defaultErrorFile())) << child.err.toStdString();

    const QString report = readFile(defaultErrorFile());
    const QStringList lines = report.split(QLatin1Char('\n'));
    // Guards the reads by index below.
    ASSERT_GE(lines.size(), 6) << report.toStdString();
    EXPECT_EQ(lines.at(0), Separator);
    EXPECT_EQ(lines.at(1), QStringLiteral("project ini file  : ") + config);
    EXPECT_EQ(lines.at(2), QStringLiteral("project user name : coach"));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("crash report of "))) << lines.at(3).toStdString();
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("what happened : fatal signal ") + QString::fromLatin1(c.signal)))
        << lines.at(4).toStdString();
    // The frame is searched for only after the stack trace header, so a match among the header
    // lines does not count.
    const qsizetype stack = report.indexOf(QStringLiteral("stack trace   :\n"));
    ASSERT_GE(stack, 0) << report.toStdString();
    // For abort the frame is main, because the helper calls std::abort directly from main;
    // gui-segv reaches crashSegv from SegvWidget's event handler inside the event loop.
    EXPECT_TRUE(report.mid(stack).contains(QString::fromLatin1(c.frame))) << report.toStdString();
    EXPECT_EQ(report.count(Separator), 1);
}

// gui-segv checks that a fatal signal raised inside an event handler is still reported as a fatal
// signal.
INSTANTIATE_TEST_SUITE_P(Signals, FatalSignalTest,
                         ::testing::Values(FatalCase{"segv", "SIGSEGV", "crashSegv"},
                                           FatalCase{"abort", "SIGABRT", "main"},
                                           FatalCase{"fpe", "SIGFPE", "crashFpe"},
                                           FatalCase{"ill", "SIGILL", "crashIll"},
                                           FatalCase{"bus", "SIGBUS", "crashBus"},
                                           FatalCase{"gui-segv", "SIGSEGV", "crashSegv"}),
                         [](const auto &info) {
                             // Test names may not contain '-', so "gui-segv" becomes "guisegv".
                             QString name = QString::fromLatin1(info.param.mode);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

// The helper's noexceptThrower lets an exception leave a noexcept function, so std::terminate
// runs; the report must name the exception's type and message and show noexceptThrower in the
// stack.
TEST_F(CrashReportTest, UncaughtExceptionIsReportedThroughTerminate)
{
    const ChildRun child = run({QStringLiteral("terminate"), QStringLiteral("--user"), QStringLiteral("coach")});
    EXPECT_EQ(child.status, QProcess::CrashExit);
    const QString report = readFile(defaultErrorFile());
    // With only --user given, the user line is the sole project line and follows the separator
    // directly.
    EXPECT_TRUE(report.startsWith(Separator + QStringLiteral("\nproject user name : coach\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("what happened : uncaught exception\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("exception     : std::runtime_error: nobody catches this\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("noexceptThrower"))) << report.toStdString();
    // The abort that ends the process does not add a second report.
    EXPECT_EQ(report.count(Separator), 1);
}

// Mode segv with no options: setUpHook sets nothing, so the header line with the name passed to
// Install directly follows the separator.
TEST_F(CrashReportTest, CrashBeforeTheConfigurationIsLoadedHasNoProjectLines)
{
    const ChildRun child = run({QStringLiteral("segv")});
    EXPECT_EQ(child.status, QProcess::CrashExit);
    const QString report = readFile(defaultErrorFile());
    EXPECT_TRUE(report.startsWith(Separator + QStringLiteral("\ncrash report of Crash Helper 1\n"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("project ")));
}

// Two runs into the same default file: the second report is appended after the first rather than
// replacing it.
TEST_F(CrashReportTest, ReportsAreAppendedOneAfterAnother)
{
    run({QStringLiteral("segv")});
    run({QStringLiteral("abort"), QStringLiteral("--user"), QStringLiteral("swimmer")});
    const QString report = readFile(defaultErrorFile());
    EXPECT_EQ(report.count(Separator), 2);
    // The first report's signal name must come before the second report's user line.
    const qsizetype first = report.indexOf(QStringLiteral("SIGSEGV"));
    const qsizetype second = report.indexOf(QStringLiteral("project user name : swimmer"));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
}

// The configured file lies in a folder that does not exist yet, so the report landing there means
// the folder was created; the default file must not appear.
TEST_F(CrashReportTest, ConfiguredErrorFileReceivesTheReport)
{
    const QString errorFile = m_dir.filePath(QStringLiteral("reports/club.err"));
    run({QStringLiteral("fpe"), QStringLiteral("--errorfile"), errorFile});
    EXPECT_TRUE(readFile(errorFile).contains(QStringLiteral("fatal signal SIGFPE")));
    EXPECT_FALSE(QFileInfo::exists(defaultErrorFile()));
}

TEST_F(CrashReportTest, UnwritableErrorFileFallsBackToTheStateFolder)
{
    // A plain file where the error file's folder should be: the error file cannot be created.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The error file's path goes through the plain file "blocker", so it cannot be created and the
    // reporter must use the fallback.
    const ChildRun child = run({QStringLiteral("segv"), QStringLiteral("--errorfile"), m_dir.filePath(QStringLiteral("blocker/x.err"))});
    EXPECT_EQ(child.status, QProcess::CrashExit);
    // Fallback layout: the state folder from XDG_STATE_HOME, then a folder and a file named after
    // the program.
    const QString fallback = m_dir.filePath(QStringLiteral("state/config_crash_helper/config_crash_helper.err"));
    EXPECT_TRUE(readFile(fallback).contains(QStringLiteral("fatal signal SIGSEGV"))) << child.err.toStdString();
    // Standard error names the file that was actually written: the fallback.
    EXPECT_TRUE(child.err.contains(fallback));
}

struct EventCase
{
    // event-assert makes ThrowingWidget fail a BSAssert; event-std makes it throw
    // std::runtime_error.
    const char *mode;
    const char *exception; // as the report names it
    const char *message;   // as the dialog shows it
};

class EventExceptionTest : public CrashReportTest, public ::testing::WithParamInterface<EventCase>
{
};

// The exception is caught in TTrvApplication::notify (checked in the stack), reported and shown in
// a dialog, and the helper still reaches a normal exit with code 0.
TEST_P(EventExceptionTest, DialogIsShownReportIsWrittenAndTheProgramGoesOn)
{
    const EventCase c = GetParam();
    const ChildRun child = run({QString::fromLatin1(c.mode), QStringLiteral("--user"), QStringLiteral("coach")});
    EXPECT_EQ(child.status, QProcess::NormalExit) << child.err.toStdString();
    EXPECT_EQ(child.exitCode, 0) << child.err.toStdString();

    const QString message = QString::fromUtf8(c.message);
    // The helper prints the eventExceptionReported signal's message and file as "REPORTED: message
    // | file".
    EXPECT_TRUE(child.out.contains(QStringLiteral("REPORTED: ") + message + QStringLiteral(" | ") + defaultErrorFile()))
        << child.out.toStdString();
    // The helper replaces the dialog's newlines with spaces, so the text must name the message,
    // then "goes on", then the error file, in that order.
    const QRegularExpression dialog(QStringLiteral("DIALOG: .*") + QRegularExpression::escape(message)
                                    + QStringLiteral(".*goes on.*") + QRegularExpression::escape(defaultErrorFile()));
    EXPECT_TRUE(dialog.match(child.out).hasMatch()) << child.out.toStdString();
    // The dialog was closed and the event loop went on.
    EXPECT_GT(child.out.indexOf(QStringLiteral("CONTINUED")), child.out.indexOf(QStringLiteral("DIALOG: ")));

    const QString report = readFile(defaultErrorFile());
    EXPECT_TRUE(report.startsWith(Separator + QStringLiteral("\nproject user name : coach\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("what happened : an exception escaped an event handler\n")));
    // Type name, colon, then the message.
    EXPECT_TRUE(report.contains(QStringLiteral("exception     : ") + QString::fromUtf8(c.exception) + QStringLiteral(": ")
                                + message + QLatin1Char('\n')))
        << report.toStdString();
    // ThrowingWidget has no Q_OBJECT, so its meta class name is QWidget; the quoted part is the
    // object name it sets.
    EXPECT_TRUE(report.contains(QStringLiteral("receiver      : QWidget \"ThrowingWidget\"\n"))) << report.toStdString();
    // QEvent::User has the value 1000.
    EXPECT_TRUE(report.contains(QStringLiteral("event         : User (1000)\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("TTrvApplication::notify"))) << report.toStdString();
    EXPECT_EQ(report.count(Separator), 1);
}

// The German text checks that non-ASCII characters survive from the assertion through the dialog,
// the signal and the UTF-8 file.
INSTANTIATE_TEST_SUITE_P(Exceptions, EventExceptionTest,
                         ::testing::Values(EventCase{"event-assert", "EBSAssertion", "Doppelt belegte ID für Punktewertungen!"},
                                           EventCase{"event-std", "std::runtime_error", "the table file is broken"}),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.mode);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

} // namespace
