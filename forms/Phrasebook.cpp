#include "forms/Phrasebook.h"

namespace phrase {

// --- Copying the pick

const QString pickCopied = QStringLiteral("コピーしました");
const QString copyNeedsSixNumbers = QStringLiteral("ばんごうが そろうまで コピーできません");
const QString copyDuringDraw = QStringLiteral("ちゅうせんちゅうは コピーできません");

// --- Ball pictures

const QString pictureViewOpened = QStringLiteral("ボールの えの せっていを ひらきました");
const QString pictureKeys = QStringLiteral("やじるしで となりへ、Enter で ファイルを えらぶ");

QString pictureChosen(int index, const QString &fileName)
{
    return QStringLiteral("%1に %2を えらびました。へんこうする で かわります")
        .arg(QString::number(index), fileName);
}

// --- Everything else

} // namespace phrase
