#include "report/bspdf.h"

#include "base/textcodec.h"
#include "base/wholefile.h"
#include "report/muldiv.h"
#include "report/saturate.h"
#include "report/systemfonts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPainter>

#include <hpdf.h>
#include <hpdf_objects.h>
#include <hpdf_pages.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// libharu calls this on every error; an exception must not pass through its C frames, so the adapter
// checks the recorded error after each call.
void HPDF_STDCALL onPdfError(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void *userData)
{
    static_cast<TBSPdf *>(userData)->recordError(errorNo, detailNo);
}

// The text in Windows-1252 bytes for the standard fonts, a NUL (which would end the C string) as "?";
// false when a letter has no byte in that code page.
bool encodeWindows1252(const QString &text, QByteArray &bytes)
{
    bytes.resize(text.size());
    char *out = bytes.data();
    for (QChar c : text) {
        unsigned char byte = '?';
        if (c.unicode() != 0 && !BSWindows1252Byte(c, byte))
            return false;
        *out++ = char(byte);
    }
    return true;
}

// UTF-8 bytes for the embedded font; a NUL would end the C string and becomes "?".
QByteArray utf8(const QString &text)
{
    QString copy = text;
    copy.replace(QChar(0), QLatin1Char('?'));
    return copy.toUtf8();
}

// The slant of italic texts in the embedded font, which has no italic face of its own: tan(12 degrees).
constexpr HPDF_REAL ItalicSlant = 0.2126f;

// Texts of the information dictionary are written in the PDF's own document encoding, which agrees
// with Latin-1 for the letters that matter here.
QByteArray infoText(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(c.unicode() > 0 && c.unicode() < 256 ? char(c.unicode()) : '?');
    return bytes;
}

int roundPoints(double value)
{
    return RoundHalfEven(value);
}

const char *fontOfStyle(int style)
{
    const bool bold = style & 1;
    const bool italic = style & 2;
    if (bold && italic)
        return "Helvetica-BoldOblique";
    if (bold)
        return "Helvetica-Bold";
    if (italic)
        return "Helvetica-Oblique";
    return "Helvetica";
}

HPDF_REAL clampPageSize(int points)
{
    return HPDF_REAL(std::clamp(points, HPDF_MIN_PAGE_SIZE, HPDF_MAX_PAGE_SIZE));
}

} // namespace

EBSPdfError::EBSPdfError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

TBSPdf::TBSPdf()
    : m_unicodeFontFile(UnicodeFontFile)
{
}

TBSPdf::~TBSPdf()
{
    freeDocument();
}

void TBSPdf::recordError(unsigned long errorNo, unsigned long detailNo)
{
    if (m_errorNo == 0) {
        m_errorNo = errorNo;
        m_detailNo = detailNo;
    }
}

void TBSPdf::check(const char *operation)
{
    if (m_errorNo == 0)
        return;
    const QString message = QStringLiteral("The PDF writer failed in %1: error 0x%2, detail %3.")
                                .arg(QString::fromLatin1(operation))
                                .arg(m_errorNo, 4, 16, QLatin1Char('0'))
                                .arg(m_detailNo);
    m_errorNo = 0;
    m_detailNo = 0;
    if (m_doc)
        HPDF_ResetError(m_doc);
    throw EBSPdfError(message);
}

void TBSPdf::SetPageWidth(int points)
{
    m_pageWidth = points;
}

void TBSPdf::SetPageHeight(int points)
{
    m_pageHeight = points;
}

void TBSPdf::NewPage()
{
    if (!m_doc) {
        m_doc = HPDF_New(onPdfError, this);
        if (!m_doc)
            throw EBSPdfError(QStringLiteral("The PDF writer could not start a document (out of memory)."));
        m_pageCount = 0;
        m_imageCount = 0;
        HPDF_SetCompressionMode(m_doc, HPDF_COMP_ALL);
        check("SetCompressionMode");
        if (!m_fixedCreationTime)
            m_creationTime = QDateTime::currentDateTime();
        writeInfo();
    }
    addPage();
}

void TBSPdf::addPage()
{
    m_page = HPDF_AddPage(m_doc);
    check("AddPage");
    HPDF_Page_SetWidth(m_page, clampPageSize(m_pageWidth));
    HPDF_Page_SetHeight(m_page, clampPageSize(m_pageHeight));
    check("SetPageSize");
    ++m_pageCount;
    m_pageImages.clear();
    applyFont();
}

void TBSPdf::writeInfo()
{
    if (!m_doc)
        return;
    HPDF_SetInfoAttr(m_doc, HPDF_INFO_PRODUCER, "Quelvar PDF Library");
    HPDF_SetInfoAttr(m_doc, HPDF_INFO_CREATOR, infoText(m_creator).constData());
    HPDF_SetInfoAttr(m_doc, HPDF_INFO_AUTHOR, infoText(m_author).constData());
    HPDF_SetInfoAttr(m_doc, HPDF_INFO_SUBJECT, infoText(m_subject).constData());
    const QDateTime time = m_creationTime;
    const int offsetMinutes = time.offsetFromUtc() / 60;
    HPDF_Date date{};
    date.year = time.date().year();
    date.month = time.date().month();
    date.day = time.date().day();
    date.hour = time.time().hour();
    date.minutes = time.time().minute();
    date.seconds = time.time().second();
    date.ind = offsetMinutes == 0 ? 'Z' : (offsetMinutes > 0 ? '+' : '-');
    date.off_hour = std::abs(offsetMinutes) / 60;
    date.off_minutes = std::abs(offsetMinutes) % 60;
    HPDF_SetInfoDateAttr(m_doc, HPDF_INFO_CREATION_DATE, date);
    check("SetInfoAttr");
}

void TBSPdf::SetFontSize(int points)
{
    m_fontTenths = Saturated(qint64(points) * 10);
    applyFont();
}

void TBSPdf::SetFontSizeTenths(int tenths)
{
    m_fontTenths = tenths;
    applyFont();
}

int TBSPdf::AscentAt(int tenths)
{
    return roundPoints(tenths * 905 / 10000.0);
}

int TBSPdf::TextHeightAt(int tenths)
{
    return roundPoints(tenths * 1117 / 10000.0);
}

int TBSPdf::UnderlineWidthAt(int tenths)
{
    return tenths / 100;
}

// libharu takes sizes from just above 0 to its maximum.
float TBSPdf::libharuFontSize() const
{
    return float(std::clamp(m_fontTenths / 10.0, 1.0, double(HPDF_MAX_FONTSIZE)));
}

void TBSPdf::SetFontStyle(int bits)
{
    m_fontStyle = bits;
    applyFont();
}

void TBSPdf::applyFont()
{
    m_ascent = AscentAt(m_fontTenths);
    if (!m_page)
        return;
    HPDF_Page_SetFontAndSize(m_page, standardFont(), libharuFontSize());
    check("SetFontAndSize");
}

TBSPdf::EncodedText TBSPdf::encode(const QString &text)
{
    EncodedText encoded;
    if (encodeWindows1252(text, encoded.bytes)) {
        encoded.font = standardFont();
        return encoded;
    }
    encoded.font = HPDF_GetFont(m_doc, unicodeFont(m_fontStyle & 1), "UTF-8");
    check("GetFont");
    encoded.bytes = utf8(text);
    encoded.unicode = true;
    return encoded;
}

// The standard font of the current style, looked up once per document: libharu finds a font by comparing
// names, which cost more than the rest of a short text's drawing.
_HPDF_Dict_Rec *TBSPdf::standardFont()
{
    _HPDF_Dict_Rec *&font = m_standardFonts[m_fontStyle & 3];
    if (!font) {
        font = HPDF_GetFont(m_doc, fontOfStyle(m_fontStyle), "WinAnsiEncoding");
        check("GetFont");
    }
    return font;
}

int TBSPdf::widthOf(const EncodedText &text)
{
    const HPDF_TextWidth width = HPDF_Font_TextWidth(text.font, reinterpret_cast<const HPDF_BYTE *>(text.bytes.constData()),
                                                     HPDF_UINT(text.bytes.size()));
    check("TextWidth");
    // Glyph widths are thousandths of the font size.
    return roundPoints(double(width.width) * libharuFontSize() / 1000.0);
}

// The embedded font of the face, loaded when the document first needs it.
const char *TBSPdf::unicodeFont(bool bold)
{
    QByteArray &name = m_unicodeFonts[bold ? 1 : 0];
    if (!name.isEmpty())
        return name.constData();
    const QString file = m_unicodeFontFile ? m_unicodeFontFile(bold) : QString();
    if (file.isEmpty()) {
        if (bold) {
            name = unicodeFont(false);
            return name.constData();
        }
        throw EBSPdfError(QStringLiteral("The PDF file needs a font for letters beyond Western European ones, "
                                         "but DejaVu Sans was not found. Install it (Debian: fonts-dejavu-core)."));
    }
    if (!m_utfEncodings) {
        HPDF_UseUTFEncodings(m_doc);
        check("UseUTFEncodings");
        m_utfEncodings = true;
    }
    try {
        const char *loaded = HPDF_LoadTTFontFromFile(m_doc, QFile::encodeName(file).constData(), HPDF_TRUE);
        check("LoadTTFontFromFile");
        if (!loaded)
            throw EBSPdfError(QStringLiteral("no font name"));
        name = loaded;
    } catch (const EBSPdfError &error) {
        throw EBSPdfError(QStringLiteral("The font %1 could not be embedded in the PDF file: %2").arg(file, error.message()));
    }
    return name.constData();
}

int TBSPdf::TextWidth(const QString &text)
{
    if (!m_page || text.isEmpty())
        return 0;
    return widthOf(encode(text));
}

void TBSPdf::TextOut(int x, int y, int alignment, const QString &text)
{
    if (!m_page)
        throw EBSPdfError(QStringLiteral("The PDF writer has no page to write on."));
    const EncodedText encoded = encode(text);
    const bool underline = m_fontStyle & 4;
    // The width places an aligned text and ends its underline; a text written as it starts needs none.
    const int width = text.isEmpty() || (alignment == 0 && !underline) ? 0 : widthOf(encoded);
    if (alignment == 1)
        x -= width;
    else if (alignment == 2)
        x -= width / 2;
    if (underline) {
        const int h = TextHeightAt(m_fontTenths);
        Line(x, y + h, UnderlineWidthAt(m_fontTenths), y + h, x + width);
    }
    const HPDF_REAL baseline = HPDF_Page_GetHeight(m_page) - HPDF_REAL(y) - HPDF_REAL(m_ascent);
    if (encoded.unicode)
        HPDF_Page_SetFontAndSize(m_page, encoded.font, libharuFontSize());
    HPDF_Page_BeginText(m_page);
    if (encoded.unicode && (m_fontStyle & 2))
        HPDF_Page_SetTextMatrix(m_page, 1, 0, ItalicSlant, 1, HPDF_REAL(x), baseline);
    else
        HPDF_Page_MoveTextPos(m_page, HPDF_REAL(x), baseline);
    HPDF_Page_ShowText(m_page, encoded.bytes.constData());
    HPDF_Page_EndText(m_page);
    check("TextOut");
    // The following texts are written in the standard font again.
    if (encoded.unicode)
        applyFont();
}

void TBSPdf::Line(int x1, int y1, int width, int y2, int x2)
{
    if (!m_page)
        throw EBSPdfError(QStringLiteral("The PDF writer has no page to draw on."));
    const HPDF_REAL height = HPDF_Page_GetHeight(m_page);
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL(std::max(0, width)));
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x1), height - HPDF_REAL(y1));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x2), height - HPDF_REAL(y2));
    HPDF_Page_Stroke(m_page);
    check("Line");
}

void TBSPdf::Rectangle(int x1, int y1, int x2, int y2, int width)
{
    if (!m_page)
        throw EBSPdfError(QStringLiteral("The PDF writer has no page to draw on."));
    const HPDF_REAL height = HPDF_Page_GetHeight(m_page);
    // The white fill is the rectangle's only: texts that follow are black again.
    HPDF_Page_GSave(m_page);
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL(std::max(0, width)));
    HPDF_Page_SetRGBFill(m_page, 1, 1, 1);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(std::min(x1, x2)), height - HPDF_REAL(std::max(y1, y2)),
                        HPDF_REAL(std::abs(qint64(x2) - x1)), HPDF_REAL(std::abs(qint64(y2) - y1)));
    HPDF_Page_FillStroke(m_page);
    HPDF_Page_GRestore(m_page);
    check("Rectangle");
}

void TBSPdf::DrawImage(const QRect &rect, const QImage &picture)
{
    if (!m_page)
        throw EBSPdfError(QStringLiteral("The PDF writer has no page to draw on."));
    if (picture.isNull())
        throw EBSPdfError(QStringLiteral("The PDF writer was given an empty picture."));
    QByteArray name;
    HPDF_Image image = storedImage(picture, name);
    listOnPage(image, name);
    const HPDF_REAL height = HPDF_Page_GetHeight(m_page);
    const int bottom = rect.top() + rect.height();
    HPDF_Page_DrawImage(m_page, image, HPDF_REAL(rect.left()), height - HPDF_REAL(bottom), HPDF_REAL(rect.width()),
                        HPDF_REAL(rect.height()));
    check("DrawImage");
}

// The document's image object for the picture: made on its first drawing, found again by its pixels.
HPDF_Image TBSPdf::storedImage(const QImage &picture, QByteArray &name)
{
    // A bitmap has no transparency: transparent pixels come out white.
    QImage rgb(picture.size(), QImage::Format_RGB888);
    rgb.fill(Qt::white);
    {
        QPainter painter(&rgb);
        painter.drawImage(0, 0, picture);
    }
    std::vector<HPDF_BYTE> pixels;
    pixels.reserve(size_t(rgb.width()) * size_t(rgb.height()) * 3);
    for (int row = 0; row < rgb.height(); ++row) {
        const uchar *line = rgb.constScanLine(row);
        pixels.insert(pixels.end(), line, line + size_t(rgb.width()) * 3);
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const qint32 size[] = {rgb.width(), rgb.height()};
    digest.addData(QByteArrayView(reinterpret_cast<const char *>(size), sizeof size));
    digest.addData(QByteArrayView(reinterpret_cast<const char *>(pixels.data()), qsizetype(pixels.size())));
    const QByteArray key = digest.result();
    if (const auto found = m_images.constFind(key); found != m_images.constEnd()) {
        name = found->name;
        return found->image;
    }

    name = QStringLiteral("BSImage%1").arg(m_imageCount).toLatin1();
    HPDF_Image image = HPDF_LoadRawImageFromMem(m_doc, pixels.data(), HPDF_UINT(rgb.width()), HPDF_UINT(rgb.height()),
                                                HPDF_CS_DEVICE_RGB, 8);
    check("LoadRawImageFromMem");
    ++m_imageCount;
    m_images.insert(key, {image, name});
    return image;
}

// Lists the image in the current page's resources under its own name.
void TBSPdf::listOnPage(HPDF_Image image, const QByteArray &name)
{
    if (m_pageImages.contains(name))
        return;
    // libharu names a page's images itself ("X1", ...) unless the image is already listed in the page's
    // resources; listing it first under our name makes the drawing use that name.
    auto attr = static_cast<HPDF_PageAttr>(m_page->attr);
    if (!attr->xobjects) {
        HPDF_Dict resources = static_cast<HPDF_Dict>(HPDF_Page_GetInheritableItem(m_page, "Resources", HPDF_OCLASS_DICT));
        HPDF_Dict xobjects = resources ? HPDF_Dict_New(m_page->mmgr) : nullptr;
        if (!xobjects || HPDF_Dict_Add(resources, "XObject", xobjects) != HPDF_OK)
            throw EBSPdfError(QStringLiteral("The PDF writer could not list the picture %1.").arg(QLatin1String(name)));
        attr->xobjects = xobjects;
    }
    HPDF_Dict_Add(attr->xobjects, name.constData(), image);
    check("AddImage");
    m_pageImages.insert(name);
}

void TBSPdf::Save()
{
    if (!m_doc)
        return;
    if (m_outputFile.isEmpty())
        throw EBSPdfError(QStringLiteral("No file name was given for the PDF file."));
    HPDF_SaveToStream(m_doc);
    check("SaveToStream");
    QByteArray bytes(qsizetype(HPDF_GetStreamSize(m_doc)), Qt::Uninitialized);
    HPDF_UINT32 size = HPDF_UINT32(bytes.size());
    HPDF_ReadFromStream(m_doc, reinterpret_cast<HPDF_BYTE *>(bytes.data()), &size);
    // Reading to the end of the stream reports "end of stream"; that is no error here.
    m_errorNo = 0;
    HPDF_ResetError(m_doc);
    bytes.truncate(qsizetype(size));

    QString reason;
    if (!BSWriteFileWhole(m_outputFile, bytes, &reason))
        throw EBSPdfError(QStringLiteral("The PDF file %1 could not be written: %2").arg(m_outputFile, reason));
    freeDocument();
}

void TBSPdf::Discard()
{
    freeDocument();
}

void TBSPdf::SetCreator(const QString &text)
{
    m_creator = text;
    writeInfo();
}

void TBSPdf::SetAuthor(const QString &text)
{
    m_author = text;
    writeInfo();
}

void TBSPdf::freeDocument()
{
    if (m_doc)
        HPDF_Free(m_doc);
    m_doc = nullptr;
    m_page = nullptr;
    m_pageCount = 0;
    m_images.clear();
    m_pageImages.clear();
    m_unicodeFonts[0].clear();
    m_unicodeFonts[1].clear();
    std::fill(std::begin(m_standardFonts), std::end(m_standardFonts), nullptr);
    m_utfEncodings = false;
    m_errorNo = 0;
    m_detailNo = 0;
}
