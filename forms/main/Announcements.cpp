// What a screen reader is told besides the controls' names: the fixes and
// releases, and the pick. It follows the names of the focused control only,
// and the slots never have the focus.
#include "forms/main/Unit1.h"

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
