// Fixing numbers at slots: dropping palette balls and releasing them. The
// state judges every fix by its rules; the slot shows what it decided.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/palette/BallNames.h"
#include "forms/state/DrawState.h"
#include "runtime/AppInfo.h"

#include <QMimeData>

using widgets::indexOf;

bool TForm1::ImgDragOver(QObject *Sender, QObject *Source, const QMimeData *mime) const
{
    // Only the palette's balls can be fixed; anything else dragged here, a
    // slot image or a drag from another program, is no ball.
    const int slotIndex = indexOf(SlotImages, Sender);
    return slotIndex >= 0 && SlotLabels[slotIndex]->caption() == kOpenSlotCaption && mime &&
           mime->hasFormat(QString::fromLatin1(runtime::kBallMimeType)) && paletteBallNumber(Source) > 0;
}

void TForm1::ImgDragDrop(QObject *Sender, QObject *Source)
{
    const int slotIndex = indexOf(SlotImages, Sender);
    const std::int32_t number = paletteBallNumber(Source);
    if (slotIndex < 0 || number <= 0)
        return;
    // The drag loop has ended since the slot took the ball, and a draw or a
    // reset may have run in it: the state judges the drop as things stand.
    state_.offerBall(slotIndex, number);
}

void TForm1::lbFnDblClick(QObject *Sender)
{
    const int slotIndex = indexOf(SlotLabels, Sender);
    if (slotIndex < 0 || SlotLabels[slotIndex]->caption() == kOpenSlotCaption)
        return;
    state_.releaseSlot(slotIndex);
}

void TForm1::showSlotFix(int slotIndex)
{
    const engine::DrawTable &table = state_.table();
    if (table.isFixed(slotIndex)) {
        SlotShapes[slotIndex]->setBrushColor(FixedColor);
        SlotLabels[slotIndex]->setCaption(kFixedSlotCaption);
        showInSlot(slotIndex, table.FixedNumbers[slotIndex]);
    } else {
        SlotLabels[slotIndex]->setCaption(kOpenSlotCaption);
        showInSlot(slotIndex, 0);
        SlotShapes[slotIndex]->setBrushColor(palette().color(backgroundRole()));
    }
    announce(SlotImages[slotIndex]->accessibleName());
}

QPoint TForm1::underSlot(int s) const
{
    return {s * 56 + pos().x() + Bevel1->x() - 47, pos().y() + Bevel1->y() + 108};
}

void TForm1::showInSlot(int slotIndex, int shown)
{
    SlotImages[slotIndex]->setPicture(picture(shown));
    shownNumbers_[slotIndex] = shown;
    SlotImages[slotIndex]->setAccessibleName(
        phrase::slot(slotIndex + 1, shown, state_.table().isFixed(slotIndex)));
}
