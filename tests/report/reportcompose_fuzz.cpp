// Composes a report from arbitrary bytes: page setup values as a settings file may hold them (any
// integer), then a printout of layouts, cells, lines, page breaks, font changes and texts, run on a
// recording printer, as a PDF file and as an HTML page. Any input must compose without a crash or
// undefined behaviour, and every run must end with its sheet closed.
#include "recordingprintjob.h"

#include "settings/programpaths.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "report/trvreport.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Aborts, so the fuzzer records a broken check as a crash.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads the input from the front; zeros once it is used up.
class Bytes
{
public:
    Bytes(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }
    // Past the end it gives 0, so every read is defined however short the input.
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // The four bytes are read most significant first; a short input fills the rest with zero
    // bytes.
    qint32 int32()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | byte();
        return qint32(value);
    }
    // Page setup values as a settings file may hold them: mostly around the usual ones, sometimes any
    // 32-bit value.
    qint32 stored(qint32 low, qint32 high)
    {
        // A kind below 16, one value in 16, takes the next four bytes as any int. Otherwise the
        // value is kind modulo the span above low. Because kind is 16 to 255, stored(0, 4) reaches
        // all five values, but stored(0, 300) only 16 to 255.
        const uint8_t kind = byte();
        if (kind < 16)
            return int32();
        return low + qint32(kind % quint32(high - low + 1));
    }
    // Arguments a printout passes: within the range, or a little outside it.
    qint32 argument(qint32 low, qint32 high)
    {
        // One byte is read, so the values run from low - span / 4 up to at most 255 more.
        // argument(0, 30) gives -7 to 38, argument(1, 3) gives 1 to 4, and argument(0, 1000) gives
        // only -250 to 5.
        const qint32 span = high - low + 1;
        return low - span / 4 + qint32(byte() % quint32(span + span / 2));
    }
    QString text()
    {
        // Each pick is a single byte of the UTF-8 string, so a text has 0 to 11 picks; either byte
        // of ü taken alone is decoded by itself.
        static const char alphabet[] = "CRDLcx0123456789;-@PAGEDTIM Zürich";
        QString result;
        for (int n = byte() % 12; n > 0; --n)
            result += QString::fromUtf8(alphabet + byte() % (sizeof alphabet - 1), 1);
        return result;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The fields are read in a fixed order, so the same input bytes always give the same page setup.
void setUpDocument(TTrvDocument &doc, Bytes &in)
{
    doc.MarginLeft = in.stored(0, 300);
    doc.MarginRight = in.stored(0, 300);
    doc.MarginTop = in.stored(0, 300);
    doc.MarginBottom = in.stored(0, 300);
    doc.ColCount = in.stored(0, 4);
    doc.ColDist = in.stored(0, 200);
    doc.Landscape = in.byte() & 1;
    doc.HeadOnColumn = in.byte() & 1;
    doc.FixCharPerLine = in.stored(1, 150);
    doc.FootFontPercent = in.stored(10, 200);
    doc.HTMLWidth = in.stored(-1, 900);
    for (int n = in.byte() % 4; n > 0; --n)
        doc.FootLeft.append(in.text());
    for (int n = in.byte() % 3; n > 0; --n)
        doc.FootRight.append(in.text());
    // An odd byte adds one image entry: four numbers, then dot.bmp, the file written at start-up.
    if (in.byte() & 1)
        doc.Images.append(QStringLiteral("%1;%2;%3;%4;dot.bmp")
                              .arg(in.stored(0, 200))
                              .arg(in.stored(0, 200))
                              .arg(in.stored(1, 400))
                              .arg(in.stored(0, 2)));
}

// A fresh Bytes over the program on each call makes every exemplar pass read the program from its
// start and compose the same pages.
void compose(TTrvReport &r, const std::vector<uint8_t> &program)
{
    Bytes in(program.data(), program.size());
    r.NewPage(in.argument(0, 3));
    // At most 400 steps keep each run short; the loop also ends when the program is used up.
    for (int steps = 0; steps < 400 && !in.empty(); ++steps) {
        switch (in.byte() % 12) {
        case 0:
            r.SetColumns(in.text());
            break;
        case 1: {
            const int count = r.Document().Columns.Count();
            // The column index runs from -1, the automatic cell, to count - 1 of the layout in
            // force at that moment.
            r.Cell(int(in.byte() % (count + 1)) - 1, in.text(), TTextStyle(in.byte() & 0x78));
            break;
        }
        case 2:
            r.NewLine(in.argument(0, 30));
            break;
        case 3:
            r.Separator(in.argument(-1, 5));
            break;
        case 4:
            r.NeedLines(in.argument(0, 30));
            break;
        case 5:
            r.NextPage();
            break;
        case 6:
            r.SetFontPercent(in.argument(10, 300));
            break;
        case 7:
            r.SetFontSize(in.argument(10, 400));
            break;
        case 8:
            r.TextAt(in.argument(0, 1000), in.argument(0, 600), TTextStyle(in.byte() & 0x7f), in.text());
            break;
        case 9:
            r.Line(in.argument(0, 1000), in.argument(0, 600), in.argument(-10, 10), in.argument(0, 600),
                   in.argument(0, 1000));
            break;
        case 10:
            r.SetFontPitch(in.byte() & 1 ? TFontPitch::Fixed : TFontPitch::Variable);
            break;
        case 11:
            (void)r.ReplaceMacros(in.text());
            break;
        }
    }
}

} // namespace

// The input is the first byte for copies (1 to 4), then the page setup, and the remaining bytes
// are the program composed in each pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every run stores its page setup and writes its page; in memory (where there is such a folder) that
    // costs little.
    static const auto folder = QDir(QStringLiteral("/dev/shm")).exists()
        ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/mirevo-fuzz-XXXXXX"))
        : std::make_unique<QTemporaryDir>();
    // Runs once per process: the program and config folders point into the temporary folder, the
    // built-in catalogue is loaded, and dot.bmp is written for image entries.
    static const bool ready = [] {
        ProgramPaths().setProgramFile(QDir(folder->path()).filePath(QStringLiteral("mirevo")));
        ProgramPaths().setConfigFolder(QDir(folder->path()).filePath(QStringLiteral("config")));
        Language().LoadFromStrings(BuiltInCatalogueLines());
        QImage dot(3, 2, QImage::Format_RGB32);
        dot.fill(Qt::black);
        dot.save(QDir(folder->path()).filePath(QStringLiteral("dot.bmp")), "BMP");
        return true;
    }();
    (void)ready;

    Bytes in(data, size);
    const qint32 copies = in.argument(1, 3);
    std::vector<uint8_t> program;
    // setupSource only holds the setup read from the input; attach copies it into each of the
    // three reports, so printer, PDF and HTML start alike.
    TTrvReport setupSource;
    setUpDocument(setupSource.Document(), in);
    while (!in.empty())
        program.push_back(in.byte());

    auto attach = [&](TTrvReport &report) {
        TTrvDocument &doc = report.Document();
        const TTrvDocument &from = setupSource.Document();
        doc.MarginLeft = from.MarginLeft;
        doc.MarginRight = from.MarginRight;
        doc.MarginTop = from.MarginTop;
        doc.MarginBottom = from.MarginBottom;
        doc.ColCount = from.ColCount;
        doc.ColDist = from.ColDist;
        doc.Landscape = from.Landscape;
        doc.HeadOnColumn = from.HeadOnColumn;
        doc.FixCharPerLine = from.FixCharPerLine;
        doc.FootFontPercent = from.FootFontPercent;
        doc.HTMLWidth = from.HTMLWidth;
        doc.FootLeft = from.FootLeft;
        doc.FootRight = from.FootRight;
        doc.Images = from.Images;
        report.SetCopies(copies);
        // program is captured by reference; it outlives the three reports, which live only in the
        // blocks below.
        report.OnOneExemplar = [&program](TTrvReport &r) { compose(r, program); };
    };

    TTrvSilentStatus status;
    {
        TRecordingPrintJob job;
        TTrvReport report;
        report.SetPrintJob(&job);
        attach(report);
        // After a printer run no page may stay open and the job may not be left printing. The PDF
        // run is checked for an open page, and the HTML run only for finishing.
        report.PrintToPrinter(status);
        require(!report.PageOpen());
        require(!job.Printing());
    }
    {
        TTrvReport report;
        attach(report);
        report.SetPdfFileName(QDir(folder->path()).filePath(QStringLiteral("page.pdf")));
        report.PrintToPdf(status);
        require(!report.PageOpen());
    }
    {
        TTrvReport report;
        attach(report);
        report.SetHtmlFileName(QDir(folder->path()).filePath(QStringLiteral("page.htm")));
        report.PrintToHtml(status);
    }
    return 0;
}
