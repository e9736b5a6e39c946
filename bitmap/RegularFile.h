#pragma once

class QFile;
class QString;

namespace bitmap {

// Opens `path` into `file` for reading, unbuffered, only if it is a regular
// file; false, with nothing read, otherwise. Opening a FIFO waits for a
// writer, and a device or a folder has no picture to give, so the file is
// opened without waiting and looked at before a byte is read.
bool openRegularFile(QFile &file, const QString &path);

} // namespace bitmap
