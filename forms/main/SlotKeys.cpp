// Fixing and releasing without dragging: a click on a slot places the ball
// chosen in the palette, the keys 1 to 6 release their slot, F6 goes over to
// the palette. Each ends in what a drop or a double-click on the label does;
// a key that can do nothing says why.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/state/DrawState.h"
#include "runtime/ErrorGuard.h"

#include <QShortcut>

void TForm1::connectSlotKeys()
{
    for (int i = 0; i < 6; ++i) {
        widgets::BallImage *image = SlotImages[i];
        connect(image, &widgets::BallImage::clicked, this,
                whileOpen([this, image] { SlotImageClick(image); }));
        auto *releaseKey = new QShortcut(QKeySequence(Qt::Key_1 + i), this);
        connect(releaseKey, &QShortcut::activated, this, whileOpen([this, i] { releaseSlotByKey(i); }));
    }
    auto *toPalette = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(toPalette, &QShortcut::activated, this, whileOpen([this] {
                if (state_.isDrawing())
                    announce(phrase::paletteLocked());
                else
                    emit keyboardToPalette();
            }));
}

void TForm1::SlotImageClick(QObject *Sender)
{
    const int slotIndex = widgets::indexOf(SlotImages, Sender);
    const int ball = state_.chosenBall();
    if (slotIndex < 0 || ball == 0)
        return;
    if (state_.offerBall(slotIndex, ball))
        state_.chooseBall(0); // it has found its place
}

void TForm1::releaseSlotByKey(int slotIndex)
{
    if (state_.isDrawing())
        announce(phrase::noReleaseWhileDrawing());
    else if (!state_.table().isFixed(slotIndex))
        announce(phrase::slotAlreadyOpen(slotIndex + 1));
    else
        lbFnDblClick(SlotLabels[slotIndex]);
}

void TForm1::takeKeyboardFocus()
{
    raise();
    activateWindow();
}
