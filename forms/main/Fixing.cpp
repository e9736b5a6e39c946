// Fixing numbers at slots: dropping palette balls, the rules, releasing.
#include "forms/main/Unit1.h"

#include "engine/FixingRules.h"
#include "forms/Phrasebook.h"
#include "forms/mascot/Unit5.h"
#include "forms/palette/Unit2.h"
#include "forms/palette/Unit3.h"
#include "runtime/AppInfo.h"

#include <QMimeData>

using widgets::indexOf;

namespace {

// Only the palette's balls can be fixed; anything else dragged here, a slot
// image or a drag from another program, is no ball.
bool isPaletteBall(const QObject *source)
{
    return Form3 && Form3->ballNumberOf(source) > 0;
}

} // namespace

bool TForm1::IsNumberAllowedAt(std::int32_t n) const
{
    return engine::IsNumberAllowedAt(Table, SlotBeingFixed, n);
}

bool TForm1::ToggleSlotFix(std::int32_t number, int slotIndex)
{
    const int s = slotIndex + 1;
    SlotBeingFixed = s;
    if (number > 0 && !IsNumberAllowedAt(number)) {
        runtime::prompt().beep(runtime::BeepKind::Error);
        runtime::prompt().showMessage(QStringLiteral(" その番号は、ちょっと..  ダメ"));
        return false;
    }

    if (Table.isFixed(slotIndex)) {
        Table.FixedFlags[slotIndex] = 0;
        SlotLabels[slotIndex]->setCaption(kOpenSlotCaption);
        showInSlot(slotIndex, 0);
        SlotShapes[slotIndex]->setBrushColor(palette().color(backgroundRole()));
        return true;
    }

    // The number-entry window waits under the slot, though nothing opens it.
    if (Form2)
        Form2->waitUnderSlot({s * 56 + pos().x() + Bevel1->x() - 47, pos().y() + Bevel1->y() + 108});

    Table.FixedCount = Table.countFixed();
    if (Table.FixedCount > 4) {
        runtime::prompt().beep(runtime::BeepKind::Error);
        runtime::prompt().showMessage(QStringLiteral("そんなイッパイ固めたらダメ"));
        return false;
    }

    Table.FixedFlags[slotIndex] = 1;
    SlotShapes[slotIndex]->setBrushColor(FixedColor);
    SlotLabels[slotIndex]->setCaption(kFixedSlotCaption);
    return true;
}

bool TForm1::RefusesDrop()
{
    return Random.next() % 50 == 0;
}

bool TForm1::ImgDragOver(QObject *Sender, QObject *Source, const QMimeData *mime) const
{
    const int slotIndex = indexOf(SlotImages, Sender);
    return slotIndex >= 0 && SlotLabels[slotIndex]->caption() == kOpenSlotCaption && mime &&
           mime->hasFormat(QString::fromLatin1(runtime::kBallMimeType)) && isPaletteBall(Source);
}

void TForm1::ImgDragDrop(QObject *Sender, QObject *Source)
{
    const int slotIndex = indexOf(SlotImages, Sender);
    const std::int32_t number = Form3 ? Form3->ballNumberOf(Source) : 0;
    if (slotIndex < 0 || number <= 0)
        return;
    // The drag loop has ended since the slot took the ball, and a draw or a
    // reset may have run in it: judge the drop as things stand now.
    offerBall(slotIndex, number);
}

bool TForm1::placeBall(int slotIndex, std::int32_t ballNumber)
{
    if (RefusesDrop()) {
        runtime::prompt().beep(runtime::BeepKind::Warning);
        formQumboSpk->say(Message::Refusal);
        return false;
    }
    if (!ToggleSlotFix(ballNumber, slotIndex))
        return false;
    Table.FixedNumbers[slotIndex] = ballNumber;
    showInSlot(slotIndex, ballNumber);
    announce(SlotImages[slotIndex]->accessibleName());
    return true;
}

void TForm1::fixSlot(int slotIndex, std::int32_t number)
{
    Table.FixedFlags[slotIndex] = 1;
    Table.FixedNumbers[slotIndex] = number;
    Table.FixedCount = Table.countFixed();
    SlotShapes[slotIndex]->setBrushColor(FixedColor);
    SlotLabels[slotIndex]->setCaption(kFixedSlotCaption);
    showInSlot(slotIndex, number);
}

void TForm1::lbFnDblClick(QObject *Sender)
{
    const int slotIndex = indexOf(SlotLabels, Sender);
    if (slotIndex < 0 || SlotLabels[slotIndex]->caption() == kOpenSlotCaption)
        return;
    SlotBeingFixed = slotIndex + 1;
    if (ToggleSlotFix(-1, slotIndex))
        announce(SlotImages[slotIndex]->accessibleName());
}

void TForm1::showInSlot(int slotIndex, int shown)
{
    SlotImages[slotIndex]->setPicture(picture(shown));
    shownNumbers_[slotIndex] = shown;
    SlotImages[slotIndex]->setAccessibleName(phrase::slot(slotIndex + 1, shown, Table.isFixed(slotIndex)));
}
