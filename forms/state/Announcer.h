#pragma once

#include <QString>

class QWidget;
namespace widgets {
class Notice;
}

// The one place the program speaks to a screen reader besides the controls'
// own names: whatever the windows did, and the mascot's words, which come
// from windows that never take the focus.
class Announcer {
public:
    // The notice lives in `window`, the main window; said words before that
    // are dropped, since nobody could have heard them.
    void speakFrom(QWidget *window);
    // Spoken at once, wherever the keyboard focus is.
    void say(const QString &words);

private:
    widgets::Notice *notice_ = nullptr;
};
