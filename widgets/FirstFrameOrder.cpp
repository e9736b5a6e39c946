#include "widgets/FirstFrameOrder.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace widgets {

namespace {

// Holds `later`'s exposures until release(), then hands their union on as
// one; it watches `first` for its first exposure, after which `first` draws.
class HeldExposure : public QObject {
public:
    HeldExposure(QWidget *first, QWidget *later, std::chrono::milliseconds longest)
        : QObject(later), first_(first->windowHandle()), later_(later->windowHandle())
    {
        first_->installEventFilter(this);
        later_->installEventFilter(this);
        QTimer::singleShot(longest, this, [this] { release(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto *window = static_cast<QWindow *>(watched);
        if (window == first_) {
            // The first frame is drawn as this exposure is handled.
            if (window->isExposed())
                QTimer::singleShot(0, this, [this] { release(); });
            return false;
        }
        if (!window->isExposed()) {
            held_.reset(); // hidden meanwhile: nothing is owed
            return false;
        }
        // Qt 6.4 names the region deprecated, yet it is what the window draws.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        held_ = held_.value_or(QRegion()) | static_cast<QExposeEvent *>(event)->region();
        QT_WARNING_POP
        return true;
    }

private:
    void release()
    {
        if (released_)
            return;
        released_ = true;
        if (first_)
            first_->removeEventFilter(this);
        if (later_) {
            later_->removeEventFilter(this);
            if (held_ && later_->isExposed()) {
                QExposeEvent exposure(*held_);
                QCoreApplication::sendEvent(later_, &exposure);
            }
        }
        deleteLater();
    }

    QPointer<QWindow> first_;
    QPointer<QWindow> later_;
    std::optional<QRegion> held_;
    bool released_ = false;
};

} // namespace

void drawFirstFrameBefore(QWidget *first, QWidget *later, std::chrono::milliseconds longest)
{
    // Both have their window-system windows by now: `later` has been shown,
    // and `first` is made here if it was not yet.
    first->winId();
    if (!later->windowHandle())
        return;
    new HeldExposure(first, later, longest);
}

} // namespace widgets
