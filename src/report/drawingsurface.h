#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>

// Pitch of a report font: the platform's choice, proportional or fixed.
enum class TFontPitch { Default, Variable, Fixed };

// The font a drawing surface writes with.
struct TSurfaceFont {
    QString Name;
    int Size = 10; // whole points
    // Tenths of a point added to Size (0 to 9): a text reduced to fit its column may be 8.6 points.
    int Tenths = 0;
    TFontPitch Pitch = TFontPitch::Default;
    bool Bold = false;
    bool Italic = false;
    // Tenths of a degree, counter-clockwise: 900 turns the text to run upwards.
    int Escapement = 0;

    bool operator==(const TSurfaceFont &) const = default;
    // The size in points, at least 1.
    double Points() const { return std::max(1.0, Size + Tenths / 10.0); }
};

// What the report draws on: a printer page, a page picture of the preview, a PDF page, or a recording for
// tests.
// All coordinates are device dots with the origin at the top left of the printable area.
//
// The font and pen settings are kept here; a backend applies them when it draws or measures.
class TDrawingSurface
{
public:
    virtual ~TDrawingSurface();

    const TSurfaceFont &Font() const { return m_font; }
    void SetFontName(const QString &name);
    // Whole points; the backend never uses a size below 1.
    void SetFontSize(int points);
    // Tenths of a point, for a text reduced to fit its column.
    void SetFontSizeTenths(int tenths);
    void SetFontPitch(TFontPitch pitch);
    void SetFontStyle(bool bold, bool italic);
    // 0 for normal text, 900 for text turned by 90 degrees counter-clockwise.
    void SetFontEscapement(int tenthsOfDegree);

    // Advance width and cell height of a text in the current font, in dots.
    virtual int TextWidth(const QString &text) = 0;
    virtual int TextHeight(const QString &text) = 0;
    // From the top of a text's cell to its baseline, in dots.
    virtual int TextAscent(const QString &text) = 0;
    // The pen width of the text's underline, which runs at the bottom of its cell (TextHeight below its
    // top): a fifteenth of the cell's height unless the device says otherwise.
    virtual int UnderlinePenWidth(const QString &text);
    // Writes a text whose cell has its top left corner at (x, y). A turned text turns about that corner:
    // at escapement 900 it runs upwards from (x, y), its cell lying right of x.
    virtual void TextOut(int x, int y, const QString &text) = 0;

    int PenWidth() const { return m_penWidth; }
    // Pen width in dots; 0 is the thinnest line the device draws.
    void SetPenWidth(int dots) { m_penWidth = dots; }
    QPoint PenPos() const { return m_penPos; }
    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // The outline of the rectangle from (x1, y1) to (x2, y2), drawn with the pen over a white inside.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Draws the picture scaled into the rectangle.
    virtual void StretchDraw(const QRect &rect, const QImage &picture) = 0;

    // The device: dots per inch and the offset of the printable area from the paper's corner, in dots.
    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
    virtual int PhysicalOffsetX() const = 0;
    virtual int PhysicalOffsetY() const = 0;

protected:
    virtual void drawLine(QPoint from, QPoint to) = 0;

private:
    TSurfaceFont m_font;
    int m_penWidth = 1;
    QPoint m_penPos;
};
