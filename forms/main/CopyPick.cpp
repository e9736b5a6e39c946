// Copying the pick: the numbers the six slots show, for a slip or a form.
#include "forms/main/Unit1.h"

#include "engine/PickText.h"
#include "forms/Phrasebook.h"
#include "forms/state/DrawState.h"
#include "runtime/Wait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

bool TForm1::canCopyPick() const
{
    return !state_.isDrawing() && engine::pickText(shownNumbers_).has_value();
}

void TForm1::copyPick()
{
    // While a draw runs the slots flicker; its end shows the pick.
    if (state_.isDrawing()) {
        tellOfCopy(QStringLiteral("抽選中はコピーできません"), phrase::copyDuringDraw());
        return;
    }
    const std::optional<std::string> text = engine::pickText(shownNumbers_);
    if (!text) {
        tellOfCopy(QStringLiteral("番号がそろうまでコピーできません"), phrase::copyNeedsSixNumbers());
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    tellOfCopy(QStringLiteral("コピーしました"), phrase::pickCopied());
}

void TForm1::tellOfCopy(const QString &shown, const QString &heard)
{
    if (!copyNote_) {
        // A label of the window's own rather than a tooltip, which a screen
        // reader would read out on top of the notice.
        copyNote_ = new QLabel(this);
        copyNote_->setObjectName(QStringLiteral("copyNote"));
        copyNote_->setAutoFillBackground(true);
        copyNote_->setBackgroundRole(QPalette::ToolTipBase);
        copyNote_->setForegroundRole(QPalette::ToolTipText);
        copyNote_->setFrameStyle(QFrame::Box | QFrame::Plain);
        copyNote_->setMargin(2);
        copyNoteTimer_ = new QTimer(this);
        copyNoteTimer_->setSingleShot(true);
        connect(copyNoteTimer_, &QTimer::timeout, copyNote_, &QWidget::hide);
    }
    copyNote_->setText(shown);
    copyNote_->adjustSize();
    // In the slots' frame above the balls, where it covers none of them.
    const QRect slotFrame = Bevel1->geometry();
    copyNote_->move(slotFrame.center().x() - copyNote_->width() / 2, slotFrame.top() + 6);
    copyNote_->show();
    copyNote_->raise();
    copyNoteTimer_->start(runtime::scaledMs(2500));
    announce(heard);
}
