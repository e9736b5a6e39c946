// What a screen reader is told besides the controls' names: the fixes and
// releases, the pick, and what each key did. It follows the names of the
// focused control only, and the slots never have the focus.
#include "forms/main/Unit1.h"

#include "forms/palette/Unit3.h"
#include "platform/Notice.h"

#include <QStringList>

void TForm1::announce(const QString &words)
{
    notice_->say(words);
}

QString TForm1::spokenDraw(int d) const
{
    QStringList numbers;
    for (int p = 0; p < engine::kPositions; ++p)
        numbers << QString::number(Table.result(p, d));
    return numbers.join(QStringLiteral("、"));
}

QString TForm1::spokenPick() const
{
    // The numbers flicker while a draw runs; its end says them.
    if (Form3->isLockedForDraw())
        return QStringLiteral("ちゅうせんちゅう");
    QStringList said;
    for (int p = 0; p < engine::kPositions; ++p) {
        const int shown = shownNumbers_[p];
        QString slot = QStringLiteral("%1: ").arg(p + 1);
        slot += shown > 0 ? QString::number(shown) : kOpenSlotCaption;
        if (Table.isFixed(p))
            slot += QStringLiteral(" 固定");
        said << slot;
    }
    return said.join(QStringLiteral("、"));
}
