// Marks on the palette's balls: "かならず入れる" puts a ball in every line
// drawn, "入れない" in none. A right-click on a ball (or Shift+F10, the Menu
// key) opens its menu; Insert and Delete mark the ball under the keyboard's
// ring. Each ball shows its mark in its corner and is named with it.
#include "forms/palette/Unit3.h"

#include "forms/Phrasebook.h"
#include "forms/state/Announcer.h"
#include "runtime/ErrorGuard.h"

#include <QAction>
#include <QMenu>

// Builds one menu that all 43 balls share; the ball it acts on is held in menuBall_, which
// openBallMenu sets before the menu shows. The actions only ask state_ for a change, and the balls
// are redrawn when marksChanged leads back to showMarks, so a refused mark never appears on a
// ball.
void TForm3::makeBallsMarkable()
{
    ballMenu_ = new QMenu(this);
    ballMenu_->setObjectName(QStringLiteral("ballMenu"));
    includeAction_ = ballMenu_->addAction(QStringLiteral("かならず入れる(&I)"));
    includeAction_->setObjectName(QStringLiteral("includeBall"));
    includeAction_->setCheckable(true);
    excludeAction_ = ballMenu_->addAction(QStringLiteral("入れない(&X)"));
    excludeAction_->setObjectName(QStringLiteral("excludeBall"));
    excludeAction_->setCheckable(true);
    ballMenu_->addSeparator();
    clearMarksAction_ = ballMenu_->addAction(QStringLiteral("しるしを全部消す(&C)"));
    clearMarksAction_->setObjectName(QStringLiteral("clearMarks"));
    // QAction emits triggered when the user picks the entry, not on setChecked, so openBallMenu
    // can set the ticks without toggling a mark.
    connect(includeAction_, &QAction::triggered, this,
            runtime::guard([this] { toggleMark(menuBall_, Mark::Include); }));
    connect(excludeAction_, &QAction::triggered, this,
            runtime::guard([this] { toggleMark(menuBall_, Mark::Exclude); }));
    connect(clearMarksAction_, &QAction::triggered, this, runtime::guard([this] { state_.clearMarks(); }));
    for (int n = 1; n <= 43; ++n)
        connect(imgPic[n], &widgets::BallImage::contextPopup, this, [this, n](const QPoint &globalPos) {
            runtime::guarded([&] { openBallMenu(n, globalPos); });
        });
    connect(&state_, &DrawState::marksChanged, this,
            [this](int n) { runtime::guarded([&] { showMarks(n); }); });
}

void TForm3::openBallMenu(int n, const QPoint &globalPos)
{
    if (state_.isDrawing())
        return;
    menuBall_ = n;
    // The ticks are set afresh at each opening: a checkable action flips its own tick when picked,
    // even if state_ then refuses the mark.
    includeAction_->setChecked(state_.markOf(n) == Mark::Include);
    excludeAction_->setChecked(state_.markOf(n) == Mark::Exclude);
    clearMarksAction_->setEnabled(state_.hasMarks());
    ballMenu_->exec(globalPos);
}

void TForm3::toggleMark(int n, Mark mark)
{
    // menuBall_ is 0 until a menu has been opened.
    if (n < 1 || n > 43)
        return;
    // With ball 7 marked Include, picking Include again gives None, while picking Exclude replaces
    // the mark, since a ball holds one mark at a time.
    state_.setMark(n, state_.markOf(n) == mark ? Mark::None : mark);
}

void TForm3::showMarks(int n)
{
    // For n = 0 this runs over 1 to 43, for n = 7 over ball 7 alone.
    for (int ball = n == 0 ? 1 : n; ball <= (n == 0 ? 43 : n); ++ball) {
        const Mark mark = state_.markOf(ball);
        imgPic[ball]->setCornerMark(mark == Mark::Include   ? widgets::BallImage::CornerMark::Tick
                                    : mark == Mark::Exclude ? widgets::BallImage::CornerMark::Cross
                                                            : widgets::BallImage::CornerMark::None);
        imgPic[ball]->setAccessibleName(mark == Mark::Include   ? phrase::ballIncluded(ball)
                                        : mark == Mark::Exclude ? phrase::ballExcluded(ball)
                                                                : phrase::ball(ball));
    }
    // Clearing all marks is spoken as one remark, not ball by ball.
    if (n == 0) {
        announcer_.say(phrase::marksCleared());
        return;
    }
    const Mark mark = state_.markOf(n);
    announcer_.say(mark == Mark::Include   ? phrase::ballIncluded(n)
                   : mark == Mark::Exclude ? phrase::ballExcluded(n)
                                           : phrase::ballUnmarked(n));
}
