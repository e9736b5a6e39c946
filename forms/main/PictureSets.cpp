// Whole picture sets from the picture folder.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "forms/state/DrawState.h"

#include "bitmap/BmpReader.h"
#include "platform/DataFolders.h"
#include "runtime/Wait.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace {

// Reads index 0..43 in order and replaces all 44 pictures only once every
// file has been read: a set never mixes with the one before. The first
// failure propagates and leaves every picture as it was.
void loadPictureSet(const QString &folder, std::array<QImage, kPictureCount> &pictures,
                    const std::function<QString(int)> &fileName)
{
    bitmap::BmpFileReader reader;
    std::array<QImage, kPictureCount> loaded;
    // Opaque, as a single replacement is: an alpha channel in a file would
    // let the slot's square show through.
    for (int i = 0; i < kPictureCount; ++i)
        loaded[i] = reader.read(folder + fileName(i)).shown.convertToFormat(QImage::Format_RGB32);
    pictures = std::move(loaded);
}

} // namespace

// The folder beside the executable when there is one (a build folder, an
// unpacked copy); otherwise the user's own, since an installed program's
// folder is not writable. The whole set comes from the one folder chosen.
QString TForm1::pictureFolder() const
{
    const QString beside = AppDir + QStringLiteral("picture");
    if (QFileInfo(beside).isDir())
        return beside + QDir::separator();
    return QDir::toNativeSeparators(platform::userDataFolder() + QStringLiteral("/picture/"));
}

// While a draw or another presentation runs, a set waits for the user to
// ask again: it would turn the pages under the flicker.
void TForm1::Button5Click(QObject *)
{
    if (!state_.isIdle())
        return;
    loadPictureSet(pictureFolder(), *pictures_.Pictures,
                   [](int i) { return QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0')); });
    PresentPictureSet();
}

void TForm1::Label0DblClick(QObject *)
{
    if (!state_.isIdle())
        return;
    loadPictureSet(pictureFolder(), *pictures_.Pictures,
                   [](int i) { return QStringLiteral("x%1.bmp").arg(i); });
    PresentPictureSet();
}

void TForm1::PresentPictureSet()
{
    if (!state_.beginPresentation())
        return;
    presentedFromOpenView_ = ViewOpen;
    btnViewClick(btnView);
    announce(phrase::setLoaded());
    PageControl1->setCurrentWidget(TabSheets[0]);
    presentedPages_ = 0;
    presentationTimer_->start(runtime::scaledMs(1000));
}

void TForm1::presentNextPage()
{
    if (presentedPages_ < 4) {
        // Forward from whatever page is active, wrapping as a page control does.
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
        ++presentedPages_;
        presentationTimer_->start(runtime::scaledMs(1000));
        return;
    }
    state_.endPresentation();
    const int k = shownDraw().value_or(0);
    const engine::DrawTable &table = state_.table();
    for (int p = 0; p < engine::kPositions; ++p)
        showInSlot(p, table.isFixed(p) ? table.FixedNumbers[p] : table.result(p, k));
    Button3Click(Button3);
    PageControl1->setCurrentWidget(TabSheets[0]);
    // The presentation closed the view the user had open.
    if (presentedFromOpenView_)
        bringFocusIntoSight();
}
