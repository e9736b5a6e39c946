// The draw as the window shows it: the state runs the sequence, the window
// locks and unlocks its controls and shows each frame; the reset, the hidden
// count field and history list.
#include "forms/QtGeometry.h"
#include "forms/main/Unit1.h"

#include "engine/Convert.h"
#include "forms/state/DrawState.h"
#include "runtime/Failure.h"
#include "widgets/QuietStates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <limits>

namespace {

const QString kDrawCaption = QStringLiteral("当てるでぇー");
const QString kDrawingCaption = QStringLiteral("当てるでぇー　　ってホンマか？");

} // namespace

void TForm1::connectDraw()
{
    connect(&state_, &DrawState::drawStarting, this, whileOpen([this] { drawStarting(); }));
    connect(&state_, &DrawState::frameCounting, this,
            whileOpen([this](int d) { setStatusText(QStringLiteral(" %1回目、 抽選中・・・").arg(d + 1)); }));
    connect(&state_, &DrawState::nothingToDraw, this, whileOpen([this] {
        runtime::prompt().beep(runtime::BeepKind::Warning);
        runtime::prompt().showMessage(QStringLiteral(" 全部固定じゃ「どぅもならんなぁ」"));
        unlockControls(true);
    }));
    connect(&state_, &DrawState::frameShown, this, whileOpen([this](int d) { showFrame(d); }));
    connect(&state_, &DrawState::flickerEnded, this,
            whileOpen([this](bool cancelled) { flickerEnded(cancelled); }));
    connect(&state_, &DrawState::drawFinished, this, whileOpen([this] { drawFinished(); }));
}

// The slot labels are locked for a draw and unlocked after it without a
// word to a screen reader: no one can reach them meanwhile, and the flood of
// their states would make it drop the remarks and notices.
void TForm1::SetSlotLabelsEnabled(bool enabled)
{
    widgets::withoutStateEvents([this, enabled] {
        for (widgets::Label *label : SlotLabels)
            label->setEnabled(enabled);
    });
}

void TForm1::Button1Click(QObject *)
{
    state_.startDraw();
}

void TForm1::drawStarting()
{
    // The hidden count field, draw button and history change without a word
    // to a screen reader, which would fetch and drop each of them.
    widgets::withoutAccessibilityEvents([this] {
        Edit1->setText(QString::number(state_.drawCount()));
        Button1->setEnabled(false);
        ComboBox1->clear();
    });
    // The reset takes the focus before the draw button is disabled under it:
    // one move for a screen reader to speak, not two, and done before the
    // remark is said, which it would otherwise cut off.
    Button2->setFocus();
    Button6->setEnabled(false);
    Button6->setText(kDrawingCaption);
    SetSlotLabelsEnabled(false);
}

void TForm1::showFrame(int d)
{
    // Pictures only: the slots are named once the pick is final. A name
    // changing every frame costs a screen reader hundreds of events a draw,
    // which it fetches and drops.
    for (int p = 0; p < engine::kPositions; ++p)
        SlotImages[p]->setPicture(picture(state_.table().result(p, d)));
}

void TForm1::flickerEnded(bool cancelled)
{
    setStatusText(QStringLiteral(" 番号が決定しました。"));
    const int drawCount = state_.drawCount();
    // The slots' own names change too often in a draw for a screen reader
    // to follow: the pick is heard with the closing remark.
    if (!cancelled && drawCount > 0)
        for (int p = 0; p < engine::kPositions; ++p)
            showInSlot(p, state_.table().result(p, drawCount - 1));
}

void TForm1::drawFinished()
{
    const int drawCount = state_.drawCount();
    widgets::withoutAccessibilityEvents([this, drawCount] {
        for (int entry = 1; entry <= drawCount; ++entry)
            ComboBox1->addItem(QString::number(entry));
        ComboBox1->setCurrentIndex(drawCount - 1);
        ComboBox1->setEnabled(true);
    });
    unlockControls(drawCount > 0);
}

// What the draw locks, unlocked again; the draw buttons only once there was
// something to draw.
void TForm1::unlockControls(bool drawButtons)
{
    SetSlotLabelsEnabled(true);
    if (!drawButtons)
        return;
    widgets::withoutAccessibilityEvents([this] { Button1->setEnabled(true); });
    Button6->setEnabled(true);
    Button6->setText(kDrawCaption);
}

void TForm1::Button2Click(QObject *)
{
    state_.reset();
    ComboBox1->clear();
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
    state_.setDrawCount(number == std::numeric_limits<std::int32_t>::min()
                            ? std::numeric_limits<std::int32_t>::max()
                            : std::abs(number));
    setStatusText(QStringLiteral(" 抽選ボタンで抽選します。"));
    Button1->setEnabled(true);
    if (state_.drawCount() > engine::kMaxDraws) {
        Button1->setEnabled(false);
        runtime::prompt().showMessage(
            QStringLiteral(" 1000回ぐらいって云うてたやんか。\n\n 倍以上も入れたら「どぅもならんなぁ」"));
        Edit1->setText(QString());
        state_.setDrawCount(0);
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
        showInSlot(p, state_.table().result(p, *draw));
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
