#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdlib>

// Grabs also go to $ZAWAMORI_GRAB_DIR when it is set, to be looked at.
inline void keepGrab(const QImage &image, const QString &name)
{
    const char *dir = std::getenv("ZAWAMORI_GRAB_DIR");
    if (dir && *dir)
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
}
