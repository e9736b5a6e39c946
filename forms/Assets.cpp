#include "forms/Assets.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace assets {

int pictureRatio()
{
    return qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

namespace {

// Read as PNG without asking the other image formats' plugins, which would
// all be loaded to answer.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage picture(const QString &name)
{
    const int ratio = pictureRatio();
    QImage image = readPng(
        QStringLiteral(":/assets/%1%2.png").arg(name, ratio == 2 ? QStringLiteral("@2x") : QString()));
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon icon()
{
    QIcon icon(QPixmap::fromImage(readPng(QStringLiteral(":/assets/zawamori.png"))));
    if (pictureRatio() == 2)
        icon.addPixmap(QPixmap::fromImage(readPng(QStringLiteral(":/assets/zawamori-64.png"))));
    return icon;
}

} // namespace assets
