// Fixing and releasing without dragging: a click on a slot places the ball
// chosen in the palette, the keys 1 to 6 release their slot, F6 goes over to
// the palette. Each ends in what a drop or a double-click on the label does;
// a key that can do nothing says why.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/palette/Unit3.h"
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
                if (Form3->isLockedForDraw())
                    announce(phrase::paletteLocked());
                else
                    Form3->takeKeyboardFocus();
            }));
}

bool TForm1::isSlotOpen(int slotIndex) const
{
    return SlotLabels[slotIndex]->caption() == kOpenSlotCaption;
}

bool TForm1::offerBall(int slotIndex, std::int32_t ballNumber)
{
    // A draw locks the palette; a fixed slot refuses a dragged ball; after
    // the close began, the pictures are gone.
    if (Closing || Form3->isLockedForDraw() || !isSlotOpen(slotIndex))
        return false;
    return placeBall(slotIndex, ballNumber);
}

void TForm1::SlotImageClick(QObject *Sender)
{
    const int slotIndex = widgets::indexOf(SlotImages, Sender);
    const int ball = Form3->selectedBall();
    if (slotIndex < 0 || ball == 0)
        return;
    if (offerBall(slotIndex, ball))
        Form3->clearSelection(); // it has found its place
}

void TForm1::releaseSlotByKey(int slotIndex)
{
    widgets::Label *label = SlotLabels[slotIndex];
    if (!label->isEnabled()) // locked while a draw runs
        announce(phrase::noReleaseWhileDrawing());
    else if (isSlotOpen(slotIndex))
        announce(phrase::slotAlreadyOpen(slotIndex + 1));
    else
        lbFnDblClick(label);
}

void TForm1::takeKeyboardFocus()
{
    raise();
    activateWindow();
}
