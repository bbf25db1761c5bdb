/*
 * Builds the parts of an HTML page around the composed body: the template lines, the style block,
 * the comments at the top of the head and the UTF-8 declaration. LoadHtmlTemplate takes the named
 * file, then "default.htt", then the built-in lines. HtmlStyleBlock writes every size with an "@"
 * marker, rescales the sizes by table width, then drops the markers that are left. Its block is
 * the styleBlock that HtmlHeadPrefix appends after the two head comments. DeclareHtmlUtf8 edits an
 * existing charset in place, or inserts the declaration after the "<head>" line that HtmlHeadLine
 * finds.
 */
#include "report/htmlpage.h"

#include "base/stringlist.h"
#include "settings/textfile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString HeadTag = QStringLiteral("<head>");

// Size replacements by table width, each made for every occurrence, in this order. The first five
// pairs of each row are fixed rules of the page; the last three are our own choice.
struct SizeRule {
    const char *from;
    const char *to;
};
// The replacement drops the "@", so a size once replaced is never matched again. In the narrow row
// "@9" becomes "7", and the later "@7" rule cannot turn that into "5".
constexpr SizeRule NarrowSizes[] = {{"@7", "5"}, {"@8", "6"}, {"@9", "7"}, {"@10", "8"}, {"@12", "10"},
                                    {"@11", "9"}, {"@13", "11"}, {"@14", "12"}};
constexpr SizeRule MediumSizes[] = {{"@7", "6"}, {"@8", "7"}, {"@9", "8"}, {"@10", "9"}, {"@12", "12"},
                                    {"@11", "10"}, {"@13", "13"}, {"@14", "14"}};
constexpr SizeRule WideSizes[] = {{"@7", "8"}, {"@8", "9"}, {"@9", "10"}, {"@10", "11"}, {"@12", "14"},
                                  {"@11", "12"}, {"@13", "15"}, {"@14", "16"}};

template<size_t N>
void replaceSizes(QString &block, const SizeRule (&rules)[N])
{
    for (const SizeRule &rule : rules)
        block.replace(QLatin1String(rule.from), QLatin1String(rule.to));
}

// A text fit for an HTML comment, which must not hold "--".
QString commentText(QString text)
{
    // One pass is not enough: "---" becomes "- --", which still holds "--". The second pass gives
    // "- - -".
    while (text.contains(QLatin1String("--")))
        text.replace(QLatin1String("--"), QLatin1String("- -"));
    return text;
}

} // namespace

QString CssFontFamily(const QString &fontName)
{
    QString kept;
    // Example: "Times; New   Roman!" keeps "Times New   Roman", which simplified() makes "Times
    // New Roman" before the quotes are added.
    for (const QChar c : fontName) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            kept += c;
    }
    kept = kept.simplified();
    return kept.isEmpty() ? QString() : QLatin1Char('"') + kept + QLatin1Char('"');
}

QStringList BuiltInHtmlTemplate()
{
    return {QStringLiteral("<!doctype html public \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
            QStringLiteral("<html><head><title>"),
            QStringLiteral("@TITLE@"),
            QStringLiteral("</title></head><body><center>"),
            QStringLiteral("@BODY@"),
            QStringLiteral("</center></body></html>")};
}

QStringList LoadHtmlTemplate(const QString &templateFile)
{
    if (!templateFile.isEmpty() && QFileInfo(templateFile).isFile())
        return BSSplitLines(ReadTextFile(templateFile));
    // A relative name, so it is looked up in the current working folder, not the program's folder.
    const QString defaultFile = QStringLiteral("default.htt");
    if (QFileInfo(defaultFile).isFile())
        return BSSplitLines(ReadTextFile(defaultFile));
    return BuiltInHtmlTemplate();
}

QString HtmlStyleBlock(int baseSize, const QString &fontName, int tableWidth)
{
    // %1 is the selector and %2 the size. The "@" before the size and the "@FONT" mark are the
    // places the replacements below work on.
    const QString rule = QStringLiteral("%1 {font-family: @FONThelvetica; font-style:normal; font-size: @%2pt;}");
    QString block = QStringLiteral("<STYLE><!--") + CrLf;
    block += rule.arg(QStringLiteral("BODY,TABLE,TD")).arg(baseSize) + CrLf;
    // .f3 to .f7 all get 7 points, so ".f5" is written "@7pt". From .f8 on the size equals the
    // class number.
    for (int k = 3; k <= 14; ++k)
        block += rule.arg(QStringLiteral(".f%1").arg(k)).arg(k < 8 ? 7 : k) + CrLf;
    block += QStringLiteral("--></STYLE>");
    // The stored font name is the user's text: only what a family name may hold reaches the page.
    const QString family = CssFontFamily(fontName);
    // With a family the rule reads "font-family: "Arial", helvetica;". Without one, helvetica
    // stands alone.
    block.replace(QLatin1String("@FONT"), family.isEmpty() ? QString() : family + QStringLiteral(", "));

    // Example: width 500 uses the narrow row, so "@9pt" becomes "7pt". Width 700 or -1 changes
    // nothing. Width 0, -5 or 900 takes the last branch and gets the wide row.
    if (tableWidth >= 1 && tableWidth <= 549)
        replaceSizes(block, NarrowSizes);
    else if (tableWidth >= 550 && tableWidth <= 649)
        replaceSizes(block, MediumSizes);
    else if (tableWidth != -1 && (tableWidth < 650 || tableWidth > 800))
        replaceSizes(block, WideSizes);
    // Sizes not named above (a basic size such as 16) stay as written.
    static const QRegularExpression sizeMark(QStringLiteral("@(?=\\d+pt;)"));
    // Only an "@" followed by digits and "pt;" is removed, so a base size outside the rows, such
    // as "@16pt;", ends as "16pt;".
    block.remove(sizeMark);
    return block;
}

QString HtmlHeadPrefix(const QString &applicationTitle, const QString &author, const QString &styleBlock)
{
    // Both texts go through commentText, so a "--" in the title or author cannot end the comment
    // early.
    return CrLf + QStringLiteral("<!-- created with Tarvo Software ") + commentText(applicationTitle.toUpper())
           + QStringLiteral("-->") + CrLf + QStringLiteral("<!-- author is ") + commentText(author)
           + QStringLiteral("-->") + CrLf + styleBlock;
}

QString HtmlUtf8Declaration()
{
    return QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
}

int HtmlHeadLine(const QStringList &page)
{
    for (int i = 0; i < page.size(); ++i) {
        // The line must contain "<head>" literally. A head tag written with attributes is not
        // found here.
        if (page.at(i).contains(HeadTag, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

bool DeclareHtmlUtf8(QStringList &page)
{
    // Captures the charset value of a <meta> tag, quoted or not. In `<meta charset="iso-8859-1">`
    // only the captured value is replaced, which gives `<meta charset="utf-8">`. Only the first
    // matching line is changed.
    static const QRegularExpression declared(
        QStringLiteral("<meta\\b[^>]*\\bcharset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_:.-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (QString &line : page) {
        const QRegularExpressionMatch match = declared.match(line);
        if (match.hasMatch()) {
            line.replace(match.capturedStart(1), match.capturedLength(1), QStringLiteral("utf-8"));
            return true;
        }
    }
    const int head = HtmlHeadLine(page);
    // Without a <meta> charset or a "<head>" line the page stays as it is.
    if (head < 0)
        return false;
    QString &line = page[head];
    // Same case-insensitive search as HtmlHeadLine, so the position is just after the tag.
    // "<html><head><title>" becomes "<html><head><meta ...><title>".
    const qsizetype at = line.indexOf(HeadTag, 0, Qt::CaseInsensitive) + HeadTag.size();
    line.insert(at, HtmlUtf8Declaration());
    return true;
}
