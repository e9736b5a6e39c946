// What a screen reader is told besides the controls' names: the fixes and
// releases, the pick, and what each key did. It follows the names of the
// focused control only, and the slots never have the focus.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"

#include <QStringList>

void TForm1::announce(const QString &words)
{
    announcer_.say(words);
}

QString TForm1::spokenPick() const
{
    // The numbers flicker while a draw runs; its end says them.
    if (state_.isDrawing())
        return phrase::drawing();
    QStringList said;
    for (int p = 0; p < engine::kPositions; ++p)
        said << phrase::slot(p + 1, shownNumbers_[p], state_.table().isFixed(p));
    return phrase::list(said);
}

void TForm1::sayPick()
{
    announce(spokenPick());
}
