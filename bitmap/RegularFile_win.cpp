#include "bitmap/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace bitmap {

// Windows keeps no FIFOs among the files of a folder: asking whether the
// name is a regular file is enough.
bool openRegularFile(QFile &file, const QString &path)
{
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

} // namespace bitmap
