// What a screen reader user cannot see: F5 says the six slots, F1 the keys,
// and the buttons say what they did. Short words in kana: a speech engine
// without a Japanese voice spells every kanji out slowly.
#include "forms/main/Unit1.h"

#include "forms/palette/Unit3.h"
#include "platform/ErrorGuard.h"

#include <QPushButton>
#include <QShortcut>

using platform::guard;

namespace {

const QString kMainHelp = QStringLiteral("F5 で ばんごう、F6 で ボールへ、1から6で はずす");

} // namespace

void TForm1::connectSpokenKeys()
{
    auto *pick = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(pick, &QShortcut::activated, this, guard([this] { announce(spokenPick()); }));
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, guard([this] { announce(kMainHelp); }));

    // The three buttons below the compact window are reached by Tab alone:
    // their captions say little out of sight.
    Button3->setAccessibleDescription(QStringLiteral("がぞうせっていを とじる"));
    Button4->setAccessibleDescription(QStringLiteral("えらんだ がぞうに かえる"));
    Button5->setAccessibleDescription(QStringLiteral("フォルダの がぞうを よみこむ"));
}

void TForm1::resetSaying()
{
    const bool drawing = Form3->isLockedForDraw();
    Button2Click(Button2);
    announce(drawing ? QStringLiteral("とめました。ぜんぶ おまかせ") : QStringLiteral("ぜんぶ おまかせ"));
}

void TForm1::closeViewSaying(bool evenIfClosed)
{
    const bool wasOpen = ViewOpen;
    Button3Click(Button3);
    if (wasOpen) {
        bringFocusIntoSight();
        announce(QStringLiteral("がぞうせっていを とじました"));
    } else if (evenIfClosed)
        announce(QStringLiteral("がぞうせっていは とじています"));
}

void TForm1::changePicturesSaying()
{
    const bool wasOpen = ViewOpen;
    Button4Click(Button4);
    if (wasOpen)
        bringFocusIntoSight();
    announce(QStringLiteral("がぞうを かえました"));
}
