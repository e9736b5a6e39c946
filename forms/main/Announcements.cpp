// What a screen reader is told besides the controls' names: the fixes and
// releases, the pick, and what each key did. It follows the names of the
// focused control only, and the slots never have the focus.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/palette/Unit3.h"
#include "widgets/Notice.h"

#include <QStringList>

void TForm1::announce(const QString &words)
{
    notice_->say(words);
}

QString TForm1::spokenDraw(int d) const
{
    QStringList numbers;
    for (int p = 0; p < engine::kPositions; ++p)
        numbers << phrase::ball(Table.result(p, d));
    return phrase::list(numbers);
}

QString TForm1::spokenPick() const
{
    // The numbers flicker while a draw runs; its end says them.
    if (Form3->isLockedForDraw())
        return phrase::drawing();
    QStringList said;
    for (int p = 0; p < engine::kPositions; ++p)
        said << phrase::slot(p + 1, shownNumbers_[p], Table.isFixed(p));
    return phrase::list(said);
}
