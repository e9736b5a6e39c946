#pragma once

#include <QString>

namespace runtime {

// The application title: task-bar text and caption of every message box.
inline QString appTitle()
{
    return QStringLiteral("Zawamori");
}

// MIME type that the palette's balls carry while dragged, so a slot can tell
// them from anything else dropped on it.
inline constexpr char kBallMimeType[] = "application/x-zawamori-ball";

} // namespace runtime
