#pragma once

#include "engine/Geometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

// Between Qt's geometry and text and the engine's plain ones, for the
// windows that hand them to the engine's arithmetic.

inline engine::Point toEngine(const QPoint &p)
{
    return {p.x(), p.y()};
}

inline engine::Size toEngine(const QSize &s)
{
    return {s.width(), s.height()};
}

inline engine::Rect toEngine(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

inline QPoint toQt(engine::Point p)
{
    return {p.x, p.y};
}

// The text's UTF-16 code units as they are, without a copy.
inline std::u16string_view toEngine(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}
