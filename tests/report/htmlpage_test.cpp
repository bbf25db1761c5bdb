/*
 * Tests how an HTML page is assembled around the body. HtmlStyleBlock builds a basic rule and
 * classes f3 to f14, with sizes that depend on the basic size and the table width, and
 * CssFontFamily reduces a stored font name to a family name. LoadHtmlTemplate picks the template
 * file, and THtmlFile::Finish merges the template, a head prefix with comments, the style block,
 * the title and the body. SaveAs writes UTF-8 with CR LF line ends and reports failures as
 * ETextFileError. Helpers read and write raw bytes, build a writer with a fixed author,
 * application title and date, and move the current folder, where default.htt is looked for.
 */
#include "report/htmlfile.h"
#include "report/htmlpage.h"

#include "settings/textfile.h"

#include "../fulldisk.h"
#include "qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Line end of the style block and of the saved pages.
const QString CrLf = QStringLiteral("\r\n");

QByteArray readBytes(const QString &file)
{
    QFile f(file);
    // A file that cannot be opened reads as empty, which any later byte comparison then reports.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    // A fatal assertion inside this void helper only leaves the helper, and the calling test goes
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A writer with a fixed author, application and date, so pages compare exactly.
THtmlFile pageWriter(int tableWidth, const QString &templateFile = QString())
{
    THtmlFile html(tableWidth, templateFile, 10);
    html.SetAuthor(QStringLiteral("coach"));
    html.SetApplicationTitle(QStringLiteral("Mirevo 2006"));
    html.SetDate(QDate(2026, 3, 9));
    return html;
}

// The font sizes of the style block in points: the basic rule, then #f3 to #f14.
std::vector<int> styleSizes(const QString &block)
{
    std::vector<int> sizes;
    // The pattern is static so it compiles once, and global matching keeps the rules in their
    // order.
    static const QRegularExpression size(QStringLiteral("font-size: (\\d+)pt;"));
    for (auto it = size.globalMatch(block); it.hasNext();)
        sizes.push_back(it.next().captured(1).toInt());
    return sizes;
}

// Runs the current folder somewhere else for the test's duration.
class CurrentFolder
{
public:
    // The current folder is shared by the whole process, so the destructor restores it even when
    // an assertion ends the test early.
    explicit CurrentFolder(const QString &folder) : m_saved(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

} // namespace

struct StyleCase {
    int tableWidth;
    std::vector<int> sizes; // basic, #f3 .. #f14
};

// Lets gtest name a failing case by its table width.
void PrintTo(const StyleCase &c, std::ostream *os)
{
    *os << "table width " << c.tableWidth;
}

class HtmlStyleSizes : public ::testing::TestWithParam<StyleCase>
{
};

TEST_P(HtmlStyleSizes, FollowTheTableWidth)
{
    const StyleCase &c = GetParam();
    const QString block = HtmlStyleBlock(10, QStringLiteral("Verdana"), c.tableWidth);
    EXPECT_EQ(styleSizes(block), c.sizes) << c.tableWidth;
    EXPECT_FALSE(block.contains(QLatin1Char('@'))) << block;
}

INSTANTIATE_TEST_SUITE_P(
    Widths, HtmlStyleSizes,
    ::testing::Values(StyleCase{-1, {10, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12, 13, 14}},
                      StyleCase{650, {10, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12, 13, 14}},
                      StyleCase{800, {10, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12, 13, 14}},
                      StyleCase{1, {8, 5, 5, 5, 5, 5, 6, 7, 8, 9, 10, 11, 12}},
                      StyleCase{549, {8, 5, 5, 5, 5, 5, 6, 7, 8, 9, 10, 11, 12}},
                      StyleCase{550, {9, 6, 6, 6, 6, 6, 7, 8, 9, 10, 12, 13, 14}},
                      StyleCase{649, {9, 6, 6, 6, 6, 6, 7, 8, 9, 10, 12, 13, 14}},
                      StyleCase{801, {11, 8, 8, 8, 8, 8, 9, 10, 11, 12, 14, 15, 16}},
                      StyleCase{0, {11, 8, 8, 8, 8, 8, 9, 10, 11, 12, 14, 15, 16}},
                      StyleCase{-2, {11, 8, 8, 8, 8, 8, 9, 10, 11, 12, 14, 15, 16}}),
    [](const ::testing::TestParamInfo<StyleCase> &info) {
        const int w = info.param.tableWidth;
        // Test names may not hold a minus sign, so negative widths are spelled out.
        return (w < 0 ? "minus" + std::to_string(-w) : std::to_string(w));
    });

TEST(HtmlStyleBlock, RulesInTheirOrderWithTheFont)
{
    const QString block = HtmlStyleBlock(10, QStringLiteral("Verdana"), -1);
    const QStringList lines = block.split(CrLf);
    // The opening line, the basic rule, twelve class rules and the closing line, joined by CR LF,
    // make 15 lines.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.at(0), QStringLiteral("<STYLE><!--"));
    EXPECT_EQ(lines.at(1),
              QStringLiteral("BODY,TABLE,TD {font-family: \"Verdana\", helvetica; font-style:normal; font-size: 10pt;}"));
    EXPECT_EQ(lines.at(2), QStringLiteral(".f3 {font-family: \"Verdana\", helvetica; font-style:normal; font-size: 7pt;}"));
    EXPECT_EQ(lines.at(13),
              QStringLiteral(".f14 {font-family: \"Verdana\", helvetica; font-style:normal; font-size: 14pt;}"));
    EXPECT_EQ(lines.at(14), QStringLiteral("--></STYLE>"));
}

// The font name comes from the settings file, which anyone may edit: it must not be able to end the
// style block or the rule it stands in.
TEST(HtmlStyleBlock, FontNameKeepsOnlyWhatAFamilyNameMayHold)
{
    // Only letters (non-ASCII ones too), digits, spaces, hyphens and underscores survive. Runs of
    // spaces shrink to one, the ends are trimmed, and a name with nothing left gives no quoted
    // family at all.
    const struct {
        const char *stored;
        const char *family;
    } cases[] = {
        {"Verdana", "\"Verdana\""},
        {"Courier New", "\"Courier New\""},
        {" DejaVu   Sans-Mono_2 ", "\"DejaVu Sans-Mono_2\""},
        {"Łódź Ωmega", "\"Łódź Ωmega\""},
        {"Arial</STYLE><script>alert(1)</script>", "\"ArialSTYLEscriptalert1script\""},
        {"Arial\"; } BODY { background: url(x); font-family: \"", "\"Arial BODY background urlx font-family\""},
        {"@10 @FONT", "\"10 FONT\""},
        {"<>;\"", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(CssFontFamily(stored), QString::fromUtf8(c.family)) << c.stored;
        const QString block = HtmlStyleBlock(10, stored, -1);
        // An empty family leaves only the helvetica fallback in each rule.
        const QString expected = CssFontFamily(stored).isEmpty() ? QStringLiteral("font-family: helvetica;")
                                                                 : QStringLiteral("font-family: %1, helvetica;").arg(CssFontFamily(stored));
        // Thirteen rules: the basic one plus f3 to f14.
        EXPECT_EQ(block.count(expected), 13) << block;
        // "<STYLE><!--" and "--></STYLE>" only.
        EXPECT_EQ(block.count(QLatin1Char('<')), 3) << block;
        EXPECT_EQ(block.count(QLatin1Char('>')), 3) << block;
        EXPECT_EQ(block.count(QLatin1Char('{')), 13) << block;
        EXPECT_EQ(block.count(QLatin1Char('}')), 13) << block;
        // No stored name shifts the sizes.
        EXPECT_EQ(styleSizes(block), (std::vector<int>{10, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12, 13, 14})) << block;
    }
}

TEST(HtmlStyleBlock, BasicSizeFollowsTheTableWidthWhereItMatchesARule)
{
    // Width 300 takes two points off the basic sizes 12 and 11, just as it does for 10.
    EXPECT_EQ(styleSizes(HtmlStyleBlock(12, QStringLiteral("Arial"), 300)).front(), 10);
    EXPECT_EQ(styleSizes(HtmlStyleBlock(11, QStringLiteral("Arial"), 300)).front(), 9);
    // A basic size no rule names stays as it is.
    EXPECT_EQ(styleSizes(HtmlStyleBlock(16, QStringLiteral("Arial"), 300)).front(), 16);
}

TEST(HtmlPage, BuiltInTemplateWrapsTheBody)
{
    QTemporaryDir dir;
    // The temporary folder holds no default.htt, so the built-in template is used.
    CurrentFolder folder(dir.path()); // no default.htt here
    THtmlFile html = pageWriter(-1);
    html.SetTitle(QStringLiteral("Points & times"));
    html.AddCell(0, QStringLiteral("x"), 0);
    html.Finish();

    // The head entry joins the charset declaration, two comments (with the application title
    // upper-cased) and the style block into a single list entry.
    const QString head = QStringLiteral("<html><head>") + HtmlUtf8Declaration() + CrLf
                         + QStringLiteral("<!-- created with Tarvo Software MIREVO 2006-->") + CrLf
                         + QStringLiteral("<!-- author is coach-->") + CrLf
                         + HtmlStyleBlock(10, QStringLiteral("Arial"), -1)
                         + QStringLiteral("<title>");
    const QStringList expected{
        QStringLiteral("<!doctype html public \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
        head,
        QStringLiteral("Points &amp; times"),
        QStringLiteral("</title></head><body><center>"),
        QStringLiteral("<a name=_top></a>"),
        QStringLiteral("<table width=100% border=0 cellspacing=0 cellpadding=0>"),
        QStringLiteral("<tr valign=top>"),
        QStringLiteral("<td width=100%>x</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</center></body></html>"),
    };
    EXPECT_EQ(html.Lines(), expected);
    EXPECT_TRUE(html.DeclaresCharset());

    // Finishing again changes nothing.
    html.Finish();
    EXPECT_EQ(html.Lines(), expected);
}

TEST(HtmlPage, TemplateMacrosAndATemplateWithoutBody)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain.htt"));
    // Template lines end in CR LF or in LF alike; the third line ends with LF only.
    writeBytes(file, "<HTML><HEAD><meta charset=\"utf-8\"></HEAD><BODY>\r\n@TITLE@ on @DATE@ (@TITLE@)\r\n@TITLE@\n"
                     "@ANCHORS@\r\n </BODY></HTML>\r\n");
    THtmlFile html = pageWriter(600, file);
    html.SetTitle(QStringLiteral("Title"));
    html.LineBreak();
    html.Finish();

    // The date macro uses the short format of the default locale.
    const QString date = QLocale().toString(QDate(2026, 3, 9), QLocale::ShortFormat);
    const QStringList lines = html.Lines();
    ASSERT_EQ(lines.size(), 7);
    // The comments and the style block are inserted right after the HEAD tag, before the
    // template's own meta element.
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("<HTML><HEAD>\r\n<!-- created with"))) << lines.at(0);
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral("--></STYLE><meta charset=\"utf-8\"></HEAD><BODY>")));
    // The basic size for tables 600 wide.
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("font-size: 9pt;")));
    // Only a line that is exactly "@TITLE@" is the title.
    EXPECT_EQ(lines.at(1), QStringLiteral("@TITLE@ on %1 (@TITLE@)").arg(date));
    EXPECT_EQ(lines.at(2), QStringLiteral("Title"));
    // @ANCHORS@ is replaced by nothing.
    EXPECT_EQ(lines.at(3), QString());
    EXPECT_EQ(lines.at(4), QStringLiteral(" </BODY></HTML>"));
    // Without "@BODY@" the body follows the last template line.
    EXPECT_EQ(lines.at(5), QStringLiteral("<a name=_top></a>"));
    EXPECT_EQ(lines.at(6), QStringLiteral("<br>"));
    // The template's meta charset counts as a declaration.
    EXPECT_TRUE(html.DeclaresCharset());
}

TEST(HtmlPage, TemplateWithoutHeadGetsNoStyleBlockAndNoComments)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nohead.htt"));
    writeBytes(file, "<html><body>\n@BODY@\n</body></html>\n");
    THtmlFile html = pageWriter(-1, file);
    // A non-ASCII cell makes the encoding matter in the saved file.
    html.AddCell(0, QStringLiteral("ü"), 0);
    const QString page = dir.filePath(QStringLiteral("page.html"));
    html.SaveAs(page);

    EXPECT_EQ(html.Lines().first(), QStringLiteral("<html><body>"));
    EXPECT_FALSE(html.Text().contains(QStringLiteral("<STYLE>")));
    EXPECT_FALSE(html.Text().contains(QStringLiteral("<!--")));
    // Nowhere to declare the character set: the file starts with a byte order mark.
    EXPECT_FALSE(html.DeclaresCharset());
    EXPECT_EQ(readBytes(page), QByteArray("\xEF\xBB\xBF") + html.Text().toUtf8());
}

TEST(HtmlPage, DeclaredCharacterSetBecomesUtf8)
{
    QStringList page{QStringLiteral("<html><head>"),
                     QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=iso-8859-1\">"),
                     QStringLiteral("</head>")};
    // An existing CHARSET value is rewritten in place, and the other lines stay as they were.
    EXPECT_TRUE(DeclareHtmlUtf8(page));
    EXPECT_EQ(page.at(1), QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=utf-8\">"));
    EXPECT_EQ(page.at(0), QStringLiteral("<html><head>"));

    QStringList bare{QStringLiteral("<html><Head>"), QStringLiteral("</head>")};
    // The head tag is matched regardless of case, and the declaration is appended to its line.
    EXPECT_TRUE(DeclareHtmlUtf8(bare));
    EXPECT_EQ(bare.at(0), QStringLiteral("<html><Head>") + HtmlUtf8Declaration());

    QStringList none{QStringLiteral("<html><body>")};
    // Without a head nothing changes, and false is returned, which here goes with a page that gets
    // a byte order mark.
    EXPECT_FALSE(DeclareHtmlUtf8(none));
    EXPECT_EQ(none, QStringList{QStringLiteral("<html><body>")});
}

TEST(HtmlPage, TemplateFileThenDefaultHttThenBuiltIn)
{
    QTemporaryDir dir;
    CurrentFolder folder(dir.path());
    // With an empty path, or a named file that is missing, and no default.htt in the current
    // folder, the built-in template is used.
    EXPECT_EQ(LoadHtmlTemplate(QString()), BuiltInHtmlTemplate());
    EXPECT_EQ(LoadHtmlTemplate(dir.filePath(QStringLiteral("missing.htt"))), BuiltInHtmlTemplate());

    writeBytes(dir.filePath(QStringLiteral("default.htt")), "default\r\n@BODY@\r\n");
    // default.htt is read from the current folder, with its line ends dropped.
    EXPECT_EQ(LoadHtmlTemplate(QString()), (QStringList{QStringLiteral("default"), QStringLiteral("@BODY@")}));
    // A missing named file also falls back to default.htt.
    EXPECT_EQ(LoadHtmlTemplate(dir.filePath(QStringLiteral("missing.htt"))).first(), QStringLiteral("default"));

    // Windows-1252 when the file is not UTF-8; CR, LF and CR LF all end lines.
    writeBytes(dir.filePath(QStringLiteral("own.htt")), "Z\xFCrich\rB\nC\r\n");
    EXPECT_EQ(LoadHtmlTemplate(dir.filePath(QStringLiteral("own.htt"))),
              (QStringList{QStringLiteral("Zürich"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST(HtmlPage, SavedAsUtf8WithCrLf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("own.htt"));
    // The template is valid UTF-8 and ends without a line break.
    writeBytes(file, "<html><head><title>\xC3\xA9t\xC3\xA9</title></head><body>\n@BODY@\n</body></html>");
    THtmlFile html = pageWriter(-1, file);
    html.AddCell(0, QStringLiteral("Straße"), 0);
    const QString page = dir.filePath(QStringLiteral("page.html"));
    html.SaveAs(page);

    const QByteArray bytes = readBytes(page);
    // The file holds exactly Text() in UTF-8 and starts with no byte order mark, since the
    // template has a head to declare the character set in.
    EXPECT_EQ(bytes, html.Text().toUtf8());
    EXPECT_TRUE(bytes.contains("<td width=100%>Stra\xC3\x9F" "e</td>\r\n"));
    EXPECT_TRUE(bytes.contains("<title>\xC3\xA9t\xC3\xA9</title>"));
    EXPECT_TRUE(bytes.endsWith("</body></html>\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));
    // Every LF is part of a CR LF, including the line end added after the template's last line,
    // and no empty lines appear.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
}

TEST(HtmlPage, FailedSaveReportsTheFile)
{
    QTemporaryDir dir;
    // A folder stands where the page should go.
    const QString blocked = dir.filePath(QStringLiteral("page.html"));
    // A folder with content stands in the page's place, so no file can replace it.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    THtmlFile html = pageWriter(-1);
    html.AddCell(0, QStringLiteral("x"), 0);
    try {
        html.SaveAs(blocked);
        FAIL() << "no error";
    } catch (const ETextFileError &e) {
        EXPECT_TRUE(e.message().contains(blocked)) << e.message();
    }
    // The failed save leaves the folder and its content in place.
    EXPECT_TRUE(QDir(blocked + QStringLiteral("/inside")).exists());
}

// A mistyped folder is refused, not made.
TEST(HtmlPage, SaveIntoAMissingFolderCreatesNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("missing/deeper"));
    THtmlFile html = pageWriter(-1);
    html.AddCell(0, QStringLiteral("x"), 0);
    try {
        html.SaveAs(folder + QStringLiteral("/page.html"));
        FAIL() << "no error";
    } catch (const ETextFileError &e) {
        // The message names the missing folder in quotes.
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"%1\"").arg(folder))) << e.message();
    }
    // Not even the first missing level is created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST(HtmlPage, FailedSaveKeepsTheFileThatWasThere)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("page.html"));
    writeBytes(existing, "old page");
    THtmlFile html = pageWriter(-1);
    html.AddCell(0, QStringLiteral("x"), 0);
    html.Finish();

    // The disk runs full while the page is written.
    bool failed = false;
    // Any ETextFileError from SaveAs is caught inside WithFullDisk, so the checks below run either
    // way.
    WithFullDisk(64, [&] {
        try {
            html.SaveAs(existing);
        } catch (const ETextFileError &) {
            failed = true;
        }
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(readBytes(existing), QByteArray("old page"));
    // The old content survives, and no other file is left behind in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
}

TEST(HtmlPage, UnreadableTemplateIsAnError)
{
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("locked.htt"));
    writeBytes(file, "<html>");
    // The file has write permission only, so an ordinary user cannot read it.
    QFile::setPermissions(file, QFileDevice::WriteOwner);
    // Root reads every file; this one exists but answers every read with an error.
    if (::geteuid() == 0)
        file = QStringLiteral("/proc/self/mem");
    THtmlFile html = pageWriter(-1, file);
    try {
        // The template is read by Finish, so that is where the error surfaces.
        html.Finish();
        FAIL() << "no error";
    } catch (const ETextFileError &e) {
        EXPECT_TRUE(e.message().contains(file)) << e.message();
    }
}

TEST(HtmlPage, CommentsCannotBeEndedByTheirTexts)
{
    // Both comment texts have "--" split apart, so neither can close its comment early; the
    // application title is also upper-cased.
    const QString prefix = HtmlHeadPrefix(QStringLiteral("a--b"), QStringLiteral("x-->y"), QString());
    EXPECT_EQ(prefix, CrLf + QStringLiteral("<!-- created with Tarvo Software A- -B-->") + CrLf
                          + QStringLiteral("<!-- author is x- ->y-->") + CrLf);
}

TEST(HtmlPage, AuthorIsTheLoginUserByDefault)
{
    const THtmlFile html(-1, QString(), 10);
    // The author and application title have values even though no setter was called.
    EXPECT_FALSE(html.Author().isEmpty());
    EXPECT_FALSE(html.ApplicationTitle().isEmpty());
}

// A page such as a report of several pages makes: head lines, a table of many rows in a small font,
// separators, changing layouts and the foot table. An HTML parser reads it without a complaint.
TEST(HtmlPage, ReportPagePassesAnHtmlParser)
{
    QTemporaryDir dir;
    CurrentFolder folder(dir.path());
    THtmlFile html = pageWriter(600);
    html.SetFontName(QStringLiteral("Arial"));
    // The angle brackets in the title must be escaped for the parser to accept the page.
    html.SetTitle(QStringLiteral("FINA Points 2004 <Men>"));
    QString rowLayout = QStringLiteral("C41;");
    for (int i = 0; i < 18; ++i)
        rowLayout += QStringLiteral("C51;");
    // C41, 18 × C51 and C41 give 41 + 918 + 41 = 1000, so the layout needs no completion and has
    // 20 columns.
    rowLayout += QStringLiteral("C41");
    // Three pages, each switching to font step 7 and the 20-column layout, then writing a heading
    // row and 40 data rows, with a rule after every fifth row.
    for (int page = 1; page <= 3; ++page) {
        html.SetFontStep(7);
        html.SetLayout(rowLayout);
        html.AddCell(0, QStringLiteral("Pt."), tsBold);
        for (int i = 1; i <= 18; ++i)
            html.AddCell(i, QStringLiteral("%1 Fr").arg(i * 50), 0);
        // Style flags combine with a bitwise or.
        html.AddCell(19, QStringLiteral("Pt."), tsItalic | tsUnderline);
        html.LineBreak();
        html.Rule();
        for (int n = 0; n < 40; ++n) {
            // Column -1 places the next 19 cells after column 0. Every third row holds dashes
            // instead of times.
            html.AddCell(0, QString::number(1000 - n), 0);
            for (int i = 1; i <= 18; ++i)
                html.AddCell(-1, n % 3 ? QStringLiteral("1:0%1.%2").arg(i % 10).arg(n % 100) : QStringLiteral("---"),
                             0);
            // The ampersand and the double space check escaping inside cells.
            html.AddCell(-1, QStringLiteral("Zürich  & Genève"), 0);
            html.LineBreak();
            if (n % 5 == 4)
                html.Rule();
        }
    }
    // The foot table returns to the basic step, is preceded by a rule and gets a three-column
    // layout of its own.
    html.SetFontStep(10);
    html.Rule();
    html.SetLayout(QStringLiteral("L333;C334;R333"));
    html.AddCell(0, QStringLiteral("Foot left"), 0);
    html.AddCell(2, QStringLiteral("Page 1"), 0);
    html.LineBreak();
    const QString page = dir.filePath(QStringLiteral("report.html"));
    html.SaveAs(page);

    QProcess xmllint;
    // In HTML mode with --noout, xmllint prints nothing but the problems it finds.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), page});
    ASSERT_TRUE(xmllint.waitForStarted()) << "xmllint (libxml2-utils) is needed";
    // Waits at most 30000 ms for the parser to finish.
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0);
    // The parser reports errors on its error output but may still end with 0.
    EXPECT_EQ(QString::fromUtf8(xmllint.readAllStandardError()), QString());
    EXPECT_EQ(QString::fromUtf8(xmllint.readAllStandardOutput()), QString());
}
