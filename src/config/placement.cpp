/*
 * Turns the saved placement text into numbers and back, corrects a saved placement for the current
 * screen, and pushes or snaps a moved form against the work area's edges. Every function is a pure
 * calculation on integers and Qt rectangles, with no window or display involved, so the results
 * depend only on the arguments passed. CorrectPlacement uses CentredPosition when the saved
 * position would leave the form out of reach.
 */
#include "config/placement.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

std::optional<TWindowPlacement> TWindowPlacement::Parse(const QString &text)
{
    // An empty text still splits into one empty part, so it fails the count of five just like
    // "1,2,3".
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 5)
        return std::nullopt;
    int values[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        // Blanks around a number are allowed, so "10, 20, 800, 600, 0" parses the same as without
        // them.
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return TWindowPlacement{values[0], values[1], values[2], values[3], values[4]};
}

QString TWindowPlacement::ToText() const
{
    return QStringLiteral("%1,%2,%3,%4,%5").arg(left).arg(top).arg(width).arg(height).arg(state);
}

QPoint CentredPosition(const QSize &formSize, const QRect &screen)
{
    return {screen.left() + (screen.width() - formSize.width()) / 2,
            screen.top() + (screen.height() - formSize.height()) / 2};
}

TRestoredPlacement CorrectPlacement(const TWindowPlacement &saved, const QSize &designedSize, bool sizeable,
                                    const QRect &screen)
{
    const int screenLeft = screen.left();
    const int screenTop = screen.top();
    const int screenWidth = screen.width();
    const int screenHeight = screen.height();

    TRestoredPlacement result;
    // The upper limit keeps the left edge at least 10 pixels inside the screen, and qMax keeps
    // that limit no lower than the lower one for very narrow screens. Example: screen from 0, 1920
    // wide, saved left 5000 becomes 1910.
    int left = std::clamp(saved.left, screenLeft, qMax(screenLeft, screenLeft + screenWidth - 10));
    int top = std::clamp(saved.top, screenTop, qMax(screenTop, screenTop + screenHeight - 10));

    QSize size = designedSize;
    if (sizeable) {
        // A saved size of zero or less is not a size: the designed one stays.
        if (saved.width > 0)
            size.setWidth(qMin(saved.width, screenWidth - 10));
        if (saved.height > 0)
            size.setHeight(qMin(saved.height, screenHeight - 10));
    }

    const int relLeft = left - screenLeft;
    const int relTop = top - screenTop;
    // Clamping allows a top up to 10 pixels above the screen's bottom, which this check then
    // rejects: on a screen 1080 high, a top of 1075 gives relTop 1075 > 1050, so the form is
    // centred.
    if (relLeft > screenWidth - 10 || relLeft + size.width() < 10 || relTop > screenHeight - 30
        || relTop + size.height() < 10) {
        const QPoint centre = CentredPosition(size, screen);
        left = centre.x();
        top = centre.y();
        result.centred = true;
    }

    result.bounds = QRect(QPoint(left, top), size);
    // A state outside 0 to 2, for example 7, falls back to Normal.
    result.state = saved.state >= TWindowPlacement::Normal && saved.state <= TWindowPlacement::Maximised
                       ? saved.state
                       : int(TWindowPlacement::Normal);
    return result;
}

QPoint KeepInScreen(const QRect &bounds, const QRect &workArea, const TKeepInScreenOptions &options)
{
    int left = bounds.left();
    int top = bounds.top();
    const int width = bounds.width();
    const int height = bounds.height();
    const int areaLeft = workArea.left();
    const int areaTop = workArea.top();
    const int areaRight = workArea.left() + workArea.width();   // first pixel right of the work area
    const int areaBottom = workArea.top() + workArea.height(); // first pixel below the work area

    if (options.alwaysInScreen) {
        // Only a form that starts right of the area's left edge is pulled back, and the later qMax
        // undoes the shift for a form wider than the area, unless it is maximised.
        if (left > areaLeft && left + width > areaRight)
            left = areaRight - width;
        if (top > areaTop && top + height > areaBottom)
            top = areaBottom - height;
        if (!options.maximised) {
            left = qMax(left, areaLeft);
            top = qMax(top, areaTop);
        }
    }

    if (options.snapAtScreenBorder && !options.maximised) {
        if (std::abs(left - areaLeft) < SnapDistance)
            left = areaLeft;
        if (std::abs(top - areaTop) < SnapDistance)
            top = areaTop;
        // The right and bottom checks come last and win: in an area from 0 to 1920, a form 1900
        // wide at left 5 first snaps to 0, then its right edge at 1900 is within 20 of 1920, so
        // left ends at 20.
        if (std::abs(left + width - areaRight) < SnapDistance)
            left = areaRight - width;
        if (std::abs(top + height - areaBottom) < SnapDistance)
            top = areaBottom - height;
    }
    return {left, top};
}
