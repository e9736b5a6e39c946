#pragma once

class QWidget;

namespace platform {

// Makes `window` belong to `owner`: the window system keeps it above its owner,
// minimises and restores it with the owner, and gives the two one entry in
// the task bar. Creates both native windows if they do not exist yet.
void belongTo(QWidget *window, QWidget *owner);

} // namespace platform
