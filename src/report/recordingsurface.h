#pragma once

#include "report/drawingsurface.h"

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

enum class TSurfaceOp { TextOut, Line, Rectangle, StretchDraw };

// One drawing call as the recording surface saw it.
struct TSurfaceCall {
    TSurfaceOp Op = TSurfaceOp::TextOut;
    // TextOut: the cell's corner; Line: the start; Rectangle: the first corner; StretchDraw: the target's
    // top left.
    QPoint From;
    // Line: the end; Rectangle: the second corner; StretchDraw: the target's bottom right (exclusive).
    QPoint To;
    QString Text;        // TextOut
    TSurfaceFont Font;   // TextOut: the font in effect
    int PenWidth = 0;    // Line and Rectangle
    QSize PictureSize;   // StretchDraw: the picture's own size in pixels

    // A readable line for failure messages: "TextOut 10,20 'Page 1' Arial 9pt bold".
    QString ToString() const;
};

// A drawing surface that draws nothing and logs every call, so tests check positions, fonts and lines
// instead of pixels.
//
// Texts are measured by a fixed rule unless a measure is given: every character is 0.6 of the font size
// wide and a text is 1.2 times the font size high with its baseline one font size below its top (at the
// surface's dots per inch), sizes in tenths of a point included.
class TRecordingSurface : public TDrawingSurface
{
public:
    // Width or height of a text in dots for the font and dots per inch given.
    using TMeasure = std::function<int(const QString &text, const TSurfaceFont &font, int dotsPerInch)>;

    explicit TRecordingSurface(int dotsPerInchX = 600, int dotsPerInchY = 600, QPoint physicalOffset = QPoint());

    void SetTextWidthMeasure(TMeasure measure) { m_width = std::move(measure); }
    void SetTextHeightMeasure(TMeasure measure) { m_height = std::move(measure); }

    const std::vector<TSurfaceCall> &Calls() const { return m_calls; }
    // The calls of one kind, in order.
    std::vector<TSurfaceCall> CallsOf(TSurfaceOp op) const;
    // All calls, one ToString line each.
    QString Log() const;
    void Clear() { m_calls.clear(); }

    int TextWidth(const QString &text) override;
    int TextHeight(const QString &text) override;
    int TextAscent(const QString &text) override;
    void TextOut(int x, int y, const QString &text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void StretchDraw(const QRect &rect, const QImage &picture) override;
    int DotsPerInchX() const override { return m_dpiX; }
    int DotsPerInchY() const override { return m_dpiY; }
    int PhysicalOffsetX() const override { return m_offset.x(); }
    int PhysicalOffsetY() const override { return m_offset.y(); }

    static int FixedRuleWidth(const QString &text, const TSurfaceFont &font, int dotsPerInch);
    static int FixedRuleHeight(const QString &text, const TSurfaceFont &font, int dotsPerInch);
    static int FixedRuleAscent(const TSurfaceFont &font, int dotsPerInch);

protected:
    void drawLine(QPoint from, QPoint to) override;

private:
    int m_dpiX;
    int m_dpiY;
    QPoint m_offset;
    TMeasure m_width = FixedRuleWidth;
    TMeasure m_height = FixedRuleHeight;
    std::vector<TSurfaceCall> m_calls;
};
