/*
 * Tests of the crash hook's global state and file writing, and of the reporter's report text and
 * stack trace, all run in-process without crashing. The hook holds a configuration file, user
 * name, error file and fallback file that both AddProjectInfo and the signal-handler functions
 * read, so the fixture clears it around each test. AddProjectInfo puts the project lines in front
 * of a report, appends the report after a separator to the error file, and uses the fallback file
 * when that fails. It returns the path it wrote to, or an empty string when it wrote nothing.
 */
#include "config/crashhook.h"
#include "config/crashreporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// Must match the 78-dash line the hook writes before each report.
const QString Separator = QString(78, QLatin1Char('-'));

// An empty string stands for a file that cannot be opened.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class CrashHookTest : public ::testing::Test
{
protected:
    // The hook's state is global; clearing it on both sides keeps one test's settings out of the
    // next.
    void SetUp() override { TBSCrashHook::Clear(); }
    void TearDown() override { TBSCrashHook::Clear(); }
    QTemporaryDir m_dir;
};

// Empty values produce no line, and the configuration line always comes before the user line.
TEST_F(CrashHookTest, ProjectLinesGoOnTopConfigurationFirst)
{
    struct Case
    {
        QString config, user, expected;
    } cases[] = {
        {QString(), QString(), QString()},
        {QString(), QStringLiteral("coach"), QStringLiteral("project user name : coach\n")},
        {QStringLiteral("/club/club.ini"), QString(), QStringLiteral("project ini file  : /club/club.ini\n")},
        {QStringLiteral("/club/club.ini"), QStringLiteral("coach"),
         QStringLiteral("project ini file  : /club/club.ini\nproject user name : coach\n")},
    };
    for (const Case &c : cases) {
        // Each case starts from cleared state, so no value left over from the previous case is
        // kept.
        TBSCrashHook::Clear();
        TBSCrashHook::SetConfigFile(c.config);
        TBSCrashHook::SetUserName(c.user);
        QString report = QStringLiteral("what happened\n");
        TBSCrashHook::AddProjectInfo(report);
        EXPECT_EQ(report, c.expected + QStringLiteral("what happened\n"));
        // ProjectInfo returns just the lines that AddProjectInfo puts in front.
        EXPECT_EQ(TBSCrashHook::ProjectInfo(), c.expected);
        // The signal handler's copy says the same.
        EXPECT_EQ(QString::fromUtf8(TBSCrashHook::SignalSafeProjectInfo()), c.expected);
    }
}

// A report without a final newline gets one ("first"), while one that already ends in a newline
// gets none added ("second\n"); the missing folder "sub" is created.
TEST_F(CrashHookTest, ReportIsAppendedAfterASeparatorLine)
{
    const QString errorFile = m_dir.filePath(QStringLiteral("sub/mirevo.err"));
    TBSCrashHook::SetErrorFile(errorFile);
    TBSCrashHook::SetUserName(QStringLiteral("coach"));
    QString first = QStringLiteral("first");
    // The returned path is the file actually written.
    EXPECT_EQ(TBSCrashHook::AddProjectInfo(first), errorFile);
    QString second = QStringLiteral("second\n");
    EXPECT_EQ(TBSCrashHook::AddProjectInfo(second), errorFile);
    EXPECT_EQ(readFile(errorFile), Separator + QStringLiteral("\nproject user name : coach\nfirst\n") + Separator
                                       + QStringLiteral("\nproject user name : coach\nsecond\n"));
}

// After Clear there is no error file, so nothing is written and the path is empty.
TEST_F(CrashHookTest, WithoutErrorFileNothingIsWritten)
{
    QString report = QStringLiteral("x");
    EXPECT_EQ(TBSCrashHook::AddProjectInfo(report), QString());
}

// "blocker" is a plain file, so blocker/app.err cannot be created; the fallback receives the
// report, and its folder state/app is created on the way.
TEST_F(CrashHookTest, FallbackFileTakesTheReportWhenTheErrorFileCannotBeWritten)
{
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString fallback = m_dir.filePath(QStringLiteral("state/app/app.err"));
    TBSCrashHook::SetErrorFile(m_dir.filePath(QStringLiteral("blocker/app.err")));
    TBSCrashHook::SetFallbackErrorFile(fallback);
    QString report = QStringLiteral("report");
    EXPECT_EQ(TBSCrashHook::AddProjectInfo(report), fallback);
    // No project values were set, so the separator is followed directly by the report.
    EXPECT_EQ(readFile(fallback), Separator + QStringLiteral("\nreport\n"));
}

// A report may hold user and project names: a new error file is for its owner only, and a symbolic link
// in the error file's place is not followed (another user could point it at any file). Both ways of
// writing, the ordinary one and the signal handler's, keep to that.
TEST_F(CrashHookTest, ErrorFileIsPrivateAndNoLinkIsFollowed)
{
    const QString victim = m_dir.filePath(QStringLiteral("victim.txt"));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("untouched\n");
    file.close();
    // With no mask, the file gets exactly the mode it is created with.
    struct NoMask {
        // umask(0) returns the previous mask; the destructor restores it even when an ASSERT
        // leaves the test early.
        mode_t old = ::umask(0);
        ~NoMask() { ::umask(old); }
    } noMask;
    // false goes through AddProjectInfo, true through the signal handler's opener, each in its own
    // folder.
    for (const bool signalSafe : {false, true}) {
        const QString dir = m_dir.filePath(signalSafe ? QStringLiteral("signal") : QStringLiteral("plain"));
        const QString errorFile = dir + QStringLiteral("/link.err");
        const QString fallback = dir + QStringLiteral("/state/new.err");
        ASSERT_TRUE(QDir().mkpath(dir));
        // The error file is a symbolic link to victim, and both paths must refuse it and use the
        // fallback.
        ASSERT_TRUE(QFile::link(victim, errorFile));
        TBSCrashHook::SetErrorFile(errorFile);
        TBSCrashHook::SetFallbackErrorFile(fallback);
        if (signalSafe) {
            const char *used = nullptr;
            // Returns a descriptor open for writing and sets used to the chosen path; the caller
            // must close it.
            const int fd = TBSCrashHook::OpenErrorFileSignalSafe(&used);
            ASSERT_GE(fd, 0);
            ::close(fd);
            EXPECT_EQ(QString::fromUtf8(used), fallback);
        } else {
            QString report = QStringLiteral("report");
            EXPECT_EQ(TBSCrashHook::AddProjectInfo(report), fallback);
        }
        EXPECT_EQ(readFile(victim), QStringLiteral("untouched\n"));
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(fallback).constData(), &info), 0);
        // 0600 means read and write for the owner only.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << (signalSafe ? "signal handler" : "report");
    }
}

// The layout is: header, what happened, one line per detail, date/time, process id, the stack
// trace header, then the trace text; names are padded to 14 columns before ": ".
TEST_F(CrashHookTest, ComposedReportSaysWhatHappenedWithDetailsAndStack)
{
    const QString text = TBSCrashReporter::ComposeReport(
        QStringLiteral("an exception escaped an event handler"),
        {{QStringLiteral("exception"), QStringLiteral("EBSAssertion: Ungültiger Wert")}}, QStringLiteral("#frame\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("crash report of")));
    EXPECT_EQ(lines.at(1), QStringLiteral("what happened : an exception escaped an event handler"));
    EXPECT_EQ(lines.at(2), QStringLiteral("exception     : EBSAssertion: Ungültiger Wert"));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("date/time     : ")));
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("process id    : ")));
    EXPECT_EQ(lines.at(5), QStringLiteral("stack trace   :"));
    EXPECT_EQ(lines.at(6), QStringLiteral("#frame"));
}

} // namespace

// Outside the anonymous namespace, so its name is in the program's symbol table.
__attribute__((noinline)) QString traceFromNamedFunction()
{
    // noinline keeps this function as its own frame, so it can be the first frame of the trace.
    return TBSCrashReporter::StackTrace();
}

// StackTrace leaves out its own frames, so the first line is its caller, with the name demangled.
TEST(CrashReporter, StackTraceStartsAtTheCallerWithDemangledNames)
{
    const QStringList frames = traceFromNamedFunction().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_TRUE(frames.first().contains(QStringLiteral("traceFromNamedFunction()"))) << frames.first().toStdString();
}
