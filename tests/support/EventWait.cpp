#include "EventWait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace support {

void waitProcessingEvents(int ms, const std::function<bool()> &stop)
{
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QCoreApplication::processEvents();
    const auto stopped = [&stop] { return stop && stop(); };
    while (!deadline.hasExpired() && !stopped()) {
        QEventLoop loop;
        QTimer wake;
        wake.setTimerType(Qt::PreciseTimer);
        wake.setSingleShot(true);
        QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
        wake.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        // The loop asks at every turn, so a stop raised by a handler running
        // here ends the wait before later events and timers get their turn.
        // Glib's dispatcher signals each turn with aboutToBlock, the plain
        // Unix one with awake.
        if (stop) {
            auto *dispatcher = QAbstractEventDispatcher::instance();
            const auto quitWhenStopped = [&loop, &stop] {
                if (stop())
                    loop.quit();
            };
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, quitWhenStopped);
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, quitWhenStopped);
        }
        // An exit request (the program is ending) makes exec() return at once;
        // stop() must then end the wait, or it would turn into a spin.
        if (loop.exec() != 0)
            return;
    }
}

} // namespace support
