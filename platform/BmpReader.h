#pragma once

#include "platform/BmpDecoder.h"

#include <QImage>
#include <QString>

namespace platform {

// Reads a Windows bitmap file. Throws platform::Failure with the program's
// texts when the file cannot be opened or is no valid bitmap.
QImage readBmpFile(const QString &path);

// RGB32 for an opaque bitmap, ARGB32 (not premultiplied) with alpha.
QImage toQImage(const DecodedBitmap &bitmap);

} // namespace platform
