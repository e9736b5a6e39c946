// Copying the pick: the numbers the six slots show, for a slip or a form.
#include "forms/main/Unit1.h"

#include "engine/PickText.h"
#include "forms/Phrasebook.h"
#include "forms/state/DrawState.h"

#include <QClipboard>
#include <QGuiApplication>

void TForm1::copyPick()
{
    // While a draw runs the slots flicker; its end shows the pick.
    if (state_.isDrawing()) {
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
