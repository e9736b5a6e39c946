#include "forms/state/InputBlock.h"

#include "forms/state/DrawState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

InputBlock::InputBlock(DrawState &state, std::vector<QWidget *> windows)
    : state_(state), windows_(std::move(windows))
{
    connect(&state_, &DrawState::activityChanged, this, [this] { follow(); });
    follow();
}

InputBlock::~InputBlock()
{
    if (installed_)
        qApp->removeEventFilter(this);
}

void InputBlock::follow()
{
    const bool wanted = state_.blocksInput();
    if (wanted == installed_)
        return;
    installed_ = wanted;
    if (wanted)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool InputBlock::isBlockedWindow(QObject *watched) const
{
    const auto blocked = [this](const QWidget *window) {
        return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
    };
    if (auto *window = qobject_cast<QWindow *>(watched))
        return std::any_of(windows_.begin(), windows_.end(),
                           [window](const QWidget *w) { return w->windowHandle() == window; });
    // Shortcuts and actions belong to the window of the widget they hang on.
    for (QObject *o = watched; o; o = o->parent())
        if (o->isWidgetType())
            return blocked(static_cast<QWidget *>(o)->window());
    return false;
}

namespace {

bool isCloseKey(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier;
}

} // namespace

bool InputBlock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (!isBlockedWindow(watched))
            return false;
        // Claimed, so no shortcut fires; the key itself is dropped next.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (!isBlockedWindow(watched))
            return false;
        // Where no window manager takes Alt+F4, the key asks for the close.
        if (isCloseKey(event) && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            state_.requestClose();
        return true;
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
        return isBlockedWindow(watched);
    default:
        // A close request goes on to the window, which hands it to the state.
        return false;
    }
}
