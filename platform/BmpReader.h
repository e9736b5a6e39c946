#pragma once

#include "platform/BmpDecoder.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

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

// Reads and checks whole Windows bitmap files, keeping only the part of each
// that can be shown. A file is read once, in chunks; memory stays within a
// few MiB, reused from file to file, unless a picture needs bytes that are
// neither near the start nor near the end of its file (a wide top-down one,
// or large run-length data), which is then read whole.
class BmpFileReader {
public:
    BmpFileReader();
    ~BmpFileReader();
    BmpFileReader(const BmpFileReader &) = delete;
    BmpFileReader &operator=(const BmpFileReader &) = delete;

    // Throws platform::Failure with the program's texts when the file cannot
    // be opened or is no valid bitmap.
    BmpPicture read(const QString &path);

    static constexpr qint64 kHeadBytes = qint64{512} << 10;
    static constexpr qint64 kChunkBytes = qint64{1} << 20;

private:
    DecodedBitmap decodeInOnePass(QFile &file);

    struct Chunk {
        std::unique_ptr<char[]> bytes;
        qint64 offset = 0;
        qint64 size = 0;
    };
    std::unique_ptr<char[]> head_;
    std::array<Chunk, 2> chunks_;
};

// One file, with a reader of its own.
BmpPicture readBmpFile(const QString &path);

// RGB32 for an opaque bitmap, ARGB32 (not premultiplied) with alpha. The
// image takes over the pixels without copying them.
QImage toQImage(DecodedBitmap bitmap);

} // namespace platform
