#include "platform/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {
double timeScale = 1.0;
}

void setTimeScale(double scale)
{
    timeScale = scale;
}

int scaledMs(int ms)
{
    if (ms <= 0 || timeScale == 1.0)
        return ms;
    return std::max(1, static_cast<int>(ms * timeScale));
}

void waitProcessingEvents(int ms, const std::function<bool()> &stop)
{
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QCoreApplication::processEvents();
    while (!deadline.hasExpired()) {
        if (stop && stop())
            return;
        QEventLoop loop;
        QTimer wake;
        wake.setTimerType(Qt::PreciseTimer);
        wake.setSingleShot(true);
        QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
        wake.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        // An exit request (the program is ending) makes exec() return at once;
        // stop() must then end the wait, or it would turn into a spin.
        if (loop.exec() != 0)
            return;
    }
}

} // namespace platform
