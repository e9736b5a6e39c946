// What a screen reader user cannot see: F5 says the six slots, F1 the keys,
// and the buttons say what they did, in the words of the phrasebook.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/state/DrawState.h"
#include "runtime/ErrorGuard.h"

#include <QPushButton>
#include <QShortcut>

void TForm1::connectSpokenKeys()
{
    auto *pick = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(pick, &QShortcut::activated, this, whileOpen([this] { sayPick(); }));
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, whileOpen([this] { announce(phrase::mainHelp()); }));

    // The view's three buttons: their captions say little on their own.
    Button3->setAccessibleDescription(phrase::closeViewButton());
    Button4->setAccessibleDescription(phrase::changePicturesButton());
    Button5->setAccessibleDescription(phrase::loadSetButton());
}

void TForm1::resetSaying()
{
    const bool drawing = state_.isDrawing();
    Button2Click(Button2);
    announce(phrase::resetDone(drawing));
}

void TForm1::closeViewSaying(bool evenIfClosed)
{
    const bool wasOpen = ViewOpen;
    Button3Click(Button3);
    if (wasOpen) {
        bringFocusIntoSight();
        announce(phrase::viewClosed());
    } else if (evenIfClosed)
        announce(phrase::viewAlreadyClosed());
}

void TForm1::changePicturesSaying()
{
    const bool wasOpen = ViewOpen;
    Button4Click(Button4);
    if (wasOpen)
        bringFocusIntoSight();
    announce(phrase::picturesChanged());
}
