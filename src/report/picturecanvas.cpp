/*
 * Records a page picture through a QPainter bound to a QPicture, and exposes it as a drawing
 * surface. The constructor starts painting, and End or destruction finishes it.
 */
#include "report/picturecanvas.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int ScreenDotsPerInch()
{
    // Only a QGuiApplication has screens. Under a plain core application, or without any
    // application, the cast gives null and the fallback of 96 is used.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}

TPictureCanvas::TPictureCanvas(QPicture &picture, int width, int height)
    : m_picture(picture), m_bounds(0, 0, width, height)
{
    // Set before painting as well, so the picture has the page's size from the start.
    m_picture.setBoundingRect(m_bounds);
    m_painter.begin(&m_picture);
    // Created once the painter is active, with no physical offset, since a picture starts at its
    // corner.
    m_surface = std::make_unique<TPainterSurface>(m_painter);
}

TPictureCanvas::~TPictureCanvas()
{
    End();
}

void TPictureCanvas::End()
{
    // Ending twice is harmless, so End may be called before the destructor runs.
    if (!m_painter.isActive())
        return;
    m_painter.end();
    // The page is its whole area, not just the part drawn on.
    m_picture.setBoundingRect(m_bounds);
}
