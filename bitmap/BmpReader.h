#pragma once

#include "bitmap/BmpDecoder.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace bitmap {

// Every image that shows a picture is this square and draws it unscaled from
// its top-left corner, so no pixel beyond it is ever shown.
inline constexpr int kShownPictureSide = 38;

// A picture file as the program keeps it: the part that can be shown, at most
// kShownPictureSide square, and the size the file declares.
struct BmpPicture {
    QImage shown;
    QSize declaredSize;
};

// Reads and checks Windows bitmap files, keeping only the part of each that
// can be shown. No byte of a file is read twice: the headers come first, then
// the kept rows of an uncompressed picture where they lie, or run-length data
// a chunk at a time (BmpReading). A file that reports no size is read whole.
// Only regular files are read: a FIFO, socket, device or folder, or a link to
// one, cannot be opened, and that is known at once.
class BmpFileReader {
public:
    // Throws runtime::Failure with the program's texts when the file cannot
    // be opened or is no valid bitmap.
    BmpPicture read(const QString &path);

    // The bytes taken from files so far, all of them.
    qint64 bytesRead() const { return bytesRead_; }

private:
    qint64 bytesRead_ = 0;
};

// One file, with a reader of its own.
BmpPicture readBmpFile(const QString &path);

// RGB32 for an opaque bitmap, ARGB32 (not premultiplied) with alpha. The
// image takes over the pixels without copying them.
QImage toQImage(DecodedBitmap bitmap);

} // namespace bitmap
