// The palette from the keyboard: arrows move over the balls in their grid,
// 1 to 6 place the focused ball in that slot, Space or Enter chooses it, Esc
// lets go of the chosen ball, F6 goes back to the main window, F5 says the
// slots and F1 the keys. What the eye sees happen, the main window's notice
// says, in the words of the phrasebook.
#include "forms/palette/Unit3.h"

#include "forms/Phrasebook.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "runtime/ErrorGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

const QString kHelp = phrase::paletteHelp();

bool isArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}
bool isChoosing(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
bool isMarkKey(int key)
{
    return key == Qt::Key_Insert || key == Qt::Key_Delete;
}
bool isSlotKey(int key)
{
    return key >= Qt::Key_1 && key <= Qt::Key_6;
}

constexpr int kBallsPerColumn = 10;
constexpr int kLastBall = 43;

// The ball next to n in the direction of an arrow key; n itself at an edge.
// Right of a row the short last column lacks goes to its last ball.
int neighbour(int n, int key)
{
    const int row = (n - 1) % kBallsPerColumn;
    switch (key) {
    case Qt::Key_Up:
        return row > 0 ? n - 1 : n;
    case Qt::Key_Down:
        return row < kBallsPerColumn - 1 && n < kLastBall ? n + 1 : n;
    case Qt::Key_Left:
        return n > kBallsPerColumn ? n - kBallsPerColumn : n;
    case Qt::Key_Right:
        return n + kBallsPerColumn <= kLastBall                                ? n + kBallsPerColumn
               : (n - 1) / kBallsPerColumn < (kLastBall - 1) / kBallsPerColumn ? kLastBall
                                                                               : n;
    default:
        return n;
    }
}

} // namespace

const QString &TForm3::keysHelp()
{
    return kHelp;
}

int TForm3::ballNumberOf(const QObject *control) const
{
    return control ? std::max(widgets::indexOf(imgPic, control), 0) : 0;
}

int TForm3::focusedBall() const
{
    return ballNumberOf(focusWidget());
}

void TForm3::takeKeyboardFocus()
{
    if (state_.isDrawing())
        return;
    focusRingShown_ = true;
    helpHeard_ = true; // with the window's name, as it takes the focus
    raise();
    activateWindow();
    imgPic[lastFocusedBall_]->setFocus(Qt::ShortcutFocusReason);
}

void TForm3::moveFocus(int key)
{
    const int from = focusedBall() > 0 ? focusedBall() : lastFocusedBall_;
    imgPic[neighbour(from, key)]->setFocus(Qt::OtherFocusReason);
}

// The focus ring follows the keyboard: a press of the mouse hides it, the
// keys bring it back.
bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    const int n = ballNumberOf(watched);
    if (n == 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            focusRingShown_ = true;
        lastFocusedBall_ = n;
        repaintRingsOf(n);
        break;
    }
    case QEvent::FocusOut:
        repaintRingsOf(n);
        break;
    case QEvent::MouseButtonPress:
        showFocusRing(false);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::showFocusRing(bool shown)
{
    if (focusRingShown_ == shown)
        return;
    focusRingShown_ = shown;
    if (const int focused = focusedBall(); focused > 0)
        repaintRingsOf(focused);
}

bool TForm3::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Locked, the palette would drop its keys unheard: let them say why.
        if (state_.isDrawing()) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return event->isAccepted();
        }
        break;
    case QEvent::WindowDeactivate:
        // The user has been here and heard the help with the window's name;
        // coming back costs the name and the ball, F1 says the help again.
        // The window system may activate the palette at start: that is no
        // visit.
        if (helpHeard_)
            setAccessibleDescription(QString());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const int focused = focusedBall();
    showFocusRing(true);
    helpHeard_ = true; // whatever brought the user here
    runtime::guarded([&] {
        if (key == Qt::Key_F5)
            emit pickAsked();
        else if (key == Qt::Key_F1)
            announcer_.say(kHelp);
        else if (key == Qt::Key_F4 && event->modifiers() == Qt::AltModifier)
            close(); // where no window manager took it first
        else if (event->matches(QKeySequence::Copy))
            emit copyAsked(); // the main window says how it went
        else if (!(isArrow(key) || isSlotKey(key) || isChoosing(key) || key == Qt::Key_Escape ||
                   key == Qt::Key_F6 || isMarkKey(key) || widgets::isContextMenuKey(event)))
            event->ignore();
        else if (state_.isDrawing())
            announcer_.say(phrase::paletteLocked());
        else if (isArrow(key))
            moveFocus(key);
        else if (isSlotKey(key) && focused > 0)
            offerByKey(key - Qt::Key_1, focused);
        else if (isChoosing(key) && focused > 0)
            chooseByKey(focused);
        else if (key == Qt::Key_Escape)
            letGoByKey();
        else if (key == Qt::Key_F6)
            emit keyboardBack();
        else if (key == Qt::Key_Insert && focused > 0)
            toggleMark(focused, Mark::Include);
        else if (key == Qt::Key_Delete && focused > 0)
            toggleMark(focused, Mark::Exclude);
        else if (widgets::isContextMenuKey(event) && focused > 0)
            openBallMenu(focused, imgPic[focused]->mapToGlobal(imgPic[focused]->rect().center()));
        else
            event->ignore();
    });
}

void TForm3::offerByKey(int slotIndex, int n)
{
    if (!state_.table().isFixed(slotIndex))
        state_.offerBall(slotIndex, n); // heard as the fix, the refusal or the rule
    else
        announcer_.say(phrase::slotAlreadyFixed(slotIndex + 1));
}

void TForm3::chooseByKey(int n)
{
    ballClicked(n);
    announcer_.say(state_.chosenBall() == n ? phrase::ballChosen(n) : phrase::ballLetGo(n));
}

void TForm3::letGoByKey()
{
    const int chosen = state_.chosenBall();
    if (chosen == 0) {
        announcer_.say(phrase::noBallChosen());
        return;
    }
    state_.chooseBall(0);
    announcer_.say(phrase::ballLetGo(chosen));
}
