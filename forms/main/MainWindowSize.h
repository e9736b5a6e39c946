#pragma once

#include <QColor>
#include <QSize>

// The main window's sizes, which the palette stands beside.
namespace mainwindow {

// Client sizes: compact, and with the picture settings view open.
inline constexpr int kClientWidth = 378;
inline constexpr int kCompactHeight = 187;
inline constexpr int kViewHeight = 379;
// The frame the design's outer sizes include around the client area.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 27;

inline QSize outerSize(bool grown)
{
    return {kClientWidth + kFrameWidth, (grown ? kViewHeight : kCompactHeight) + kFrameHeight};
}

} // namespace mainwindow

// Behind a fixed slot, and round the palette's chosen ball: the one that
// will be fixed.
inline const QColor kFixedSlotColor(0, 0, 128);
