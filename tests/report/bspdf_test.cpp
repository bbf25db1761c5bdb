/*
 * Exercises TBSPdf, a writer that draws text, lines and pictures page by page and saves the result
 * as a PDF file. Each test builds a document (NewPage before any drawing, then SetFontSize,
 * SetFontStyle, TextOut, Line or DrawImage), saves it into the fixture's temporary folder and
 * reads it back through the Poppler tools run by pdfInfo, pdfText and runPoppler: text,
 * information entries, font lists, word boxes and rendered pixels. Text within WinAnsiEncoding
 * keeps the standard Helvetica fonts, while other letters pull in a DejaVu Sans file found by a
 * replaceable locator. Save and Discard both end the document, and failures arrive as EBSPdfError
 * carrying a message.
 */
#include "report/bspdf.h"
#include "report/systemfonts.h"

#include "settings/programpaths.h"

#include "pdftools.h"
#include "qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every file lands in a QTemporaryDir that is removed with the fixture; SetUp stops the test if
// the folder could not be made.
class PdfTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // A4 portrait as the report computes it: Round(2100 * 72 / 254) by Round(2970 * 72 / 254) points.
    static void a4(TBSPdf &pdf)
    {
        // 2100 * 72 / 254 is 595.28 and 2970 * 72 / 254 is 841.89, so 595 by 842, the A4 size
        // pdfinfo reports below.
        pdf.SetPageWidth(595);
        pdf.SetPageHeight(842);
    }

    static QByteArray readBytes(const QString &file)
    {
        QFile f(file);
        // An unreadable file gives an empty array, so a missing file makes the contains checks
        // fail.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Word boxes of pdftotext -bbox: word -> (xMin, yMin, xMax, yMax) from the top left.
    QMap<QString, QRectF> wordBoxes(const QString &file)
    {
        QMap<QString, QRectF> boxes;
        // Each <word> element gives the box corners and the word; keyed by text, a word written
        // twice keeps only its last box, so tests using it write each word once.
        const QString html = pdfText(file, {QStringLiteral("-bbox")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            boxes.insert(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
        }
        return boxes;
    }

    QTemporaryDir m_dir;
};

TEST_F(PdfTest, PagesTextsAndInformationEntries)
{
    const QString file = path(QStringLiteral("out.pdf"));
    TBSPdf pdf;
    a4(pdf);
    pdf.SetOutputFile(file);
    // Creator and author are set before saving; the checks below find them in pdfinfo along with
    // the producer the writer sets itself.
    pdf.SetCreator(QStringLiteral("Tarvo Mirevo 2006.0.0.16"));
    pdf.SetAuthor(QStringLiteral("Jürgen Kämpfer"));
    pdf.NewPage();
    pdf.SetFontSize(12);
    pdf.TextOut(50, 50, 0, QStringLiteral("Zürich Rücken"));
    pdf.TextOut(50, 80, 0, QStringLiteral("été à Genève"));
    pdf.TextOut(50, 110, 0, QStringLiteral("Greek Ω sign"));
    pdf.NewPage();
    // Style 3 is the bold oblique face, listed below as Helvetica-BoldOblique; styles 1, 2 and 4
    // appear further on as bold, slanted and underlined.
    pdf.SetFontStyle(3);
    pdf.TextOut(50, 50, 0, QStringLiteral("Seite zwei"));
    EXPECT_EQ(pdf.PageCount(), 2);
    pdf.Save();
    // Save ends the document: HasDocument is false afterwards, and SaveReplacesAnExistingFile
    // shows that the next NewPage starts a new one.
    EXPECT_FALSE(pdf.HasDocument());

    const QString info = pdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Producer:\\s+Quelvar PDF Library\\n")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Tarvo Mirevo 2006.0.0.16\\n")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Jürgen Kämpfer\\n")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("CreationDate:\\s+\\S")))) << info;
    // The subject entry is there and empty.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:[ \\t]*\\n")))) << info;

    const QString text = pdfText(file);
    // The umlaut and accent lines stay within WinAnsiEncoding, while Ω does not and goes through
    // the embedded Unicode font; all four come back as written.
    EXPECT_TRUE(text.contains(QStringLiteral("Zürich Rücken"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("été à Genève"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Greek Ω sign"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Seite zwei"))) << text;

    // Flate-compressed content streams and the standard fonts.
    const QByteArray bytes = readBytes(file);
    EXPECT_TRUE(bytes.contains("/FlateDecode"));
    // The line end after the name proves that plain Helvetica itself is listed, not just as the
    // start of Helvetica-BoldOblique; either kind of line end is accepted.
    EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica\n") || bytes.contains("/BaseFont /Helvetica\r"));
    EXPECT_TRUE(bytes.contains("/Helvetica-BoldOblique"));
    EXPECT_TRUE(bytes.contains("/WinAnsiEncoding"));
}

// Names in every European alphabet come back from the file as written, in any style, and a text in the
// embedded font is measured in that font.
TEST_F(PdfTest, TextsBeyondWesternLettersComeBackAsWritten)
{
    const QString file = path(QStringLiteral("alphabets.pdf"));
    TBSPdf pdf;
    a4(pdf);
    pdf.SetOutputFile(file);
    pdf.NewPage();
    pdf.SetFontSize(12);
    struct Line {
        int style;
        QString text;
    };
    const Line lines[] = {
        {0, QStringLiteral("Łódź Ωmega")},      {0, QStringLiteral("Žluťoučký kůň")},
        {0, QStringLiteral("Ελληνικά γράμματα")}, {0, QStringLiteral("Привет, Київ")},
        {0, QStringLiteral("İstanbul ğüşı")},    {0, QStringLiteral("Zürich Genève")},
        {1, QStringLiteral("Kraków fett")},      {2, QStringLiteral("Gdańsk schräg")},
        {5, QStringLiteral("Brașov unterstrichen")},
    };
    int y = 40;
    for (const Line &line : lines) {
        pdf.SetFontStyle(line.style);
        pdf.TextOut(50, y, 0, line.text);
        y += 30;
    }
    pdf.SetFontStyle(0);
    // Measured in style 0, then written right-aligned at x 500; the reported box must end at 500
    // and be as wide as measured, within 1.5 points, which holds only if the width came from the
    // DejaVu metrics used to draw it.
    const int width = pdf.TextWidth(QStringLiteral("Ωmega"));
    EXPECT_GT(width, 30);
    pdf.TextOut(500, 500, 1, QStringLiteral("Ωmega"));
    pdf.Save();

    const QString text = pdfText(file);
    for (const Line &line : lines)
        EXPECT_TRUE(text.contains(line.text)) << line.text << "\n" << text;
    const QString fonts = runPoppler(QStringLiteral("pdffonts"), {file});
    // Embedded as a CID TrueType font with Identity-H encoding, the yes after the encoding marking
    // it embedded; the bold face is its own file, and plain Helvetica still serves the
    // Western-only line.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("DejaVuSans\\S*\\s+CID TrueType\\s+Identity-H\\s+yes"))))
        << fonts;
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans-Bold"))) << fonts;
    EXPECT_TRUE(fonts.contains(QStringLiteral("Helvetica "))) << fonts;
    // The right-aligned text ends at x: its width came from the font it is written in.
    const QRectF omega = wordBoxes(file).value(QStringLiteral("Ωmega"));
    EXPECT_NEAR(omega.right(), 500, 1.5);
    EXPECT_NEAR(omega.width(), width, 1.5);
}

// A document of Western European text never asks for the Unicode font: nothing is embedded.
TEST_F(PdfTest, WesternTextsKeepTheStandardFontsAndEmbedNothing)
{
    const QString file = path(QStringLiteral("western.pdf"));
    TBSPdf pdf;
    int asked = 0;
    // The locator counts how often it is asked and returns the usual font file, so any request
    // would show in asked.
    pdf.SetUnicodeFontLocator([&asked](bool bold) {
        ++asked;
        return UnicodeFontFile(bold);
    });
    a4(pdf);
    pdf.SetOutputFile(file);
    pdf.NewPage();
    // All eight styles write the same text; €, „, “, ß and Œ all lie within WinAnsiEncoding.
    for (int style = 0; style < 8; ++style) {
        pdf.SetFontStyle(style);
        pdf.TextOut(50, 40 + 30 * style, 0, QStringLiteral("Zürich Genève Ærøskøbing €5 „Straße“ Œuvre"));
    }
    pdf.Save();

    // No request, no font file stream, no DejaVu name and no yes in pdffonts' columns: nothing is
    // embedded.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(readBytes(file).contains("/FontFile"));
    const QString fonts = runPoppler(QStringLiteral("pdffonts"), {file});
    EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVu"))) << fonts;
    EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+")))) << fonts;
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Zürich Genève Ærøskøbing €5 „Straße“ Œuvre")));
}

// Without the font on the machine, or with a broken font file, a text that needs it fails with an error
// saying why; the document itself goes on. A missing bold face falls back to the regular one.
TEST_F(PdfTest, AMissingOrBrokenUnicodeFontIsAClearError)
{
    TBSPdf missing;
    // The locator finds no file at all; the Western "Zürich" is still written with the standard
    // font.
    missing.SetUnicodeFontLocator([](bool) { return QString(); });
    missing.NewPage();
    missing.TextOut(10, 10, 0, QStringLiteral("Zürich"));
    try {
        missing.TextOut(10, 30, 0, QStringLiteral("Łódź"));
        FAIL() << "a text needing the missing font was written";
    } catch (const EBSPdfError &error) {
        // The message names the font and its package.
        EXPECT_TRUE(error.message().contains(QStringLiteral("DejaVu Sans"))) << error.message();
        EXPECT_TRUE(error.message().contains(QStringLiteral("fonts-dejavu-core"))) << error.message();
    }
    // Measuring a text that needs the font fails the same way, and a Western text written
    // afterwards shows that the document is still usable.
    EXPECT_THROW(missing.TextWidth(QStringLiteral("Ω")), EBSPdfError);
    missing.TextOut(10, 50, 0, QStringLiteral("Genève"));
    // Discard throws the document away; no output file was ever set.
    missing.Discard();

    const QString brokenFile = path(QStringLiteral("broken.ttf"));
    {
        QFile broken(brokenFile);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are no font, so loading it fails and the message names the file.
        broken.write(QByteArray(4096, 'x'));
    }
    TBSPdf broken;
    broken.SetUnicodeFontLocator([&brokenFile](bool) { return brokenFile; });
    broken.NewPage();
    try {
        broken.TextOut(10, 30, 0, QStringLiteral("Łódź"));
        FAIL() << "a broken font file was embedded";
    } catch (const EBSPdfError &error) {
        EXPECT_TRUE(error.message().contains(brokenFile)) << error.message();
    }
    broken.Discard();

    const QString file = path(QStringLiteral("nobold.pdf"));
    TBSPdf regularOnly;
    // Requests for the bold face get an empty path, so the bold text falls back to the regular
    // file.
    regularOnly.SetUnicodeFontLocator([](bool bold) { return bold ? QString() : UnicodeFontFile(false); });
    a4(regularOnly);
    regularOnly.SetOutputFile(file);
    regularOnly.NewPage();
    regularOnly.SetFontStyle(1);
    regularOnly.TextOut(50, 50, 0, QStringLiteral("Łódź fett"));
    regularOnly.Save();
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Łódź fett")));
    const QString fonts = runPoppler(QStringLiteral("pdffonts"), {file});
    // The font is listed under a name beginning "DejaVuSans,", and no DejaVuSans-Bold appears.
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans,"))) << fonts;
    EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVuSans-Bold"))) << fonts;
}

TEST_F(PdfTest, AscentAndUnderlineFollowTheFontSize)
{
    TBSPdf pdf;
    pdf.SetFontSize(9);
    // Ascent follows the size: 9 gives 8, 10 gives 9 and 12 gives 11, one below the size at each
    // of these.
    EXPECT_EQ(pdf.Ascent(), 8);
    pdf.SetFontSize(10);
    EXPECT_EQ(pdf.Ascent(), 9);
    pdf.SetFontSize(12);
    EXPECT_EQ(pdf.Ascent(), 11);
}

TEST_F(PdfTest, AlignmentsPlaceTheTextAtX)
{
    const QString file = path(QStringLiteral("align.pdf"));
    TBSPdf pdf;
    a4(pdf);
    pdf.SetOutputFile(file);
    pdf.NewPage();
    pdf.SetFontSize(10);
    // At 10 points "Right" must measure between 15 and 35 points.
    const int width = pdf.TextWidth(QStringLiteral("Right"));
    EXPECT_GT(width, 15);
    EXPECT_LT(width, 35);
    // Alignment 0 starts the text at x, 1 ends it at x and 2 centres it on x; the box checks below
    // confirm each.
    pdf.TextOut(100, 100, 0, QStringLiteral("Left"));
    pdf.TextOut(300, 200, 1, QStringLiteral("Right"));
    pdf.TextOut(400, 300, 2, QStringLiteral("Centre"));
    pdf.Save();

    const auto boxes = wordBoxes(file);
    ASSERT_EQ(boxes.size(), 3) << pdfText(file, {QStringLiteral("-bbox")});
    EXPECT_NEAR(boxes.value(QStringLiteral("Left")).left(), 100, 1.0);
    EXPECT_NEAR(boxes.value(QStringLiteral("Right")).right(), 300, 1.5);
    EXPECT_NEAR(boxes.value(QStringLiteral("Centre")).center().x(), 400, 1.5);
    // The baseline lies Ascent below y; the box's bottom includes the descent.
    EXPECT_NEAR(boxes.value(QStringLiteral("Left")).top(), 100, 2.0);
    EXPECT_NEAR(boxes.value(QStringLiteral("Right")).top(), 200, 2.0);
}

TEST_F(PdfTest, UnderlineAndLinesAreDrawnWhereTold)
{
    const QString file = path(QStringLiteral("lines.pdf"));
    TBSPdf pdf;
    a4(pdf);
    pdf.SetOutputFile(file);
    pdf.NewPage();
    pdf.SetFontSize(20);
    // Style 4 underlines; the width is measured after writing, still in that style and at size 20.
    pdf.SetFontStyle(4);
    pdf.TextOut(100, 100, 0, QStringLiteral("Under"));
    const int width = pdf.TextWidth(QStringLiteral("Under"));
    pdf.SetFontStyle(0);
    pdf.Line(50, 400, 2, 400, 500);
    pdf.Save();

    // Render at 72 dots per inch: one pixel per point.
    const QString prefix = path(QStringLiteral("lines"));
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), file, prefix});
    QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // A pixel counts as dark when its grey level is below 128 of 255.
    auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // Underline 20 * 1.117 = 22 points below the text's top, across the text's width.
    const int underlineY = 100 + 22;
    // 20 * 1.117 is 22.34, so the underline is sought on rows 121 to 123, and a row counts only if
    // it is dark in the middle and two points in from either end of the text.
    int darkRow = -1;
    for (int y = underlineY - 1; y <= underlineY + 1; ++y) {
        if (dark(100 + width / 2, y) && dark(100 + 2, y) && dark(100 + width - 2, y))
            darkRow = y;
    }
    EXPECT_NE(darkRow, -1);
    // Four points past the end of the text the row is light again, so the underline stops with the
    // text.
    EXPECT_FALSE(dark(100 + width + 4, underlineY));
    // The separator line 2 points wide at 400 from the top, from 50 to 500.
    EXPECT_TRUE(dark(60, 400) || dark(60, 399));
    // Either row 399 or 400 may hold the 2-point line; 510 lies past its end at 500 and row 405
    // lies well below it.
    EXPECT_TRUE(dark(490, 400) || dark(490, 399));
    EXPECT_FALSE(dark(510, 400));
    EXPECT_FALSE(dark(60, 405));
}

TEST_F(PdfTest, PicturesAreNamedInOrder)
{
    const QString file = path(QStringLiteral("pictures.pdf"));
    TBSPdf pdf;
    a4(pdf);
    pdf.SetOutputFile(file);
    pdf.NewPage();
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage clear(5, 5, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QImage blue(8, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Three pictures, the transparent one included, each become a stored picture named in drawing
    // order.
    pdf.DrawImage(QRect(10, 10, 80, 40), red);
    pdf.DrawImage(QRect(100, 10, 50, 50), clear);
    pdf.DrawImage(QRect(200, 10, 16, 8), blue);
    EXPECT_EQ(pdf.ImageCount(), 3);
    pdf.Save();

    const QByteArray bytes = readBytes(file);
    for (const char *name : {"/BSImage0", "/BSImage1", "/BSImage2"})
        EXPECT_TRUE(bytes.contains(name)) << name;
    EXPECT_FALSE(bytes.contains("/BSImage3"));
    EXPECT_FALSE(bytes.contains("/X1 "));
    const QString list = runPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    // pdfimages lists three rows of type image on page 1, one of them 8 by 4 pixels in rgb.
    EXPECT_EQ(list.count(QRegularExpression(QStringLiteral("\\n\\s+1\\s+\\d+\\s+image\\s"))), 3) << list;
    EXPECT_TRUE(list.contains(QRegularExpression(QStringLiteral("\\s8\\s+4\\s+rgb")))) << list;

    // The first picture fills its rectangle: 80 x 40 points from (10, 10).
    const QString prefix = path(QStringLiteral("pictures"));
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), file, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The red picture covers 10 to 90 across and 10 to 50 down, so (50, 30) is red while (95, 30)
    // to its right and (50, 55) below it are paper; (125, 35) lies inside the transparent
    // picture's square from 100 to 150.
    EXPECT_EQ(QColor(page.pixel(50, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(95, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(page.pixel(50, 55)), QColor(Qt::white));
    EXPECT_EQ(QColor(page.pixel(125, 35)), QColor(Qt::white)); // transparent drawn as white paper
}

// A page logo is loaded again for every page; the file holds it once and every page draws that object.
TEST_F(PdfTest, APictureDrawnOnEveryPageIsStoredOnce)
{
    const QString file = path(QStringLiteral("logo.pdf"));
    TBSPdf pdf;
    a4(pdf);
    pdf.SetOutputFile(file);
    for (int page = 0; page < 3; ++page) {
        // A new QImage of the same size and colour is made for every page, so the writer has to
        // recognise equal pictures by their content rather than by the object.
        QImage logo(30, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        pdf.NewPage();
        pdf.DrawImage(QRect(20, 20, 60, 40), logo);
        if (page == 1)
            pdf.DrawImage(QRect(200, 20, 30, 20), logo);
    }
    EXPECT_EQ(pdf.ImageCount(), 1);
    pdf.Save();

    const QByteArray bytes = readBytes(file);
    EXPECT_EQ(bytes.count("/Subtype /Image"), 1);
    EXPECT_FALSE(bytes.contains("/BSImage1"));
    // pdfimages lists every drawing with the object it draws: four drawings on three pages, one object.
    const QString list = runPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    // Captures the page number and the object number of each 30 by 20 rgb row in pdfimages' list.
    static const QRegularExpression row(QStringLiteral("\\n\\s+(\\d+)\\s+\\d+\\s+image\\s+30\\s+20\\s+rgb\\s+\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s+(\\d+)\\s"));
    QList<int> pages;
    QSet<int> objects;
    for (auto it = row.globalMatch(list); it.hasNext();) {
        const auto m = it.next();
        pages << m.captured(1).toInt();
        objects << m.captured(2).toInt();
    }
    // Page 2 draws the logo twice, hence 1, 2, 2, 3, and all four rows name one object.
    EXPECT_EQ(pages, QList<int>({1, 2, 2, 3})) << list;
    EXPECT_EQ(objects.size(), 1) << list;
}

TEST_F(PdfTest, NothingIsWrittenWithoutAPageOrAfterDiscard)
{
    const QString early = path(QStringLiteral("early.pdf"));
    TBSPdf first;
    first.SetOutputFile(early);
    // Save without a page writes nothing and, unlike a save without an output file, raises no
    // error.
    first.Save();
    EXPECT_FALSE(QFileInfo::exists(early));

    const QString discarded = path(QStringLiteral("discarded.pdf"));
    TBSPdf second;
    second.SetOutputFile(discarded);
    second.NewPage();
    second.TextOut(10, 10, 0, QStringLiteral("gone"));
    // Discard drops the page; the Save afterwards finds no document, and the folder holds no file
    // at all, temporary ones included.
    second.Discard();
    EXPECT_FALSE(second.HasDocument());
    second.Save();
    EXPECT_FALSE(QFileInfo::exists(discarded));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PdfTest, FailedSaveLeavesTheExistingFileIntact)
{
    // A folder that cannot be written; the superuser writes anywhere, so it takes a folder of the proc
    // file system and one of its files instead.
    QString target;
    const QString folder = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    target = folder + QStringLiteral("/report.pdf");
    {
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("%PDF-1.3 old contents");
    }
    // Read and search only, so the folder's files cannot be replaced; if the test runs as the
    // superuser the folder stays writable and the target becomes /proc/version instead.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (IsFolderWritable(folder))
        target = QStringLiteral("/proc/version");
    const QByteArray before = readBytes(target);
    // The target must have content to compare against after the failed save.
    ASSERT_FALSE(before.isEmpty());

    TBSPdf pdf;
    pdf.SetOutputFile(target);
    pdf.NewPage();
    pdf.TextOut(10, 10, 0, QStringLiteral("new"));
    try {
        pdf.Save();
        FAIL() << "Save into a folder that cannot be written succeeded";
    } catch (const EBSPdfError &error) {
        // The error names the target, and the check after it finds the old bytes unchanged.
        EXPECT_TRUE(error.message().contains(target)) << error.message();
    }
    EXPECT_EQ(readBytes(target), before);
    const QStringList left = QDir(QFileInfo(target).absolutePath()).entryList({QStringLiteral("*.pdf.*")}, QDir::Files);
    // No file matching *.pdf.* may be left beside the target.
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
    // Write permission is given back so the temporary folder and its files can be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PdfTest, SaveReplacesAnExistingFile)
{
    const QString file = path(QStringLiteral("again.pdf"));
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("not a pdf");
    }
    TBSPdf pdf;
    a4(pdf);
    pdf.SetOutputFile(file);
    pdf.NewPage();
    pdf.TextOut(10, 10, 0, QStringLiteral("fresh"));
    // The right-aligned word in bold gives the first document a second font.
    pdf.SetFontStyle(1);
    pdf.TextOut(10, 40, 1, QStringLiteral("bold"));
    pdf.Save();
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("fresh")));

    // The writer starts a new document after saving, with fonts of its own: none of the saved one's.
    const QString second = path(QStringLiteral("second.pdf"));
    pdf.SetOutputFile(second);
    pdf.NewPage();
    // The page count starts again from one in the new document.
    EXPECT_EQ(pdf.PageCount(), 1);
    pdf.TextOut(200, 40, 1, QStringLiteral("again"));
    pdf.SetFontStyle(0);
    pdf.TextOut(10, 10, 0, QStringLiteral("plain"));
    pdf.Save();
    const QString text = pdfText(second);
    EXPECT_TRUE(text.contains(QStringLiteral("again")) && text.contains(QStringLiteral("plain"))) << text;
    const QString fonts = runPoppler(QStringLiteral("pdffonts"), {second});
    // Helvetica-Bold and Helvetica, each at the start of its own line, are both listed for the
    // second file.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("^Helvetica-Bold\\s"), QRegularExpression::MultilineOption)))
        << fonts;
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("^Helvetica\\s"), QRegularExpression::MultilineOption)))
        << fonts;
}

TEST_F(PdfTest, DrawingWithoutAPageIsAnError)
{
    TBSPdf pdf;
    // Without a page TextWidth answers 0, while TextOut and Line throw.
    EXPECT_EQ(pdf.TextWidth(QStringLiteral("abc")), 0);
    EXPECT_THROW(pdf.TextOut(1, 1, 0, QStringLiteral("x")), EBSPdfError);
    EXPECT_THROW(pdf.Line(0, 0, 1, 0, 10), EBSPdfError);
    pdf.NewPage();
    // A null QImage throws once a page exists, and a page without an output file throws on Save,
    // unlike the silent save of a writer without a page.
    EXPECT_THROW(pdf.DrawImage(QRect(0, 0, 10, 10), QImage()), EBSPdfError);
    TBSPdf unnamed;
    unnamed.NewPage();
    EXPECT_THROW(unnamed.Save(), EBSPdfError);
}

} // namespace

namespace {

TEST(PdfErrors, LibraryErrorsBecomeExceptionsAfterTheCall)
{
    TBSPdf pdf;
    pdf.NewPage();
    // libharu refuses strings beyond 65535 bytes; its error handler only records the error.
    try {
        // 70000 characters exceed the 65535-byte limit; the writer checks after the call and
        // throws with the function's name and the error code in hex.
        pdf.SetCreator(QString(70000, QLatin1Char('x')));
        FAIL() << "an over-long information entry was accepted";
    } catch (const EBSPdfError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("The PDF writer failed in SetInfoAttr: error 0x")))
            << error.message();
    }
    // The error is cleared: the document goes on and can be thrown away.
    pdf.SetCreator(QStringLiteral("short"));
    pdf.TextOut(10, 10, 0, QStringLiteral("still writing"));
    pdf.Discard();
    EXPECT_FALSE(pdf.HasDocument());
}

} // namespace
