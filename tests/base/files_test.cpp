/*
 * Exercises the file-object layer. NewFile and NewDirectory build path objects that resolve
 * relative names against the program folder, strip invalid characters and classify extensions into
 * kinds. The tests then check naming, copying, moving, deleting, temporary-file numbering and
 * cleanup, program start, the trash, folder searches and ACL changes through an access tool.
 * FilesTest gives each test a fresh temporary tree with prog and temp folders and registers them
 * as the global program and temp folders. TearDown resets those globals, the temp prefix and the
 * current directory, so no test inherits another's state. AccessTest builds on that fixture and
 * skips itself where the tool or ACL support is missing.
 */
#include "base/assertion.h"
#include "base/fileaccess.h"
#include "base/files.h"
#include "base/filesearch.h"
#include "base/standardfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A program folder and a temp folder inside a temporary folder; restored afterwards.
class FilesTest : public ::testing::Test
{
protected:
    // Registers canonical paths, so expected names built with path() match FullName even if the
    // temporary root lies behind a symlink. The current directory is saved because several tests
    // move it.
    void SetUp() override
    {
        // Without a usable temporary root the relative names below would resolve to nothing
        // sensible, so the test stops here.
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath(QStringLiteral("prog"));
        QDir(m_root.path()).mkpath(QStringLiteral("temp"));
        BSSetProgramFolder(path(QStringLiteral("prog")));
        BSSetTempFolder(path(QStringLiteral("temp")));
        m_savedCurrent = QDir::currentPath();
    }
    // The current directory is restored first, because tests such as ForceAndDeleteAllFiles move
    // it into the temporary tree, which is removed afterwards. Empty strings reset the program
    // folder, temp folder and temp prefix.
    void TearDown() override
    {
        QDir::setCurrent(m_savedCurrent);
        BSSetProgramFolder(QString());
        BSSetTempFolder(QString());
        SetTempFilePrefix(QString());
    }

    // Joins the canonical root with a relative part and collapses '.' and '..' steps. For example,
    // "prog/../up.txt" gives <root>/up.txt, and an empty relative part yields the root itself.
    QString path(const QString &relative) const
    {
        return QDir::cleanPath(QFileInfo(m_root.path()).canonicalFilePath() + QLatin1Char('/') + relative);
    }
    // Creates parent folders first, so nested names like temp/$$$qvr_a_dir/keep.txt work. The
    // content defaults to a single byte.
    void write(const QString &relative, const QByteArray &content = "x")
    {
        QFileInfo info(path(relative));
        QDir().mkpath(info.absolutePath());
        QFile f(info.filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // An absent file yields a marker instead of an empty array, so a missing file can never pass
    // as empty content.
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Removed together with everything inside when the fixture is destroyed.
    QTemporaryDir m_root;
    QString m_savedCurrent;
};

// The current directory is moved elsewhere to show that it plays no part in resolving relative
// names.
TEST_F(FilesTest, RelativeNamesResolveAgainstTheProgramFolderNotTheCurrentDirectory)
{
    QDir::setCurrent(path(QStringLiteral("temp")));
    // A backslash-separated relative name lands under prog/data, and creating the object leaves
    // the current directory alone.
    auto file = NewFile(QStringLiteral("data\\x.txt"));
    EXPECT_EQ(file->FullName(), path(QStringLiteral("prog/data/x.txt")));
    EXPECT_EQ(QDir::currentPath(), path(QStringLiteral("temp")));
    // '..' may climb above the program folder, '.' and 'b/..' steps collapse, and an absolute path
    // is kept as given.
    EXPECT_EQ(NewFile(QStringLiteral("../up.txt"))->FullName(), path(QStringLiteral("up.txt")));
    EXPECT_EQ(NewFile(QStringLiteral("./a/./b/../c.ini"))->FullName(), path(QStringLiteral("prog/a/c.ini")));
    EXPECT_EQ(NewFile(QStringLiteral("/abs/file"))->FullName(), QStringLiteral("/abs/file"));
}

TEST_F(FilesTest, ABaseFolderIsCreatedAndUsed)
{
    // Building the object does not create the folder.
    auto base = NewDirectory(path(QStringLiteral("new/base")));
    EXPECT_FALSE(base->Exists());
    // Using the folder as a base for NewFile creates it as a side effect, which the next Exists
    // check shows.
    auto file = NewFile(QStringLiteral("x.txt"), base);
    EXPECT_EQ(file->FullName(), path(QStringLiteral("new/base/x.txt")));
    EXPECT_TRUE(base->Exists());
    EXPECT_EQ(base->SubDirectory(QStringLiteral("s"))->FullName(), path(QStringLiteral("new/base/s")));
    // An empty subfolder name returns the folder's own path. An empty NewDirectory name falls back
    // to the program folder or, when a base is given, returns that very base object.
    EXPECT_EQ(base->SubDirectory(QString())->FullName(), base->FullName());
    EXPECT_EQ(NewDirectory(QString())->FullName(), path(QStringLiteral("prog")));
    EXPECT_EQ(NewDirectory(QString(), base), base);
}

// Colon, question mark, asterisk, angle brackets, pipe, quote and NUL are dropped from names, and
// backslashes become slashes.
TEST_F(FilesTest, InvalidCharactersAreRemoved)
{
    const struct {
        const char *name;
        const char *expected;
    } cases[] = {
        {"/c/a:b", "/c/ab"},
        {"/d/w?ho*le.txt", "/d/whole.txt"},
        {"/d/<a>|\"b\".txt", "/d/ab.txt"},
        {"/d/..?/etc", "/etc"}, // the step is resolved after cleaning, never kept as ".."
        {"/d\\sub\\f.txt", "/d/sub/f.txt"},
    };
    // Each row's input is streamed into the failure message so a broken case can be identified.
    for (const auto &c : cases)
        EXPECT_EQ(NewFile(QString::fromUtf8(c.name))->FullName(), QString::fromUtf8(c.expected)) << c.name;
    // A NUL inside the name is removed like the other invalid characters, joining a and b.
    EXPECT_EQ(NewFile(QStringLiteral("/d/a") + QChar(0) + QStringLiteral("b"))->FullName(), QStringLiteral("/d/ab"));
}

TEST_F(FilesTest, EmptyLongAndOddNames)
{
    // An empty object reports not existing, read-only, not creatable, not deletable and kind 0.
    // Changing its extension returns the same object.
    auto empty = NewFile(QString());
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(empty->FullName(), QString());
    EXPECT_FALSE(empty->Exists());
    EXPECT_TRUE(empty->IsReadOnly());
    EXPECT_FALSE(empty->CanCreate());
    EXPECT_FALSE(empty->Delete());
    EXPECT_EQ(empty->WithExtension(QStringLiteral(".txt")), empty);
    EXPECT_EQ(empty->Kind(), 0);
    // A name made only of invalid characters becomes empty after cleaning.
    EXPECT_TRUE(NewFile(QStringLiteral("???"))->IsEmpty());

    // A 100000-character name is kept verbatim but cannot be created, and its kind still comes
    // from the extension.
    const QString longName = QString(100000, QLatin1Char('a')) + QStringLiteral(".txt");
    auto longFile = NewFile(longName);
    EXPECT_EQ(longFile->Name(), longName);
    EXPECT_FALSE(longFile->Exists());
    EXPECT_FALSE(longFile->CanCreate());
    EXPECT_TRUE(longFile->IsReadOnly());
    EXPECT_EQ(longFile->Kind(), fkTxt);

    // 5000 nested steps resolve without trouble. Only the tail is compared, since the front
    // depends on the program folder.
    const QString deep = QStringLiteral("a/").repeated(5000) + QStringLiteral("f");
    EXPECT_TRUE(NewFile(deep)->FullName().endsWith(QStringLiteral("/a/f")));
    // The root stays '/', and '..' steps above the root are clamped there.
    EXPECT_EQ(NewFile(QStringLiteral("/"))->FullName(), QStringLiteral("/"));
    EXPECT_EQ(NewDirectory(QStringLiteral("/../.."))->FullName(), QStringLiteral("/"));
    EXPECT_EQ(NewDirectory(QStringLiteral("/"))->DirPath(), QStringLiteral("/"));
    EXPECT_EQ(NewFile(QStringLiteral("/x"))->DirPath(), QStringLiteral("/"));
    EXPECT_EQ(NewFile(QStringLiteral("/x"))->Directory()->FullName(), QStringLiteral("/"));
    // A name with escaped high characters comes back from Name unchanged.
    EXPECT_EQ(NewFile(QStringLiteral("\xE4\xF6\xFC \xDF.txt"))->Name(), QStringLiteral("\xE4\xF6\xFC \xDF.txt"));
}

TEST_F(FilesTest, DirectoriesAreStoredWithoutTrailingDelimiter)
{
    // FullName drops the trailing slash while DirPath puts it back. A folder's Directory() is the
    // folder itself, and a file's is its parent.
    auto dir = NewDirectory(QStringLiteral("/tmp/Temp/"));
    EXPECT_EQ(dir->FullName(), QStringLiteral("/tmp/Temp"));
    EXPECT_EQ(dir->DirPath(), QStringLiteral("/tmp/Temp/"));
    EXPECT_TRUE(dir->IsDirectory());
    EXPECT_EQ(dir->Directory(), dir);
    auto file = NewFile(QStringLiteral("/tmp/Temp/a.txt"));
    EXPECT_FALSE(file->IsDirectory());
    EXPECT_EQ(file->DirPath(), QStringLiteral("/tmp/Temp/"));
    EXPECT_EQ(file->Directory()->FullName(), QStringLiteral("/tmp/Temp"));
}

// The extension starts at the last dot of the final component only, so a dot in a folder name is
// ignored. A leading dot makes the whole name the extension, with an empty base. Extension keeps
// its case, kinds ignore case, and unknown extensions such as .html give fkNone.
TEST_F(FilesTest, NamesExtensionsAndKinds)
{
    const struct {
        const char *path;
        const char *name, *base, *extension;
        int kind;
    } cases[] = {
        {"/r/report.PDF", "report.PDF", "report", ".PDF", fkPdf},
        {"/r/notes", "notes", "notes", "", fkNone},
        {"/r/a.b.csv", "a.b.csv", "a.b", ".csv", fkCsv},
        {"/r/x.d/y", "y", "y", "", fkNone},
        {"/r/.profile", ".profile", "", ".profile", fkNone},
        {"/r/mirevo.xde", "mirevo.xde", "mirevo", ".xde", fkX},
        {"/r/sheet.xls", "sheet.xls", "sheet", ".xls", fkXls},
        {"/r/map.SRF", "map.SRF", "map", ".SRF", fkSr},
        {"/r/page.html", "page.html", "page", ".html", fkNone},
    };
    for (const auto &c : cases) {
        auto f = NewFile(QString::fromUtf8(c.path));
        EXPECT_EQ(f->Name(), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(f->BaseName(), QString::fromUtf8(c.base)) << c.path;
        EXPECT_EQ(f->Extension(), QString::fromUtf8(c.extension)) << c.path;
        EXPECT_EQ(f->Kind(), c.kind) << c.path;
        // HasKind(fkNone) holds only for names without an extension: notes and y pass, page.html
        // and .profile do not. For a real kind it matches that kind.
        EXPECT_EQ(f->HasKind(c.kind), c.kind != fkNone || f->Extension().isEmpty()) << c.path;
        EXPECT_EQ(f->HasKind(fkTxt), c.kind == fkTxt) << c.path;
    }
    // The extension of a kind comes back lower-case. Values outside the known range, here 43 and
    // -1, give an empty string.
    EXPECT_EQ(BSFileKindExtension(fkPdf), QStringLiteral(".pdf"));
    EXPECT_EQ(BSFileKindExtension(43), QString());
    EXPECT_EQ(BSFileKindExtension(-1), QString());
    // Patterns of several kinds are joined with ';', and an empty set stands for every file.
    EXPECT_EQ(BSFileKindPatterns(BSFileKinds({3, 36})), QStringLiteral("*.csv;*.txt"));
    EXPECT_EQ(BSFileKindPatterns({}), QStringLiteral("*.*"));

    auto report = NewFile(QStringLiteral("/r/report.PDF"));
    // WithKind swaps in that kind's lower-case extension, and fkNone returns the same object
    // unchanged.
    EXPECT_EQ(report->WithKind(fkHtm)->FullName(), QStringLiteral("/r/report.htm"));
    EXPECT_EQ(report->WithKind(fkNone), report);
    EXPECT_EQ(NewFile(QStringLiteral("/r/notes"))->WithExtension(QStringLiteral(".ini"))->FullName(),
              QStringLiteral("/r/notes.ini"));
    // FileWithExtension keeps only the base name of the given name, dropping both sub/ and the old
    // extension, and places it directly in this folder.
    auto dir = NewDirectory(QStringLiteral("/r"));
    EXPECT_EQ(dir->FileWithExtension(QStringLiteral("sub/name.txt"), QStringLiteral(".log"))->FullName(),
              QStringLiteral("/r/name.log"));
    EXPECT_EQ(dir->FileOfKind(QStringLiteral("data"), fkCsv)->FullName(), QStringLiteral("/r/data.csv"));
}

TEST_F(FilesTest, IsWithinAndRelativeNames)
{
    // IsWithin compares whole path components, so /Database is not inside /Data. A folder counts
    // as within itself, and a null folder contains nothing.
    auto data = NewDirectory(QStringLiteral("/Data"));
    EXPECT_TRUE(NewDirectory(QStringLiteral("/Data/Sub"))->IsWithin(data));
    EXPECT_TRUE(NewDirectory(QStringLiteral("/Data"))->IsWithin(data));
    EXPECT_FALSE(NewDirectory(QStringLiteral("/Database"))->IsWithin(data));
    EXPECT_TRUE(NewFile(QStringLiteral("/x"))->IsWithin(NewDirectory(QStringLiteral("/"))));
    EXPECT_FALSE(NewFile(QStringLiteral("/x"))->IsWithin(nullptr));

    // RelativeName climbs with '../' where needed, ends folders with '/', writes the base itself
    // as './' and, without a base, returns the full name.
    auto base = NewDirectory(QStringLiteral("/a/b"));
    EXPECT_EQ(NewFile(QStringLiteral("/a/b/c/f.txt"))->RelativeName(base), QStringLiteral("c/f.txt"));
    EXPECT_EQ(NewFile(QStringLiteral("/a/x/f.txt"))->RelativeName(base), QStringLiteral("../x/f.txt"));
    EXPECT_EQ(NewDirectory(QStringLiteral("/a/b/c"))->RelativeName(base), QStringLiteral("c/"));
    EXPECT_EQ(NewDirectory(QStringLiteral("/a"))->RelativeName(base), QStringLiteral("../"));
    EXPECT_EQ(base->RelativeName(base), QStringLiteral("./"));
    EXPECT_EQ(NewFile(QStringLiteral("/a/f"))->RelativeName(), QStringLiteral("/a/f"));

    // Corresponding maps the position of other below /src onto dst, so /src/x/y becomes dst/x/y.
    auto other = NewDirectory(QStringLiteral("/src/x/y"));
    EXPECT_EQ(NewDirectory(path(QStringLiteral("dst")))
                  ->Corresponding(NewDirectory(QStringLiteral("/src")), other)
                  ->FullName(),
              path(QStringLiteral("dst/x/y")));
}

TEST_F(FilesTest, SpecialDirectoriesAndFiles)
{
    // sdProgram yields the same object on each call. sdCurrent makes a new object per call that
    // follows the current directory.
    EXPECT_EQ(SpecialDirectory(sdProgram)->FullName(), path(QStringLiteral("prog")));
    EXPECT_EQ(SpecialDirectory(sdProgram), SpecialDirectory(sdProgram));
    EXPECT_EQ(SpecialDirectory(sdTemp)->FullName(), path(QStringLiteral("temp")));
    QDir::setCurrent(path(QStringLiteral("temp")));
    EXPECT_EQ(SpecialDirectory(sdCurrent)->FullName(), path(QStringLiteral("temp")));
    EXPECT_NE(SpecialDirectory(sdCurrent), SpecialDirectory(sdCurrent));
    EXPECT_FALSE(SpecialDirectory(sdPersonal)->FullName().isEmpty());
    // try/catch is used instead of EXPECT_THROW so the exact assertion message can be checked as
    // well.
    try {
        SpecialDirectory(sdNone);
        ADD_FAILURE() << "sdNone accepted";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ungültiger Wert für TBSSpecialDir!"));
    }
    // The program file lies in the program folder. Its name depends on the running binary, so only
    // non-emptiness is checked.
    auto program = SpecialFile(sfProgram);
    EXPECT_EQ(program->Directory()->FullName(), path(QStringLiteral("prog")));
    EXPECT_FALSE(program->Name().isEmpty());
    EXPECT_TRUE(SpecialFile(sfNone)->IsEmpty());
    EXPECT_EQ(FileInSpecialDirectory(sdProgram, QStringLiteral("a.ini"))->FullName(),
              path(QStringLiteral("prog/a.ini")));
    // A program folder changed after earlier lookups is seen by the next sdProgram call.
    BSSetProgramFolder(path(QStringLiteral("other")));
    EXPECT_EQ(SpecialDirectory(sdProgram)->FullName(), path(QStringLiteral("other")));
}

TEST_F(FilesTest, TemporaryFilesNeedThePrefixAndTakeTheFirstFreeNumber)
{
    // Without a prefix a temp file name cannot be built and an assertion is raised.
    try {
        SpecialFile(sfTempFile, QStringLiteral(".htm"));
        ADD_FAILURE() << "no prefix accepted";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pfad für Tempfiles noch nicht definiert!"));
    }
    // With prefix p the name is p_<n><ext>, where n is the lowest number without an existing file.
    // p_1.htm exists, so 2 is chosen, and the file itself is not created.
    SetTempFilePrefix(QStringLiteral("p"));
    write(QStringLiteral("temp/p_1.htm"));
    auto temp = SpecialFile(sfTempFile, QStringLiteral(".htm"));
    EXPECT_EQ(temp->FullName(), path(QStringLiteral("temp/p_2.htm")));
    EXPECT_FALSE(temp->Exists());
    // Numbering is checked per extension: without one, p_1 is free because only p_1.htm exists.
    EXPECT_EQ(SpecialFile(sfTempFile)->Name(), QStringLiteral("p_1"));
}

TEST_F(FilesTest, TemporaryFilesStayInTheTempFolder)
{
    write(QStringLiteral("outside/keep.txt"));
    // A prefix that climbs out with '..' or is absolute must be rejected, so the generated name
    // stays directly inside the temp folder.
    for (const QString &prefix : {QStringLiteral("$$$qvr_x/../../outside/p"), QStringLiteral("/tmp/p")}) {
        SetTempFilePrefix(prefix);
        EXPECT_THROW(SpecialFile(sfTempFile, QStringLiteral(".htm")), EBSAssertion) << prefix.toStdString();
    }
    SetTempFilePrefix(QStringLiteral("p"));
    // Path steps smuggled in through the extension are rejected too, while a plain prefix still
    // works afterwards.
    EXPECT_THROW(SpecialFile(sfTempFile, QStringLiteral("/../../outside/x")), EBSAssertion);
    EXPECT_EQ(SpecialFile(sfTempFile, QStringLiteral(".htm"))->FullName(), path(QStringLiteral("temp/p_1.htm")));
}

TEST_F(FilesTest, CleanUpDeletesOnlyFilesWithThePrefix)
{
    // Only regular files directly in the temp folder whose names start with the prefix are
    // candidates. A name that holds the prefix in the middle and a file inside a matching folder
    // must both stay.
    write(QStringLiteral("temp/$$$qvr_a_1.htm"));
    write(QStringLiteral("temp/$$$qvr_a"));
    write(QStringLiteral("temp/other.txt"));
    write(QStringLiteral("temp/x$$$qvr_a_2.htm"));
    write(QStringLiteral("temp/$$$qvr_a_dir/keep.txt"));
    // Without a prefix nothing is deleted.
    EXPECT_EQ(BSDeleteTempFiles(), 0); // no prefix: nothing is touched
    // Four files, because QDir::Files does not count the folder $$$qvr_a_dir.
    EXPECT_EQ(QDir(path(QStringLiteral("temp"))).entryList(QDir::Files).size(), 4);

    SetTempFilePrefix(QStringLiteral("$$$qvr_a"));
    // Two deletions: $$$qvr_a_1.htm and the file named exactly like the prefix.
    EXPECT_EQ(BSDeleteTempFiles(), 2);
    EXPECT_EQ(QDir(path(QStringLiteral("temp"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("other.txt"), QStringLiteral("x$$$qvr_a_2.htm")}));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("temp/$$$qvr_a_dir/keep.txt"))));
}

// Setting a prefix arranges cleanup at normal program end. The child calls std::exit, and
// afterwards tp_1.htm is gone while keep.htm stays.
TEST_F(FilesTest, TemporaryFilesAreDeletedWhenTheProgramEnds)
{
    write(QStringLiteral("temp/tp_1.htm"));
    write(QStringLiteral("temp/keep.htm"));
    // The fast style forks and runs the block in the child, so the prefix is set only there and
    // the parent's own state stays unchanged.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            SetTempFilePrefix(QStringLiteral("tp"));
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("temp/tp_1.htm"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("temp/keep.htm"))));
}

// CanCreate on an existing file must leave content, size and date alone. The 20 ms pause makes any
// write in between show up as a newer date.
TEST_F(FilesTest, CanCreateNeverAltersAnExistingFile)
{
    write(QStringLiteral("prog/keep.txt"), "content");
    auto keep = NewFile(QStringLiteral("keep.txt"));
    const QDateTime before = keep->Date();
    QThread::msleep(20);
    EXPECT_TRUE(keep->CanCreate());
    EXPECT_EQ(read(keep->FullName()), QByteArray("content"));
    EXPECT_EQ(keep->Date(), before);
    EXPECT_EQ(keep->Size(), 7);

    // For a new file CanCreate answers true without creating it. It answers false where the folder
    // is missing or a folder already holds the name. A missing file reports size 0 and an invalid
    // date.
    auto fresh = NewFile(QStringLiteral("fresh.txt"));
    EXPECT_TRUE(fresh->CanCreate());
    EXPECT_FALSE(fresh->Exists());
    EXPECT_FALSE(NewFile(QStringLiteral("missing/dir/f.txt"))->CanCreate());
    EXPECT_FALSE(NewFile(path(QStringLiteral("prog")))->CanCreate()); // a folder of that name
    EXPECT_EQ(fresh->Size(), 0);
    EXPECT_FALSE(fresh->Date().isValid());
}

TEST_F(FilesTest, ReadOnlyFilesAndFolders)
{
    write(QStringLiteral("prog/a.txt"));
    auto file = NewFile(QStringLiteral("a.txt"));
    EXPECT_FALSE(file->IsReadOnly());
    // A file that does not exist counts as read-only.
    EXPECT_TRUE(NewFile(QStringLiteral("none.txt"))->IsReadOnly());
    {
        // A file another holder has locked counts as in use.
        const int fd = ::open(QFile::encodeName(file->FullName()).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        EXPECT_TRUE(file->IsReadOnly());
        ::close(fd);
    }
    // Closing the descriptor releases the lock, so the file counts as writable again.
    EXPECT_FALSE(file->IsReadOnly());

    auto prog = SpecialDirectory(sdProgram);
    EXPECT_FALSE(prog->IsReadOnly());
    // Checking the folder for writability leaves nothing behind: a.txt is still its only entry.
    EXPECT_EQ(QDir(prog->FullName()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
    // Root bypasses permission bits, so the permission checks only run for other users.
    if (::geteuid() != 0) {
        QFile::setPermissions(prog->FullName(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(prog->IsReadOnly());
        QFile::setPermissions(file->FullName(), QFileDevice::ReadOwner);
        EXPECT_TRUE(file->IsReadOnly());
        // Write access is restored so the temporary tree can be removed at the end.
        QFile::setPermissions(prog->FullName(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(FilesTest, DeleteTakesWildcardsInANameLiterally)
{
    write(QStringLiteral("prog/a*b.txt"));
    write(QStringLiteral("prog/a?b.txt"));
    write(QStringLiteral("prog/axb.txt"));
    write(QStringLiteral("prog/a-long-b.txt"));
    // Files named by the search carry their real names, which no new file object can.
    QStringList deleted;
    // Each round lists the folder afresh. Deleting a*b.txt must not take axb.txt or a-long-b.txt
    // along, which a wildcard reading of the name would match.
    for (const QString &name : {QStringLiteral("a*b.txt"), QStringLiteral("a?b.txt")}) {
        const BSRef<IBSFileIterator> files = NewDirectory(QString())->Files();
        for (bool more = files->First(); more; more = files->Next()) {
            if (files->Current()->Name() == name) {
                EXPECT_TRUE(files->Current()->Delete()) << name.toStdString();
                deleted << name;
            }
        }
    }
    EXPECT_EQ(deleted, (QStringList{"a*b.txt", "a?b.txt"}));
    EXPECT_EQ(QDir(path(QStringLiteral("prog"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("a-long-b.txt"), QStringLiteral("axb.txt")}));
}

TEST_F(FilesTest, CopyMoveAndDelete)
{
    write(QStringLiteral("prog/a.txt"), "one");
    write(QStringLiteral("prog/b.txt"), "two");
    auto a = NewFile(QStringLiteral("a.txt"));
    auto b = NewFile(QStringLiteral("b.txt"));
    // CopyTo overwrites an existing target, refuses to copy a file onto itself, copies into a
    // folder under the same name, and fails for a missing source.
    EXPECT_TRUE(a->CopyTo(b));
    EXPECT_EQ(read(b->FullName()), QByteArray("one"));
    EXPECT_FALSE(a->CopyTo(a));
    EXPECT_EQ(read(a->FullName()), QByteArray("one"));
    auto sub = NewDirectory(QStringLiteral("sub"));
    sub->Force();
    EXPECT_TRUE(a->CopyTo(sub));
    EXPECT_EQ(read(path(QStringLiteral("prog/sub/a.txt"))), QByteArray("one"));
    EXPECT_FALSE(NewFile(QStringLiteral("none"))->CopyTo(b));

    // MoveTo refuses an existing target, unlike CopyTo.
    EXPECT_FALSE(a->MoveTo(b)); // the target exists
    auto c = NewFile(QStringLiteral("c.txt"));
    EXPECT_TRUE(a->MoveTo(c));
    EXPECT_FALSE(a->Exists());
    EXPECT_EQ(read(c->FullName()), QByteArray("one"));

    // SameFile sees through '..' steps and through symlinks.
    EXPECT_TRUE(c->SameFile(NewFile(path(QStringLiteral("prog/sub/../c.txt")))));
    EXPECT_FALSE(c->SameFile(b));
    ASSERT_TRUE(QFile::link(c->FullName(), path(QStringLiteral("prog/link.txt"))));
    EXPECT_TRUE(c->SameFile(NewFile(QStringLiteral("link.txt"))));

    EXPECT_TRUE(c->Delete());
    EXPECT_FALSE(c->Exists());
    // Deleting a file that is already gone reports false.
    EXPECT_FALSE(c->Delete());
    // A folder is deleted together with the a.txt copied into it earlier.
    EXPECT_TRUE(sub->Delete());
    EXPECT_FALSE(sub->Exists());
}

// Polls up to 500 times at 10 ms, about five seconds, because Run and Open return without waiting
// for the started program.
bool appears(const QString &file)
{
    for (int i = 0; i < 500 && !QFileInfo::exists(file); ++i)
        QThread::msleep(10);
    return QFileInfo::exists(file);
}

TEST_F(FilesTest, ProgramsStartWithoutWaiting)
{
    // The script creates the file named by its first argument, which shows that the program ran
    // and received the parameter.
    write(QStringLiteral("prog/start.sh"), "#!/bin/sh\ntouch \"$1\"\n");
    QFile::setPermissions(path(QStringLiteral("prog/start.sh")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto script = NewFile(QStringLiteral("start.sh"));
    EXPECT_TRUE(script->Run(path(QStringLiteral("temp/ran"))));
    EXPECT_TRUE(appears(path(QStringLiteral("temp/ran"))));
    // An executable is opened by starting it with the parameters.
    EXPECT_TRUE(script->Open(path(QStringLiteral("temp/opened"))));
    EXPECT_TRUE(appears(path(QStringLiteral("temp/opened"))));
    // A missing file and an empty object cannot be opened.
    EXPECT_FALSE(NewFile(QStringLiteral("none.sh"))->Open());
    EXPECT_FALSE(NewFile(QString())->Open());
}

TEST_F(FilesTest, DeletingToTheTrashKeepsTheFileThere)
{
    // The trash of a home folder inside the temporary folder, never the user's own.
    const QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", path(QString()).toLocal8Bit());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    write(QStringLiteral("prog/old.txt"), "old");
    auto old = NewFile(QStringLiteral("old.txt"));
    // The variables are restored right after the call and before any assertion, so a failure
    // cannot leave HOME pointing into the temporary folder.
    const bool gone = old->Delete(true);
    qputenv("HOME", savedHome);
    if (savedData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedData);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(old->Exists());
    // The file lands in XDG_DATA_HOME/Trash/files with its content, and nothing is created
    // relative to the current directory.
    EXPECT_EQ(read(path(QStringLiteral("data/Trash/files/old.txt"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("files/old.txt"))));
}

TEST_F(FilesTest, ForceAndDeleteAllFiles)
{
    // Force creates every missing level of x/y/z at once.
    auto dir = NewDirectory(QStringLiteral("x/y/z"));
    EXPECT_TRUE(dir->Force());
    EXPECT_TRUE(dir->Exists());
    EXPECT_FALSE(NewDirectory(QStringLiteral("x/y/z"))->IsReadOnly());
    write(QStringLiteral("prog/x/a.txt"));
    write(QStringLiteral("prog/x/noext"));
    write(QStringLiteral("prog/x/.hidden"));
    auto x = NewDirectory(QStringLiteral("x"));
    // DeleteAllFiles removes the files of x, hidden and extensionless ones included, but leaves
    // its subfolders.
    EXPECT_TRUE(x->DeleteAllFiles());
    EXPECT_TRUE(QDir(x->FullName()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(dir->Exists());
    // MakeCurrent switches the process's current directory, which TearDown restores.
    EXPECT_TRUE(dir->MakeCurrent());
    EXPECT_EQ(QDir::currentPath(), dir->FullName());
}

// Patterns split on ';', spaces and line breaks, with blanks around items trimmed and quotes
// keeping an item that contains a space. A trailing ';' leaves an empty item, a trailing line
// break does not, and empty text becomes '*.*'.
TEST(SearchPatterns, AreCutAsDelimitedTextOrLines)
{
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        {"", {"*.*"}},
        {"*.txt", {"*.txt"}},
        {"*.csv;*.txt", {"*.csv", "*.txt"}},
        {"*.csv;  *.txt", {"*.csv", "*.txt"}},
        {"*.csv;*.txt;", {"*.csv", "*.txt", ""}},
        {"a b;c", {"a", "b", "c"}},
        {"\"a b\";c", {"a b", "c"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BSSearchPatterns(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Walks an iterator to the end and returns names relative to root in the order visited. After the
// last Next there must be no current entry and Current() must be null.
QStringList collect(const BSRef<IBSFileIterator> &it, const QString &root)
{
    QStringList names;
    for (bool more = it->First(); more; more = it->Next())
        names << QDir(root).relativeFilePath(it->Current()->FullName());
    EXPECT_FALSE(it->HasCurrent());
    EXPECT_EQ(it->Current(), nullptr);
    return names;
}

TEST_F(FilesTest, SearchesFollowFoldersThenPatternsThenNames)
{
    for (const char *f : {"s/b.txt", "s/a.csv", "s/c.TXT", "s/d.dat", "s/a/x.txt", "s/a/deep/y.csv", "s/b/z.txt",
                          "s/noext"})
        write(QStringLiteral("prog/") + QString::fromUtf8(f));
    auto s = NewDirectory(QStringLiteral("s"));
    const QString root = s->FullName();

    // Kinds are matched in one name-sorted pass, ignoring case, so c.TXT counts as text.
    EXPECT_EQ(collect(s->FilesOfKinds(BSFileKinds({fkTxt, fkCsv})), root),
              (QStringList{"a.csv", "b.txt", "c.TXT"}));
    // A recursive search finishes the top folder before descending into a, then a/deep, then b.
    EXPECT_EQ(collect(s->FilesOfKinds(BSFileKinds({fkTxt, fkCsv}), true), root),
              (QStringList{"a.csv", "b.txt", "c.TXT", "a/x.txt", "a/deep/y.csv", "b/z.txt"}));
    EXPECT_EQ(collect(s->Files(), root), (QStringList{"a.csv", "b.txt", "c.TXT", "d.dat", "noext"}));
    // A pattern list is run pattern by pattern, so b.txt appears for both '*.txt' and 'b*'.
    EXPECT_EQ(collect(s->Files(QStringLiteral("*.txt;b*")), root), (QStringList{"b.txt", "c.TXT", "b.txt"}));
    // 'noext.*' also matches a name without any dot.
    EXPECT_EQ(collect(s->Files(QStringLiteral("noext.*")), root), QStringList{"noext"});
    EXPECT_TRUE(collect(s->Files(QStringLiteral("*.xyz")), root).isEmpty());
    // A folder that does not exist yields no entries rather than failing.
    EXPECT_TRUE(collect(NewDirectory(QStringLiteral("none"))->Files(), root).isEmpty());

    // Folders come in name order. Current returns one object per entry on repeated calls, and
    // First restarts the walk.
    auto dirs = s->Subdirectories();
    QStringList names;
    for (bool more = dirs->First(); more; more = dirs->Next()) {
        EXPECT_EQ(dirs->Current(), dirs->Current()); // made once per entry
        names << dirs->Current()->Name();
    }
    EXPECT_EQ(names, (QStringList{"a", "b"}));
    EXPECT_TRUE(dirs->First()); // starts over
    EXPECT_EQ(dirs->Current()->Name(), QStringLiteral("a"));
}

// The search reports a name with ':' and '?' that NewFile would strip under its real spelling, and
// the reported object still finds the file on disk.
TEST_F(FilesTest, SearchReportsNamesWithCharactersThatPathsLose)
{
    write(QStringLiteral("prog/s/a:b?.txt"));
    auto it = NewDirectory(QStringLiteral("s"))->Files();
    ASSERT_TRUE(it->First());
    EXPECT_TRUE(it->Current()->Exists());
    EXPECT_EQ(it->Current()->Name(), QStringLiteral("a:b?.txt"));
}

// Runs getfacl and blocks until it ends. The output has no header and no effective-rights
// comments, so tests can search for plain lines such as user:nobody:r--.
QString aclOf(const QString &path)
{
    QProcess getfacl;
    getfacl.start(QStringLiteral("getfacl"), {QStringLiteral("--omit-header"), QStringLiteral("--absolute-names"),
                                               QStringLiteral("--no-effective"), path});
    getfacl.waitForFinished(-1);
    return QString::fromLocal8Bit(getfacl.readAllStandardOutput());
}

class AccessTest : public FilesTest
{
protected:
    // Skips when no access tool is found or when the temporary file system rejects a probe entry.
    // The probe is then removed again with -b, so each test starts from a bare ACL.
    void SetUp() override
    {
        FilesTest::SetUp();
        if (BSAccessTool().isEmpty())
            GTEST_SKIP() << "setfacl is not installed";
        write(QStringLiteral("prog/acl/f.txt"));
        write(QStringLiteral("prog/acl/sub/g.txt"));
        // A file system without ACLs cannot show anything here.
        if (QProcess::execute(BSAccessTool(), {QStringLiteral("-m"), QStringLiteral("u:nobody:r"),
                                               path(QStringLiteral("prog/acl/f.txt"))})
            != 0)
            GTEST_SKIP() << "no ACL support in the temporary folder";
        QProcess::execute(BSAccessTool(), {QStringLiteral("-b"), path(QStringLiteral("prog/acl/f.txt"))});
    }
    // Clears the tool path that tests may point at a missing program.
    void TearDown() override
    {
        BSSetAccessTool(QString());
        FilesTest::TearDown();
    }
};

TEST_F(AccessTest, RightsTextAndMissingToolOrUser)
{
    // Rights are named comma-joined in flag order, and no rights give an empty text.
    EXPECT_EQ(BSAccessRightsText(arRead | arListFolder | arFull), QStringLiteral("read,list_folder,full"));
    EXPECT_EQ(BSAccessRightsText(0), QString());
    auto file = NewFile(QStringLiteral("acl/f.txt"));
    try {
        file->SetAccess(QString(), arRead, false);
        ADD_FAILURE() << "empty user accepted";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ungültiger User"));
    }
    BSSetAccessTool(path(QStringLiteral("no-such-tool")));
    try {
        file->GrantAccess(QStringLiteral("nobody"), arRead, false);
        ADD_FAILURE() << "missing tool accepted";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("setfacl nicht vorhanden."));
    }
    BSSetAccessTool(QString());
    // A user string carrying extra ACL syntax and a missing file both return false instead of
    // raising.
    EXPECT_FALSE(file->SetAccess(QStringLiteral("nobody:rwx,u:root"), arRead, false));
    EXPECT_FALSE(NewFile(QStringLiteral("acl/none.txt"))->SetAccess(QStringLiteral("nobody"), arRead, false));
}

TEST_F(AccessTest, SetGrantAndRevokeAUsersEntry)
{
    auto file = NewFile(QStringLiteral("acl/f.txt"));
    // SetAccess replaces the user's entry, GrantAccess adds rights to it, and RevokeAccess removes
    // rights, dropping the entry once nothing is left.
    ASSERT_TRUE(file->SetAccess(QStringLiteral("nobody"), arRead, false));
    EXPECT_TRUE(aclOf(file->FullName()).contains(QStringLiteral("user:nobody:r--"))) << aclOf(file->FullName()).toStdString();
    ASSERT_TRUE(file->GrantAccess(QStringLiteral("nobody"), arWrite, false));
    EXPECT_TRUE(aclOf(file->FullName()).contains(QStringLiteral("user:nobody:rw-")));
    ASSERT_TRUE(file->SetAccess(QStringLiteral("nobody"), arWrite, false));
    EXPECT_TRUE(aclOf(file->FullName()).contains(QStringLiteral("user:nobody:-w-")));
    ASSERT_TRUE(file->RevokeAccess(QStringLiteral("nobody"), arWrite, false));
    EXPECT_FALSE(aclOf(file->FullName()).contains(QStringLiteral("user:nobody")));

    // The everyone name acts on the other:: entry, which stays as an empty '---' line after
    // revoking instead of disappearing.
    ASSERT_TRUE(file->SetAccess(QStringLiteral("@@EVERYONE@@"), arReadEx, false));
    EXPECT_TRUE(aclOf(file->FullName()).contains(QStringLiteral("other::r-x")));
    ASSERT_TRUE(file->RevokeAccess(QStringLiteral("@@EVERYONE@@"), arFull, false));
    EXPECT_TRUE(aclOf(file->FullName()).contains(QStringLiteral("other::---")));
}

TEST_F(AccessTest, RecursiveChangesReachEveryEntryAndListFolderOpensOnlyFolders)
{
    auto dir = NewDirectory(QStringLiteral("acl"));
    // Recursive arListFolder gives r-x to folders but only r-- to files.
    ASSERT_TRUE(dir->SetAccess(QStringLiteral("nobody"), arListFolder, true));
    EXPECT_TRUE(aclOf(dir->FullName()).contains(QStringLiteral("user:nobody:r-x")));
    EXPECT_TRUE(aclOf(path(QStringLiteral("prog/acl/sub"))).contains(QStringLiteral("user:nobody:r-x")));
    EXPECT_TRUE(aclOf(path(QStringLiteral("prog/acl/sub/g.txt"))).contains(QStringLiteral("user:nobody:r--")));
    ASSERT_TRUE(dir->GrantAccess(QStringLiteral("nobody"), arChange, true));
    EXPECT_TRUE(aclOf(path(QStringLiteral("prog/acl/sub/g.txt"))).contains(QStringLiteral("user:nobody:rwx")));
    // A non-recursive SetAccess changes only the folder, leaving sub at the rwx it got from the
    // recursive GrantAccess of arChange.
    ASSERT_TRUE(dir->SetAccess(QStringLiteral("nobody"), arRead, false));
    EXPECT_TRUE(aclOf(dir->FullName()).contains(QStringLiteral("user:nobody:r--")));
    EXPECT_TRUE(aclOf(path(QStringLiteral("prog/acl/sub"))).contains(QStringLiteral("user:nobody:rwx")));
}

} // namespace
