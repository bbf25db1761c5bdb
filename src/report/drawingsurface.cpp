/*
 * Keeps the font and pen settings that a backend reads when it draws or measures, and draws lines
 * through the backend's drawLine while it tracks the pen position.
 */
#include "report/drawingsurface.h"

TDrawingSurface::~TDrawingSurface() = default;

void TDrawingSurface::SetFontName(const QString &name)
{
    m_font.Name = name;
}

void TDrawingSurface::SetFontSize(int points)
{
    m_font.Size = points;
    m_font.Tenths = 0;
}

void TDrawingSurface::SetFontSizeTenths(int tenths)
{
    // 86 tenths gives Size 8 and Tenths 6, so Points() is 8.6.
    m_font.Size = tenths / 10;
    m_font.Tenths = tenths % 10;
}

void TDrawingSurface::SetFontPitch(TFontPitch pitch)
{
    m_font.Pitch = pitch;
}

void TDrawingSurface::SetFontStyle(bool bold, bool italic)
{
    m_font.Bold = bold;
    m_font.Italic = italic;
}

void TDrawingSurface::SetFontEscapement(int tenthsOfDegree)
{
    m_font.Escapement = tenthsOfDegree;
}

int TDrawingSurface::UnderlinePenWidth(const QString &text)
{
    // A 30-dot cell gives a 2-dot underline pen; any cell under 15 dots gives 0.
    return TextHeight(text) / 15;
}

void TDrawingSurface::LineTo(int x, int y)
{
    const QPoint to(x, y);
    drawLine(m_penPos, to);
    m_penPos = to;
}
