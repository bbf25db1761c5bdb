#pragma once

#include "report/paintersurface.h"

#include <QPainter>
#include <QPicture>

#include <memory>

// The screen's dots per inch; 96 without a screen.
int ScreenDotsPerInch();

// A canvas that records into a page picture of width x height dots with the screen as reference device.
// Ending the canvas (or destroying it) completes the picture.
class TPictureCanvas
{
public:
    TPictureCanvas(QPicture &picture, int width, int height);
    ~TPictureCanvas();
    TPictureCanvas(const TPictureCanvas &) = delete;
    TPictureCanvas &operator=(const TPictureCanvas &) = delete;

    TDrawingSurface &Surface() { return *m_surface; }
    bool IsActive() const { return m_painter.isActive(); }
    void End();

private:
    QPicture &m_picture;
    QRect m_bounds;
    QPainter m_painter;
    std::unique_ptr<TPainterSurface> m_surface;
};
