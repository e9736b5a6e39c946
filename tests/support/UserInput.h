#pragma once

// Input as the user makes it: clicks and keys go through the window, as the
// window system delivers them, so shortcuts and focus handling take part.
#include "forms/main/Unit1.h"
#include "forms/palette/Unit3.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A click as the pointer makes it: press and release on the spot.
inline void click(QWidget *widget, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), at));
}

// The window itself has the keyboard. (Qt counts a window active while a
// window it owns has the keyboard, as the main window is while the palette
// has it; QTest::qWaitForWindowActive would not wait then.)
inline bool becomesActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

inline void activate(QWidget *window)
{
    window->activateWindow();
    ASSERT_TRUE(becomesActive(window));
}

// A key pressed on whatever has the keyboard focus, shortcuts included.
inline void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    // A window just activated gets its focus widget through events.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused->window()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// Text typed into whatever has the keyboard focus, as the user types it:
// plain keys for ASCII, what an input method commits for full-width
// characters.
inline void typeText(const QString &text)
{
    QWidget *focused = QApplication::focusWidget();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(focused, c.toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(focused, &commit);
    }
}

// The palette's keyboard focus on ball n, reached by F6 and the arrows from
// ball 1.
inline void focusBallByKeys(int n)
{
    activate(Form1);
    press(Qt::Key_F6);
    ASSERT_TRUE(becomesActive(Form3));
    Form3->imgPic[1]->setFocus();
    for (int k = 0; k < (n - 1) / 10; ++k)
        press(Qt::Key_Right);
    for (int k = 0; k < (n - 1) % 10; ++k)
        press(Qt::Key_Down);
    ASSERT_EQ(Form3->focusedBall(), n);
}
