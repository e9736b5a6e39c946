/*
 * Takes the six main numbers and the bonus of a draw, judges them as they are entered and has the
 * state check the card against them. faultOf holds the rules for a field, and typing, leaving a
 * field and 確認 all rely on it. check() only parks the numbers in pending_, gives the keyboard back
 * to the parent window and hides the view; checkPending then hands them to the state, called by
 * the parent's activation or by a timer, whichever is first. Payouts read from a file go along
 * until the user types.
 */
#include "forms/check/ResultsCheckView.h"

#include "forms/Phrasebook.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "platform/Fonts.h"
#include "runtime/ErrorGuard.h"
#include "widgets/PushButton.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kFaultBase(255, 220, 220);
// How long the card may take to get the keyboard back.
constexpr int kMostWaitedMs = 1000;

} // namespace

ResultsCheckView::ResultsCheckView(DrawState &state, Announcer &announcer, QWidget *parent)
    : QDialog(parent), state_(state), announcer_(announcer)
{
    setObjectName(QStringLiteral("resultsCheck"));
    setWindowTitle(QStringLiteral("当せん確認"));
    setAccessibleName(phrase::resultsCheck());
    setFont(platform::designFont(platform::kGothicFace, 14));
    buildLayout();
    // The parent must not be null: its activation sets off the pending check, and check()
    // activates it.
    parent->installEventFilter(this);
}

void ResultsCheckView::buildLayout()
{
    auto *numbers = new QGridLayout;
    numbers->setHorizontalSpacing(4);
    auto *mainLabel = new QLabel(QStringLiteral("本数字"), this);
    mainLabel->setAccessibleName(phrase::mainNumbersLabel());
    auto *bonusLabel = new QLabel(QStringLiteral("ボーナス数字"), this);
    bonusLabel->setAccessibleName(phrase::bonusLabel());
    numbers->addWidget(mainLabel, 0, 0, 1, 6);
    numbers->addWidget(bonusLabel, 0, 7);
    // Fields 0 to 5 stand in columns 0 to 5; column 6 is left as the gap, so the bonus at index 6
    // goes to column 7.
    for (int i = 0; i < 7; ++i) {
        auto *field = new QLineEdit(this);
        field->setObjectName(i < 6 ? QStringLiteral("main%1").arg(i + 1) : QStringLiteral("bonus"));
        field->setAccessibleName(phrase::resultField(i));
        field->setMaxLength(4);
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("４３")) + 16);
        // textEdited comes from the user's own typing and not from setText, so numbers put in by
        // code do not drop the file's payouts here.
        connect(field, &QLineEdit::textEdited, this, runtime::guard([this, i] {
                    forgetFile();
                    judgeField(i, true);
                }));
        // A repeat left open while a second digit might follow is judged
        // once the field is left.
        connect(field, &QLineEdit::editingFinished, this, runtime::guard([this, i] {
                    // Any other text was already judged in full while it was typed.
                    if (mayGrow(i))
                        judgeField(i, false);
                }));
        fields_[static_cast<std::size_t>(i)] = field;
        numbers->addWidget(field, 1, i < 6 ? i : 7);
    }
    // A gap between the main numbers and the bonus.
    numbers->setColumnMinimumWidth(6, 12);
    // No buddies: a screen reader would call the first field by the label
    // above it and not by its own name with its place.

    drawShown_ = new QLabel(this);
    drawShown_->setObjectName(QStringLiteral("drawShown"));
    drawChoice_ = new QComboBox(this);
    drawChoice_->setObjectName(QStringLiteral("drawChoice"));
    drawChoice_->setAccessibleName(phrase::drawChoice());
    drawChoice_->hide();
    // activated reports the user's choice only, so filling the list from code does not call
    // showDraw.
    connect(drawChoice_, &QComboBox::activated, this,
            [this](int index) { runtime::guarded([&] { showDraw(index); }); });
    auto *draw = new QHBoxLayout;
    draw->addWidget(drawShown_);
    draw->addWidget(drawChoice_);
    draw->addStretch();

    fault_ = new QLabel(this);
    fault_->setObjectName(QStringLiteral("fault"));
    QPalette red = fault_->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    fault_->setPalette(red);
    fault_->setWordWrap(true);

    fileButton_ = new widgets::PushButton(QStringLiteral("ファイルから…"), this);
    fileButton_->setObjectName(QStringLiteral("fromFile"));
    fileButton_->setAccessibleName(phrase::fromFileButton());
    connect(fileButton_, &QPushButton::clicked, this, runtime::guard([this] { loadFile(); }));
    checkButton_ = new QPushButton(QStringLiteral("確認"), this);
    checkButton_->setObjectName(QStringLiteral("check"));
    checkButton_->setAccessibleName(phrase::checkButton());
    checkButton_->setDefault(true);
    connect(checkButton_, &QPushButton::clicked, this, runtime::guard([this] { check(); }));
    auto *close = new widgets::PushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(phrase::closeButton());
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(fileButton_);
    buttons->addStretch();
    buttons->addWidget(checkButton_);
    buttons->addWidget(close);

    auto *all = new QVBoxLayout(this);
    all->addLayout(numbers);
    all->addLayout(draw);
    all->addWidget(fault_);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);
}

// Takes the place of QDialog::open, which would make the view window-modal and block the card;
// show() does not.
void ResultsCheckView::open()
{
    show();
    raise();
    activateWindow();
    fields_[0]->setFocus(Qt::OtherFocusReason);
}

std::optional<int> ResultsCheckView::typedNumber(int index) const
{
    const QString text = fields_[static_cast<std::size_t>(index)]->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        const bool halfWidth = c >= u'0' && c <= u'9';
        const bool fullWidth = c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19;
        if (!halfWidth && !fullWidth)
            return std::nullopt;
        // Full-width digits have the same digitValue as half-width ones. The cap bounds the value
        // however long the text is: 1234 goes 1, 12, 123 and then 999, still out of range.
        value = std::min(value * 10 + c.digitValue(), 999);
    }
    return value;
}

bool ResultsCheckView::mayGrow(int index) const
{
    // 1 to 4 may be the first digit of 10..43.
    const QString text = fields_[static_cast<std::size_t>(index)]->text().trimmed();
    // digitValue gives -1 for a character that is no digit, so letters fail the test. 5 to 9
    // cannot grow, as 50 and up are out of range.
    return text.size() == 1 && text[0].digitValue() >= 1 && text[0].digitValue() <= 4;
}

// Tests in a fixed order: empty, not a number, out of range, repeated. heard is written only along
// with a fault and must not be null. Empty text is no fault here, so a caller that needs the
// number has to test for it.
QString ResultsCheckView::faultOf(int index, QString *heard, bool whileTyping) const
{
    const QString text = fields_[static_cast<std::size_t>(index)]->text().trimmed();
    const QString shownName =
        index < 6 ? QStringLiteral("本数字%1").arg(index + 1) : QStringLiteral("ボーナス数字");
    const QString spokenName = fields_[static_cast<std::size_t>(index)]->accessibleName();
    if (text.isEmpty())
        return {};
    const std::optional<int> typed = typedNumber(index);
    if (!typed) {
        *heard = phrase::resultNotANumber(spokenName);
        return QStringLiteral("%1 は数字ではありません").arg(shownName);
    }
    const int value = *typed;
    if (value < 1 || value > 43) {
        *heard = phrase::resultOutOfRange(spokenName, value);
        return QStringLiteral("%1 の %2 は 1～43 の外です").arg(shownName).arg(value);
    }
    // With 1 already in an earlier field, the 1 that starts a 12 is not yet called a repeat;
    // leaving the field judges it again without this exception.
    if (whileTyping && mayGrow(index))
        return {};
    // Looking only at earlier fields puts the fault on the later of two equal numbers: 12 in
    // fields 0 and 3 marks field 3 alone. It also ends the recursion, which reaches field 0 at the
    // latest.
    for (int other = 0; other < index; ++other) {
        QString ignored;
        if (typedNumber(other) == value && faultOf(other, &ignored).isEmpty()) {
            *heard = phrase::resultRepeated(spokenName, value);
            return QStringLiteral("%1 の %2 はほかの数字と同じです").arg(shownName).arg(value);
        }
    }
    return {};
}

void ResultsCheckView::judgeField(int index, bool whileTyping)
{
    QString heard;
    const QString shown = faultOf(index, &heard, whileTyping);
    QLineEdit *field = fields_[static_cast<std::size_t>(index)];
    QPalette colours = field->palette();
    // A field without a fault takes the dialog's own base colour, which undoes an earlier marking.
    colours.setColor(QPalette::Base, shown.isEmpty() ? palette().color(QPalette::Base) : kFaultBase);
    field->setPalette(colours);
    if (!shown.isEmpty())
        showFault(shown, heard);
    else
        fault_->clear();
}

void ResultsCheckView::showFault(const QString &shown, const QString &heard)
{
    fault_->setText(shown);
    announcer_.say(heard);
}

std::optional<std::array<int, 7>> ResultsCheckView::numbersOrSaid()
{
    std::array<int, 7> numbers{};
    for (int i = 0; i < 7; ++i) {
        QString heard;
        const QString shown = faultOf(i, &heard);
        QLineEdit *field = fields_[static_cast<std::size_t>(i)];
        // An empty field passes faultOf, so it is tested for here and gets the message about
        // missing numbers. The first field that fails ends the loop and takes the keyboard.
        if (!shown.isEmpty() || field->text().trimmed().isEmpty()) {
            if (shown.isEmpty())
                showFault(QStringLiteral("本数字 6 つとボーナス数字を入れてください"),
                          phrase::resultIncomplete());
            else
                showFault(shown, heard);
            field->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
        // Has a value here: text that is neither empty nor at fault was read as a number from 1 to
        // 43.
        numbers[static_cast<std::size_t>(i)] = *typedNumber(i);
    }
    return numbers;
}

void ResultsCheckView::check()
{
    const std::optional<std::array<int, 7>> numbers = numbersOrSaid();
    if (!numbers)
        return;
    engine::Line mainNumbers{};
    std::copy_n(numbers->begin(), 6, mainNumbers.begin());
    if (state_.card().filledCount() == 0) {
        showFault(QStringLiteral("カードに埋まっている行がありません"), phrase::cardNothingToCopy());
        return;
    }
    // Nothing is checked while the state is busy; the view stays open with its numbers.
    if (!state_.isIdle())
        return;
    fault_->clear();
    // The card shows the verdicts, and the keyboard goes back to it first:
    // a screen reader stops speaking when it follows the keyboard, and would
    // cut off her reaction, which carries every line's tier.
    pending_.emplace(mainNumbers, (*numbers)[6]);
    // Asked for while the view still has it: once the view has gone, the
    // window manager may have handed the keyboard to the main window.
    parentWidget()->activateWindow();
    hide();
    // Checked all the same where the window system gives the card nothing.
    QTimer::singleShot(kMostWaitedMs, this, runtime::guard([this] { checkPending(); }));
}

// Only watches, and leaves the event to the base class. The parent is activated at other times
// too, and then pending_ is empty and nothing is started.
bool ResultsCheckView::eventFilter(QObject *watched, QEvent *event)
{
    // Once the focus has followed the card's activation.
    if (watched == parent() && event->type() == QEvent::WindowActivate && pending_)
        QTimer::singleShot(0, this, runtime::guard([this] { checkPending(); }));
    return QDialog::eventFilter(watched, event);
}

void ResultsCheckView::checkPending()
{
    if (!pending_)
        return;
    // Emptied before the state is called, so of the activation and the timer the later one finds
    // nothing and the card is checked once.
    const auto [mainNumbers, bonus] = *std::exchange(pending_, std::nullopt);
    state_.checkCard(mainNumbers, bonus, payouts_);
}

void ResultsCheckView::forgetFile()
{
    if (filling_ || draws_.empty())
        return;
    draws_.clear();
    // The payouts belong to the file's draw; if kept, they would go to checkCard with numbers
    // typed since.
    payouts_ = {};
    drawShown_->clear();
    drawChoice_->clear();
    drawChoice_->hide();
}
