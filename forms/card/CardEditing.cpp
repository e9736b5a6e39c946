// The card from the keyboard and the mouse: choosing a line, writing one by
// hand, emptying one, and the keys that say what the card holds.
#include "forms/card/CardWindow.h"

#include "forms/Phrasebook.h"
#include "forms/card/CardLineField.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "runtime/ErrorGuard.h"
#include "widgets/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// Why a typed line was refused: as shown under it, and as heard.
std::pair<QString, QString> entryFault(const engine::LineEntry &entry)
{
    // Each refusal that names a number returns at once with its pair, the kanji text for the label
    // and the kana phrase for the voice. The remaining cases fall out of the switch to the count
    // message.
    switch (entry.error) {
    case engine::EntryError::BadCharacter:
        return {QStringLiteral("数字と区切り（空白や「、」）のほかの文字があります"),
                phrase::entryBadCharacter()};
    case engine::EntryError::OutOfRange:
        return {QStringLiteral("%1 は 1～43 の外です").arg(entry.number),
                phrase::entryOutOfRange(entry.number)};
    case engine::EntryError::Repeated:
        return {QStringLiteral("%1 が 2 回あります").arg(entry.number), phrase::entryRepeated(entry.number)};
    case engine::EntryError::WrongCount:
    case engine::EntryError::None:
        break;
    }
    // None shares this ending only to complete the switch, since commitEditing calls here after
    // ok() has failed. Five numbers typed give "数字が 5 個です。6 個要ります".
    return {QStringLiteral("数字が %1 個です。6 個要ります").arg(entry.count),
            phrase::entryWrongCount(entry.count)};
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// Compares addresses only, so no cast is needed. The -1 tells eventFilter that the event belongs
// to something other than a card line.
int CardWindow::indexOfField(const QObject *field) const
{
    for (int i = 0; i < engine::kCardLines; ++i)
        if (fields_[static_cast<std::size_t>(i)] == field)
            return i;
    return -1;
}

// Sees the events of the line fields before they do. Returning true keeps an event from the field;
// whatever is left unhandled goes on to it, so ordinary typing and caret movement still work.
bool CardWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOfField(watched);
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    bool handled = false;
    runtime::guarded([&] {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            // A click on the line that has the focus chooses it too.
            state_.chooseCardLine(index);
            break;
        case QEvent::FocusOut: {
            // Going to another control gives the typing up; a message box
            // over the card does not.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Focus that leaves for another reason, such as a popup or a change of active window,
            // keeps the line open. So does setFocus with OtherFocusReason, which is why
            // beginEditing cancels a previous line itself.
            if (editing_ == index && (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                                      reason == Qt::BacktabFocusReason))
                cancelEditing();
            break;
        }
        case QEvent::MouseButtonDblClick:
            // On a line already open the double click stays with the field, which selects a word
            // as usual.
            if (editing_ != index) {
                beginEditing(index);
                handled = true;
            }
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // While a line is open, only Enter and Escape are taken here. Delete, the arrows and
            // Copy then act on the typed text, not on the card.
            if (editing_ == index) {
                if (isEnter(key) && key->modifiers() == Qt::NoModifier) {
                    commitEditing();
                    handled = true;
                } else if (key->key() == Qt::Key_Escape) {
                    // Escape must stop here: passed on to the window, it would close the whole
                    // card through keyPressEvent.
                    cancelEditing();
                    handled = true;
                }
                break;
            }
            if (isEnter(key) && key->modifiers() == Qt::NoModifier) {
                beginEditing(index);
                handled = true;
            } else if (key->key() == Qt::Key_Up && index > 0) {
                // The focus change brings a FocusIn for the other field back through this filter,
                // and that is what chooses the line.
                lineField(index - 1)->setFocus(Qt::OtherFocusReason);
                handled = true;
            } else if (key->key() == Qt::Key_Down && index + 1 < engine::kCardLines) {
                lineField(index + 1)->setFocus(Qt::OtherFocusReason);
                handled = true;
            } else if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
                clearLine(index);
                handled = true;
            } else if (key->matches(QKeySequence::Copy)) {
                // Taken before the read-only field can copy its own selection, so the shortcut
                // copies the whole card.
                copyLines();
                handled = true;
            }
            break;
        }
        default:
            break;
        }
    });
    return handled || QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused control let by. The event is accepted first and ignored again
// only in the last branch, so unclaimed keys travel on to the parent.
void CardWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    const int key = event->key();
    // Keypad keys carry a modifier of their own. With it masked out, Ctrl and the keypad's Enter
    // compare equal to plain ControlModifier.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    runtime::guarded([&] {
        if (widgets::isContextMenuKey(event)) {
            // A key press has no mouse position, so the menu opens at the middle of the focused
            // control, or of the window if none has the focus.
            QWidget *at = focusWidget() ? focusWidget() : this;
            menu_->exec(at->mapToGlobal(at->rect().center()));
        } else if (event->matches(QKeySequence::Copy)) {
            copyLines();
        } else if (event->matches(QKeySequence::Save)) {
            saveLines();
        } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::ControlModifier) {
            drawAllLines();
        } else if (key == Qt::Key_F1 && modifiers == Qt::NoModifier) {
            announcer_.say(phrase::cardHelp());
        } else if (key == Qt::Key_F5 && modifiers == Qt::NoModifier) {
            sayAllLines();
        } else if (key == Qt::Key_F6 && modifiers == Qt::NoModifier) {
            emit keyboardBack();
        } else if ((key == Qt::Key_Escape || key == Qt::Key_F7) && modifiers == Qt::NoModifier) {
            closeCard();
            emit closedByUser();
        } else {
            event->ignore();
        }
    });
}

// Opens one line for typing. editing_ holds its index, or -1 when none is open, and a running draw
// or a line already open makes the call do nothing.
void CardWindow::beginEditing(int index)
{
    if (!state_.isIdle() || editing_ == index)
        return;
    if (editing_ >= 0)
        cancelEditing();
    // Set before setFocus, so the focus events it causes already find this line marked as open.
    editing_ = index;
    QLineEdit *field = lineField(index);
    // Being writable also stops CardLineField from painting rings round the numbers.
    field->setReadOnly(false);
    field->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The first character typed replaces the old numbers.
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
    announcer_.say(phrase::cardLineEditing(index));
}

// The line closes only once the text has been read without a fault and the state has taken it.
// Until then editing_ and the typed text stay as they are, so the user can correct the entry and
// press Enter again.
void CardWindow::commitEditing()
{
    const int index = editing_;
    if (index < 0)
        return;
    QLabel *fault = faults_[static_cast<std::size_t>(index)];
    const engine::LineEntry entry = engine::readLineEntry(lineField(index)->text().toStdString());
    if (!entry.ok()) {
        const auto [shown, heard] = entryFault(entry);
        fault->setText(shown);
        fault->show();
        announcer_.say(heard);
        return;
    }
    if (!state_.writeCardLine(index, entry.line)) {
        lineField(index)->setFocus(Qt::OtherFocusReason);
        return;
    }
    fault->hide();
    editing_ = -1;
    lineField(index)->setReadOnly(true);
    lineField(index)->setContextMenuPolicy(Qt::NoContextMenu);
    showLine(index);
    // The dereference relies on writeCardLine having succeeded just above. What is spoken comes
    // from the card, not from the raw typing.
    announcer_.say(phrase::cardLine(index, *state_.card().line(index)));
}

// Gives up the typing without writing to the state. With no line open it does nothing.
void CardWindow::cancelEditing()
{
    const int index = editing_;
    if (index < 0)
        return;
    // Reset before the field is touched, so a nested call returns at the check above; index keeps
    // the line for the steps below.
    editing_ = -1;
    lineField(index)->setReadOnly(true);
    lineField(index)->setContextMenuPolicy(Qt::NoContextMenu);
    faults_[static_cast<std::size_t>(index)]->hide();
    showLine(index);
    announcer_.say(phrase::cardEditCancelled(index));
}

void CardWindow::clearLine(int index)
{
    // An open line is closed first, so its typing is dropped and the field is read-only again
    // before the card changes.
    if (editing_ == index)
        cancelEditing();
    // Spoken only when the state reports that it cleared the line.
    if (state_.clearCardLine(index))
        announcer_.say(phrase::cardLineCleared(index));
}

// Builds a single announcement in card order, empty lines included, so that no part is spoken as a
// separate message.
void CardWindow::sayAllLines()
{
    QStringList lines;
    for (int i = 0; i < engine::kCardLines; ++i) {
        const std::optional<engine::Line> &line = state_.card().line(i);
        lines << (line ? phrase::cardLine(i, *line) : phrase::cardLineEmpty(i));
    }
    const int filled = state_.card().filledCount();
    // The count and cost come last: five filled lines end the announcement with "5くち 1,000えん".
    lines << phrase::cardCost(filled, QString::fromStdString(engine::groupedYen(state_.card().cost())));
    announcer_.say(lines.join(QStringLiteral("。")));
}
