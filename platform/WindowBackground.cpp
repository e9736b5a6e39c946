#include "platform/WindowBackground.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace platform {

DragPictureBackground::DragPictureBackground(const QImage &picture) : picture_(picture)
{
    qApp->installEventFilter(this);
}

DragPictureBackground::~DragPictureBackground()
{
    qApp->removeEventFilter(this);
}

bool DragPictureBackground::eventFilter(QObject *watched, QEvent *event)
{
    // The drag's window is Qt's own, made and shown as the drag starts: catch
    // it between the two. It is the only tool-tip window a drag opens.
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        if (auto *window = qobject_cast<QWindow *>(watched); window && window->type() == Qt::ToolTip)
            setUndrawnAreaPicture(window, picture_);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
