// Whole picture sets from the picture folder.
#include "forms/main/Unit1.h"

#include "platform/BmpReader.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

// Loads index 0..43 in order; the first failure propagates and leaves the
// pictures before it replaced and the rest as they were.
void loadPictureSet(TForm1 &form, const std::function<QString(int)> &fileName)
{
    const QString folder = form.AppDir + QStringLiteral("picture") + QDir::separator();
    platform::BmpFileReader reader;
    for (int i = 0; i < kPictureCount; ++i)
        (*form.Pictures)[i] = reader.read(folder + fileName(i)).shown;
}

} // namespace

void TForm1::Button5Click(QObject *)
{
    loadPictureSet(*this, [](int i) { return QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0')); });
    PresentPictureSet();
}

void TForm1::Label0DblClick(QObject *)
{
    loadPictureSet(*this, [](int i) { return QStringLiteral("x%1.bmp").arg(i); });
    PresentPictureSet();
}

void TForm1::PresentPictureSet()
{
    btnViewClick(btnView);
    PageControl1->setCurrentWidget(TabSheets[0]);
    DelayWithMessages(1000);
    // Closing the window releases the pictures; stop before using them.
    if (Closing)
        return;
    for (int page = 0; page < 4; ++page) {
        // Forward from whatever page is active, wrapping as a page control does.
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
        DelayWithMessages(1000);
        if (Closing)
            return;
    }

    const int k = shownDraw().value_or(0);
    for (int p = 0; p < engine::kPositions; ++p) {
        const int n = Table.isFixed(p) ? Table.FixedNumbers[p] : Table.result(p, k);
        showInSlot(p, n);
    }
    Button3Click(Button3);
    PageControl1->setCurrentWidget(TabSheets[0]);
}
