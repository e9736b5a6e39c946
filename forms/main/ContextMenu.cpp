// The main window's context menu: copying the pick, the picture settings
// view and the card. A right-click on the window opens it, and so do the Menu key and
// Shift+F10 wherever the focus is in the window, except on a picture of the
// view, which has its own menu.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/state/DrawState.h"
#include "runtime/ErrorGuard.h"
#include "widgets/Controls.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

void TForm1::buildWindowMenu()
{
    windowMenu_ = new QMenu(this);
    windowMenu_->setObjectName(QStringLiteral("windowMenu"));

    cardAction_ = windowMenu_->addAction(QStringLiteral("申込カード(&K)"));
    cardAction_->setObjectName(QStringLiteral("card"));
    cardAction_->setCheckable(true);
    cardAction_->setShortcut(QKeySequence(Qt::Key_F7));
    cardAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(cardAction_, &QAction::triggered, this, whileOpen([this] { emit cardAsked(); }));
    auto *cardKey = new QShortcut(QKeySequence(Qt::Key_F7), this);
    connect(cardKey, &QShortcut::activated, this, whileOpen([this] { emit cardAsked(); }));

    copyAction_ = windowMenu_->addAction(QStringLiteral("コピー(&C)"));
    copyAction_->setObjectName(QStringLiteral("copyPick"));
    // Shown in the menu; the window's own shortcut below answers the keys, so
    // that Ctrl+C says why while the item is greyed.
    copyAction_->setShortcuts(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, whileOpen([this] { copyPick(); }));
    auto *copyKeys = new QShortcut(QKeySequence::Copy, this);
    connect(copyKeys, &QShortcut::activated, this, whileOpen([this] { copyPick(); }));

    pictureViewAction_ = windowMenu_->addAction(QStringLiteral("ボールの絵の設定(&P)…"));
    pictureViewAction_->setObjectName(QStringLiteral("pictureView"));
    // Checked while the view is open: choosing it again closes the view.
    pictureViewAction_->setCheckable(true);
    connect(pictureViewAction_, &QAction::triggered, this, whileOpen([this] { togglePictureView(); }));
    connect(windowMenu_, &QMenu::aboutToShow, this, whileOpen([this] {
                pictureViewAction_->setChecked(ViewOpen);
                cardAction_->setChecked(state_.isCardOpen());
                copyAction_->setEnabled(canCopyPick());
            }));
}

void TForm1::openWindowMenu(const QPoint &globalPos)
{
    windowMenu_->exec(globalPos);
}

void TForm1::togglePictureView()
{
    // The presentation shows the view and closes it again on its own.
    if (state_.activity() == Activity::Presentation)
        return;
    if (ViewOpen) {
        closeViewSaying(false);
        return;
    }
    btnViewClick(btnView);
    // The keyboard goes where the user wanted to be: the first page's picture.
    ImgSetOld[pageFocus_[0]]->setFocus(Qt::OtherFocusReason);
    announce(phrase::pictureViewOpened());
}

void TForm1::bringFocusIntoSight()
{
    QWidget *focused = focusWidget();
    for (QWidget *control : std::initializer_list<QWidget *>{Button3, Button4, Button5, PageControl1}) {
        if (focused && (focused == control || control->isAncestorOf(focused))) {
            Button2->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    event->accept();
    runtime::guarded([&] { openWindowMenu(event->globalPos()); });
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Alt+F4 that reaches the window is one no window manager took: it asks
    // for the close all the same, as the palette's does.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            runtime::guarded([this] { close(); });
        return;
    }
    if (!widgets::isContextMenuKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // At the control with the focus, as a menu opened by keys stands.
    QWidget *at = focusWidget() && isAncestorOf(focusWidget()) ? focusWidget() : this;
    runtime::guarded([&] { openWindowMenu(at->mapToGlobal(at->rect().center())); });
}
