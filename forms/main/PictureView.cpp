// The picture settings view: single replacements from bitmap files.
#include "forms/main/Unit1.h"

#include "bitmap/BmpReader.h"
#include "forms/state/DrawState.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

void TForm1::btnViewClick(QObject *)
{
    // Set before resizing, so that FormResize keeps the taller height.
    ViewOpen = true;
    setFixedHeight(kViewHeight);
    btnView->setEnabled(false);
    StatusBar1->move(0, 360);
    PageControl1->setCurrentWidget(TabSheets[0]);
    for (int i = 0; i < kPictureCount; ++i)
        ImgSetOld[i]->setPicture(picture(i));
    for (int i = 0; i < kPictureCount; ++i)
        ImgSetNew[i]->setPicture(*pictures_.BlankPicture);
    pictures_.ReplacedFlags.fill(0);
    setViewReachable(true);
    emit viewOpened();
}

void TForm1::Button3Click(QObject *)
{
    ViewOpen = false;
    setFixedHeight(kCompactHeight);
    btnView->setEnabled(true);
    StatusBar1->move(0, 168);
    setViewReachable(false);
}

void TForm1::ImgSetOld1ContextPopup(QObject *Sender)
{
    for (int i = 0; i < kPictureCount; ++i) {
        if (Sender == ImgSetOld[i]) {
            ReplaceIndex = i;
            return;
        }
    }
}

void TForm1::N1Click(QObject *)
{
    OpenDialog1.title =
        QStringLiteral(" No.") + QString::number(ReplaceIndex) + QStringLiteral(" に設定するファイルを指定");
    // Where the sets come from, so a user finds the same files there; the
    // dialog starts at home when that folder is not there.
    OpenDialog1.initialDir = pictureFolder();
    if (!runtime::prompt().chooseFile(OpenDialog1))
        return;
    // The rows start from the built-in tiles: build them before a tile changes.
    viewContent();
    // Read as a bitmap whatever the extension. Its shown part is smaller than
    // a tile exactly when the whole picture is, so the list's size check holds.
    const bitmap::BmpPicture temporary = bitmap::readBmpFile(OpenDialog1.fileName);
    ImageList1.replace(ReplaceIndex, temporary.shown);
    ImgSetNew[ReplaceIndex]->setPicture(ImageList1.drawOnWhite(ReplaceIndex));
    pictures_.ReplacedFlags[ReplaceIndex] = 1;
}

void TForm1::Button4Click(QObject *)
{
    for (int i = 0; i < kPictureCount; ++i)
        (*pictures_.Pictures)[i] =
            pictures_.ReplacedFlags[i] ? ImgSetNew[i]->picture() : ImgSetOld[i]->picture();

    // An empty history leaves the slots as they are.
    if (const std::optional<int> draw = shownDraw()) {
        for (int p = 0; p < engine::kPositions; ++p)
            showInSlot(p, state_.table().result(p, *draw));
    }
    Button3Click(Button3);
}
