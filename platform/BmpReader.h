#pragma once

#include "platform/BmpDecoder.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// Every image that shows a picture is this square and draws it unscaled from
// its top-left corner, so no pixel beyond it is ever shown.
inline constexpr int kShownPictureSide = 38;

// A picture file as the program keeps it: the part that can be shown, at most
// kShownPictureSide square, and the size the file declares.
struct BmpPicture {
    QImage shown;
    QSize declaredSize;
};

// Reads and checks a whole Windows bitmap file, keeping only the part that
// can be shown. Throws platform::Failure with the program's texts when the
// file cannot be opened or is no valid bitmap.
BmpPicture readBmpFile(const QString &path);

// RGB32 for an opaque bitmap, ARGB32 (not premultiplied) with alpha. The
// image takes over the pixels without copying them.
QImage toQImage(DecodedBitmap bitmap);

} // namespace platform
