#pragma once

#include <QWidget>

class QLabel;

namespace widgets {

// An invisible notification in a window. Screen readers speak only the
// focused control's name changes and drop floods of events; a notification
// that appears is spoken at once, wherever the focus is.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget *window);

    // Speaks `words`: the notification appears anew with them as the text
    // inside it, which a braille display shows too.
    void say(const QString &words);

private:
    QLabel *text_ = nullptr;
};

} // namespace widgets
