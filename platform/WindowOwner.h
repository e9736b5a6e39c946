#pragma once

class QWidget;

namespace platform {

// Makes `window` belong to `owner`: the window system keeps it above its owner
// and below the dialogs that open later, minimises and restores it with the
// owner, and gives the two one entry in the task bar. Creates both native
// windows if they do not exist yet. Call it again once the owner is on the
// screen when the window came first.
void belongTo(QWidget *window, QWidget *owner);

// For a window already on the screen: tells the window system again whom it
// belongs to. An X11 window manager reads it when the window maps, and an
// owner that was not on the screen yet then counts for nothing. (Qt itself
// says it only when it shows a window.) One file per windowing system.
void tellWindowSystemOwner(QWidget *window, QWidget *owner);

} // namespace platform
