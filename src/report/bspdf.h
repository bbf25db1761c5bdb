#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <stdexcept>

// libharu's handles, declared as hpdf.h does.
struct _HPDF_Doc_Rec;
struct _HPDF_Dict_Rec;

// A failure of the PDF writer or of saving its file; the message says what failed.
class EBSPdfError : public std::runtime_error
{
public:
    explicit EBSPdfError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Writes the pages of a PDF report run through libharu.
//
// Coordinates are points (1/72 inch) from the top left corner of the page. Texts are written in the
// standard Helvetica family (regular, bold, oblique, bold oblique) with the Windows-1252 code page, which
// needs nothing embedded. A text with a character beyond that code page (Polish, Czech, Greek, Cyrillic
// letters) is written in DejaVu Sans instead, embedded in the file once the document first needs it, so a
// document of Western European text stays as small as before. Italic texts in that font are slanted.
// Content streams are Flate compressed; pictures become image objects named BSImage0, BSImage1, ... A
// picture drawn again (on the same or a later page) reuses its object, so a page logo is stored once.
//
// A document starts with the first NewPage. Save writes it to the output file through a temporary file
// in the same folder, which then replaces the target, so a failed save never leaves a half-written file
// and never destroys an existing one. Errors of the PDF library or of saving are thrown as EBSPdfError.
class TBSPdf
{
public:
    TBSPdf();
    ~TBSPdf();
    TBSPdf(const TBSPdf &) = delete;
    TBSPdf &operator=(const TBSPdf &) = delete;

    // Size of the following pages, whole points.
    void SetPageWidth(int points);
    void SetPageHeight(int points);
    // Starts the document with its first page, or adds a page.
    void NewPage();
    // Whether a document has been started (and not yet saved or discarded).
    bool HasDocument() const { return m_doc != nullptr; }
    int PageCount() const { return m_pageCount; }

    // The name is kept but not used: the file always uses its own font family.
    void SetFontName(const QString &name) { m_fontName = name; }
    QString FontName() const { return m_fontName; }
    void SetFontSize(int points);
    int FontSize() const { return m_fontTenths / 10; }
    // Tenths of a point, for a text reduced to fit its column.
    void SetFontSizeTenths(int tenths);
    int FontSizeTenths() const { return m_fontTenths; }
    // Bits: 1 bold, 2 italic, 4 underline.
    void SetFontStyle(int bits);
    int FontStyle() const { return m_fontStyle; }
    // From the top of a text line to its baseline: Round(size * 905 / 1000) points.
    int Ascent() const { return m_ascent; }
    static int AscentAt(int tenths);
    // The height of a text line, ascent and descent: Round(size * 1117 / 1000) points; an underline runs
    // there.
    static int TextHeightAt(int tenths);
    // The line width of an underline: the size div 10, whole points.
    static int UnderlineWidthAt(int tenths);

    // Width of a text in the current font, rounded to whole points; 0 before the first page.
    int TextWidth(const QString &text);
    // Alignment 0: the text starts at x; 1: it ends at x; 2: it is centred on x. y is the top of the line.
    void TextOut(int x, int y, int alignment, const QString &text);
    void Line(int x1, int y1, int width, int y2, int x2);
    // The outline of the rectangle from (x1, y1) to (x2, y2), drawn with a line of the width over a white
    // inside.
    void Rectangle(int x1, int y1, int x2, int y2, int width);
    // Draws the picture into the rectangle (right and bottom as left + width, top + height).
    void DrawImage(const QRect &rect, const QImage &picture);
    // The image objects of the document: pictures of equal pixels count once.
    int ImageCount() const { return m_imageCount; }

    // Where the TrueType font for texts beyond Windows-1252 is read from, bold or regular face: the
    // machine's DejaVu Sans unless set. An empty answer means there is none; a bold text then takes the
    // regular face, and a text needing the font fails with an EBSPdfError saying what to install.
    using TFontFileLocator = std::function<QString(bool bold)>;
    void SetUnicodeFontLocator(TFontFileLocator locator) { m_unicodeFontFile = std::move(locator); }

    void SetOutputFile(const QString &fileName) { m_outputFile = fileName; }
    QString OutputFile() const { return m_outputFile; }
    // Writes the document to the output file and ends it; does nothing before the first page.
    void Save();
    // Ends the document without writing anything.
    void Discard();

    void SetCreator(const QString &text);
    void SetAuthor(const QString &text);
    QString Creator() const { return m_creator; }
    QString Author() const { return m_author; }
    QString Subject() const { return m_subject; }

    // The creation date written into the next document; the current time unless set.
    void SetCreationTime(const QDateTime &time)
    {
        m_creationTime = time;
        m_fixedCreationTime = true;
    }

    // Called by libharu's error handler: only records the error.
    void recordError(unsigned long errorNo, unsigned long detailNo);

private:
    void check(const char *operation);
    void applyFont();
    float libharuFontSize() const;
    void writeInfo();
    void addPage();
    void freeDocument();
    // A text as the writer shows it: the font that can write it, the text's bytes in that font's encoding,
    // and whether it is the embedded Unicode font.
    struct EncodedText {
        _HPDF_Dict_Rec *font = nullptr;
        QByteArray bytes;
        bool unicode = false;
    };
    EncodedText encode(const QString &text);
    int widthOf(const EncodedText &text);
    const char *unicodeFont(bool bold);
    _HPDF_Dict_Rec *standardFont();
    _HPDF_Dict_Rec *storedImage(const QImage &picture, QByteArray &name);
    void listOnPage(_HPDF_Dict_Rec *image, const QByteArray &name);

    _HPDF_Doc_Rec *m_doc = nullptr;
    _HPDF_Dict_Rec *m_page = nullptr;
    int m_pageCount = 0;
    int m_pageWidth = 595;
    int m_pageHeight = 842;
    QString m_fontName = QStringLiteral("Arial");
    int m_fontTenths = 100;
    int m_fontStyle = 0;
    int m_ascent = 9;
    int m_imageCount = 0;
    // The document's image objects by a digest of their pixels, with their names.
    struct StoredImage {
        _HPDF_Dict_Rec *image = nullptr;
        QByteArray name;
    };
    QHash<QByteArray, StoredImage> m_images;
    // Names of the images the current page lists in its resources.
    QSet<QByteArray> m_pageImages;
    QString m_outputFile;
    TFontFileLocator m_unicodeFontFile;
    // libharu's names of the embedded regular and bold Unicode fonts; empty until a text needs them.
    QByteArray m_unicodeFonts[2];
    // The document's standard fonts by the style's bold and italic bits; null until first used.
    _HPDF_Dict_Rec *m_standardFonts[4] = {};
    bool m_utfEncodings = false;
    QString m_creator;
    QString m_author;
    QString m_subject;
    QDateTime m_creationTime;
    bool m_fixedCreationTime = false;
    unsigned long m_errorNo = 0;
    unsigned long m_detailNo = 0;
};
