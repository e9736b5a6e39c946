// The draw: the animated sequence, the reset, the hidden count field and
// history list, and the wait that keeps the windows responsive.
#include "forms/main/Unit1.h"

#include "engine/Combinations.h"
#include "engine/Convert.h"
#include "forms/QtGeometry.h"
#include "forms/mascot/Unit5.h"
#include "forms/palette/Unit3.h"
#include "runtime/Failure.h"
#include "runtime/Wait.h"
#include "widgets/QuietStates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <limits>

namespace {

const QString kDrawCaption = QStringLiteral("当てるでぇー");
const QString kDrawingCaption = QStringLiteral("当てるでぇー　　ってホンマか？");

// The closing remark for a random value 0..9: 40 %, 30 %, then 10 % each.
Message closingRemark(int r)
{
    if (r <= 3)
        return Message::SoSo;
    if (r <= 6)
        return Message::MightWin;
    if (r == 7)
        return Message::BuckUp;
    if (r == 8)
        return Message::Dizzy;
    return Message::CouldItBe;
}

} // namespace

std::int32_t TForm1::CountCombinations()
{
    return engine::CountCombinations(Table);
}

void TForm1::GenerateCombination(int d)
{
    engine::GenerateCombination(Table, d, Random);
}

bool TForm1::RepeatsEarlierDraw(int d) const
{
    return engine::RepeatsEarlierDraw(Table, d);
}

// The slot labels and the palette are locked for a draw and unlocked after
// it without a word to a screen reader: no one can reach them meanwhile, and
// the flood of their states would make it drop the remarks and notices.
void TForm1::SetSlotLabelsEnabled(bool enabled)
{
    widgets::withoutStateEvents([this, enabled] {
        for (widgets::Label *label : SlotLabels)
            label->setEnabled(enabled);
    });
}

namespace {

void lockPalette()
{
    widgets::withoutStateEvents([] { Form3->lockForDraw(); });
}

void unlockPalette()
{
    widgets::withoutStateEvents([] { Form3->unlockAfterDraw(); });
}

} // namespace

void TForm1::Button1Click(QObject *)
{
    CombinationCount = CountCombinations();
    DrawCount = CombinationCount >= 51 ? 50 : CombinationCount;
    Edit1->setText(QString::number(DrawCount));
    Form3->clearSelection();
    // The reset takes the focus before the draw button is disabled under it:
    // one move for a screen reader to speak, not two, and done before the
    // remark is said, which it would otherwise cut off.
    Button2->setFocus();
    Button1->setEnabled(false);
    Button6->setEnabled(false);
    Button6->setText(kDrawingCaption);
    SetSlotLabelsEnabled(false);
    Table.FixedCount = Table.countFixed();
    ComboBox1->clear();
    // What the draw locks, unlocked again; the draw buttons and the palette
    // only once there was something to draw.
    const auto unlockControls = [this](bool drawButtons) {
        SetSlotLabelsEnabled(true);
        if (!drawButtons)
            return;
        Button1->setEnabled(true);
        Button6->setEnabled(true);
        Button6->setText(kDrawCaption);
        unlockPalette();
    };
    formQumboSpk->say(Message::Opening);
    if (Closing)
        return;
    // Locked only now, which no one can see: the modal remark kept it from
    // input already, and a screen reader hears the remark before it has to
    // wade through the state of every ball.
    lockPalette();
    CancelRequested = false;

    for (int d = 0; d < DrawCount; ++d) {
        QCoreApplication::processEvents();
        if (Closing)
            return;
        if (CancelRequested)
            break;
        // The status line, out of sight, counts the frames without a word
        // to a screen reader: it would fetch each count and drop it.
        widgets::withoutAccessibilityEvents(
            [this, d] { setStatusText(QStringLiteral(" %1回目、 抽選中・・・").arg(d + 1)); });
        if (Table.FixedCount == 6) {
            runtime::prompt().beep(runtime::BeepKind::Warning);
            runtime::prompt().showMessage(QStringLiteral(" 全部固定じゃ「どぅもならんなぁ」"));
            unlockControls(true);
            return;
        }
        GenerateCombination(d);
        if (RepeatsEarlierDraw(d)) {
            --d; // produce the same draw again, without a wait
            continue;
        }
        // Pictures only: the slots are named once the pick is final. A name
        // changing every frame costs a screen reader hundreds of events a
        // draw, which it fetches and drops.
        for (int p = 0; p < engine::kPositions; ++p)
            SlotImages[p]->setPicture(picture(Table.result(p, d)));
        emit combinationShown(d);
        DelayWithMessages(66);
        if (Closing)
            return;
    }

    setStatusText(QStringLiteral(" 番号が決定しました。"));
    if (!CancelRequested && DrawCount > 0)
        for (int p = 0; p < engine::kPositions; ++p)
            showInSlot(p, Table.result(p, DrawCount - 1));
    if (!CancelRequested) {
        // The slots' own names change too often in a draw for a screen
        // reader to follow: the pick is heard with the remark.
        formQumboSpk->say(closingRemark(Random.random(10)),
                          DrawCount > 0 ? spokenDraw(DrawCount - 1) : QString());
        if (Closing)
            return;
    }
    for (int entry = 1; entry <= DrawCount; ++entry)
        ComboBox1->addItem(QString::number(entry));
    ComboBox1->setCurrentIndex(DrawCount - 1);
    ComboBox1->setEnabled(true);
    unlockControls(DrawCount > 0);
}

void TForm1::Button2Click(QObject *)
{
    for (int p = 0; p < engine::kPositions; ++p) {
        Table.FixedFlags[p] = 0;
        for (int k = 0; k < engine::kMaxDraws; ++k)
            Table.result(p, k) = 0;
    }
    Table.FixedCount = 0;
    ComboBox1->clear();
    CancelRequested = true;
    DrawCount = 50;
    Edit1->setText(QStringLiteral("50"));
    for (int p = 0; p < engine::kPositions; ++p)
        showInSlot(p, 0);
    CheckBox1->setChecked(false);
    CheckBox2->setEnabled(false);
    setStatusText(QStringLiteral(" 回数を入力"));
    ComboBox1->setEnabled(false);
    SetSlotLabelsEnabled(true);
    for (widgets::Label *label : SlotLabels)
        label->setCaption(kOpenSlotCaption);
    for (widgets::Shape *shape : SlotShapes)
        shape->setBrushColor(palette().color(backgroundRole()));
    Form3->clearSelection();
    unlockPalette();
}

void TForm1::Edit1Change(QObject *)
{
    const std::optional<std::int32_t> parsed = engine::toInt32(toEngine(Edit1->text()));
    if (!parsed) {
        Button1->setEnabled(false);
        setStatusText(QStringLiteral(" 回数は整数で！"));
        return;
    }
    // The absolute value of the lowest integer does not fit; it is far above
    // the limit all the same.
    const std::int32_t number = *parsed;
    DrawCount = number == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                   : std::abs(number);
    setStatusText(QStringLiteral(" 抽選ボタンで抽選します。"));
    Button1->setEnabled(true);
    if (DrawCount > engine::kMaxDraws) {
        Button1->setEnabled(false);
        runtime::prompt().showMessage(
            QStringLiteral(" 1000回ぐらいって云うてたやんか。\n\n 倍以上も入れたら「どぅもならんなぁ」"));
        Edit1->setText(QString());
        DrawCount = 0;
        return;
    }
    ComboBox1->clear();
    ComboBox1->setEnabled(false);
}

void TForm1::ComboBox1Change(QObject *)
{
    const std::optional<int> draw = shownDraw();
    if (!draw)
        throw runtime::Failure(
            QStringLiteral("'%1' は整数ではありません").arg(ComboBox1->currentText()).toStdString());
    for (int p = 0; p < engine::kPositions; ++p)
        showInSlot(p, Table.result(p, *draw));
}

std::optional<int> TForm1::shownDraw() const
{
    const std::optional<std::int32_t> n = engine::toInt32(toEngine(ComboBox1->currentText()));
    if (!n || *n < 1 || *n > engine::kMaxDraws)
        return std::nullopt;
    return *n - 1;
}

void TForm1::CheckBoxNClick(QObject *Sender)
{
    if (Sender != CheckBox1)
        return;
    if (CheckBox1->isChecked()) {
        CheckBox2->setEnabled(true);
    } else {
        CheckBox2->setChecked(false);
        CheckBox2->setEnabled(false);
    }
}

void TForm1::DelayWithMessages(int ms)
{
    if (ms <= 0)
        return;
    runtime::waitProcessingEvents(runtime::scaledMs(ms), [this] { return Closing; });
}
