#pragma once

#include <QScreen>
#include <QWidget>

#include <algorithm>

inline void CentreOnScreen(QWidget& window)
{
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

/// Moves the window to `place`, or as near as a small screen allows with its buttons in sight.
inline void MoveWithinScreen(QWidget& window, QPoint place)
{
    constexpr int titleBarRoom = 40;
    const QRect screen = window.screen()->availableGeometry();
    const int lastX = screen.width() - window.width();
    const int lastY = screen.height() - window.height() - titleBarRoom;
    window.move(screen.topLeft() +
                QPoint(std::clamp(lastX, 0, place.x()), std::clamp(lastY, 0, place.y())));
}
