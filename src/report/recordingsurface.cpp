/*
 * Records each drawing call as a TSurfaceCall, in call order, instead of painting. Text measures
 * come from the fixed rule unless other measures have been set in its place. TextOut captures the
 * current font, and Rectangle and drawLine capture the current pen width, so each entry shows the
 * state in effect at that moment. CallsOf and Log read the recorded list, and ToString turns one
 * entry into a line.
 */
#include "report/recordingsurface.h"

#include "report/muldiv.h"

#include <QStringList>

#include <algorithm>

namespace {

QString pointText(QPoint p)
{
    return QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
}

QString sizeText(const TSurfaceFont &font)
{
    // Tenths appear only when nonzero: size 9 with tenths 5 gives "9.5", and size 9 with tenths 0
    // gives "9".
    return font.Tenths == 0 ? QString::number(font.Size) : QStringLiteral("%1.%2").arg(font.Size).arg(font.Tenths);
}

} // namespace

QString TSurfaceCall::ToString() const
{
    switch (Op) {
    case TSurfaceOp::TextOut: {
        QString line = QStringLiteral("TextOut %1 '%2' %3 %4pt").arg(pointText(From), Text, Font.Name, sizeText(Font));
        // Pitch values other than fixed and variable add no word to the line.
        if (Font.Pitch == TFontPitch::Fixed)
            line += QStringLiteral(" fixed");
        else if (Font.Pitch == TFontPitch::Variable)
            line += QStringLiteral(" variable");
        if (Font.Bold)
            line += QStringLiteral(" bold");
        if (Font.Italic)
            line += QStringLiteral(" italic");
        if (Font.Escapement != 0)
            line += QStringLiteral(" turned %1").arg(Font.Escapement);
        return line;
    }
    case TSurfaceOp::Line:
        return QStringLiteral("Line %1 - %2 pen %3").arg(pointText(From), pointText(To)).arg(PenWidth);
    case TSurfaceOp::Rectangle:
        return QStringLiteral("Rectangle %1 - %2 pen %3").arg(pointText(From), pointText(To)).arg(PenWidth);
    case TSurfaceOp::StretchDraw:
        return QStringLiteral("StretchDraw %1 - %2 picture %3x%4")
            .arg(pointText(From), pointText(To))
            .arg(PictureSize.width())
            .arg(PictureSize.height());
    }
    // Reached only for an Op value outside the four enumerators.
    return QString();
}

TRecordingSurface::TRecordingSurface(int dotsPerInchX, int dotsPerInchY, QPoint physicalOffset)
    : m_dpiX(dotsPerInchX), m_dpiY(dotsPerInchY), m_offset(physicalOffset)
{
}

std::vector<TSurfaceCall> TRecordingSurface::CallsOf(TSurfaceOp op) const
{
    std::vector<TSurfaceCall> result;
    // Keeps the recorded order, so the nth element is the nth call of that kind.
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(result),
                 [op](const TSurfaceCall &call) { return call.Op == op; });
    return result;
}

QString TRecordingSurface::Log() const
{
    QStringList lines;
    for (const TSurfaceCall &call : m_calls)
        lines << call.ToString();
    return lines.join(QLatin1Char('\n'));
}

// Example: "Page" (4 characters) at 10 points and 600 dpi gives 4 * 10 * 6 * 600 / 720 = 200 dots.
int TRecordingSurface::FixedRuleWidth(const QString &text, const TSurfaceFont &font, int dotsPerInch)
{
    // 0.6 of the size per character, points * dpi / 72 dots.
    return RoundHalfEven(double(text.size()) * font.Points() * 6.0 * dotsPerInch / 720.0);
}

// The text is ignored, so every text of a font has the same height: 10 points at 600 dpi gives 10
// * 12 * 600 / 720 = 100 dots.
int TRecordingSurface::FixedRuleHeight(const QString &, const TSurfaceFont &font, int dotsPerInch)
{
    return RoundHalfEven(font.Points() * 12.0 * dotsPerInch / 720.0);
}

// One font size in dots: 10 points at 600 dpi gives 83.33, which rounds to 83.
int TRecordingSurface::FixedRuleAscent(const TSurfaceFont &font, int dotsPerInch)
{
    return RoundHalfEven(font.Points() * dotsPerInch / 72.0);
}

// Always uses the fixed rule at the vertical dpi, even when the width and height measures have
// been replaced.
int TRecordingSurface::TextAscent(const QString &)
{
    return FixedRuleAscent(Font(), m_dpiY);
}

// Widths are measured at the horizontal dpi and heights at the vertical one, so unequal
// resolutions stay apart.
int TRecordingSurface::TextWidth(const QString &text)
{
    return m_width(text, Font(), m_dpiX);
}

int TRecordingSurface::TextHeight(const QString &text)
{
    return m_height(text, Font(), m_dpiY);
}

void TRecordingSurface::TextOut(int x, int y, const QString &text)
{
    TSurfaceCall call;
    call.Op = TSurfaceOp::TextOut;
    call.From = QPoint(x, y);
    call.Text = text;
    // A copy of the font at the time of the call, so later font changes do not alter this entry.
    call.Font = Font();
    m_calls.push_back(call);
}

void TRecordingSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    TSurfaceCall call;
    call.Op = TSurfaceOp::Rectangle;
    call.From = QPoint(x1, y1);
    call.To = QPoint(x2, y2);
    call.PenWidth = PenWidth();
    m_calls.push_back(call);
}

void TRecordingSurface::StretchDraw(const QRect &rect, const QImage &picture)
{
    TSurfaceCall call;
    call.Op = TSurfaceOp::StretchDraw;
    call.From = rect.topLeft();
    // Exclusive corner, unlike QRect::bottomRight: a rect at 10,20 of size 30x40 gives To 40,60
    // rather than 39,59.
    call.To = QPoint(rect.left() + rect.width(), rect.top() + rect.height());
    call.PictureSize = picture.size();
    m_calls.push_back(call);
}

void TRecordingSurface::drawLine(QPoint from, QPoint to)
{
    TSurfaceCall call;
    call.Op = TSurfaceOp::Line;
    call.From = from;
    call.To = to;
    call.PenWidth = PenWidth();
    m_calls.push_back(call);
}
