// Copying the pick: the numbers the six slots show, for a slip or a form.
#include "forms/main/Unit1.h"

#include "engine/PickText.h"
#include "forms/Phrasebook.h"
#include "forms/palette/Unit3.h"

#include <QClipboard>
#include <QGuiApplication>

void TForm1::copyPick()
{
    // While a draw runs the slots flicker; its end shows the pick.
    if (Form3->isLockedForDraw()) {
        announce(phrase::copyDuringDraw());
        return;
    }
    const std::optional<std::string> text = engine::pickText(shownNumbers_);
    if (!text) {
        announce(phrase::copyNeedsSixNumbers());
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    announce(phrase::pickCopied());
}
