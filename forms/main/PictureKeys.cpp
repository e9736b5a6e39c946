// The view's current pictures from the keyboard. Tab stops once a page, on
// the picture last focused there; the arrows, Home and End move over the
// page's pictures; Enter, the Menu key or Shift+F10 opens the picture's menu,
// as a right-click does. Ctrl+Tab goes on to the page control, and
// Ctrl+PageDown / Ctrl+PageUp come here; turning the page takes the focus
// to that page's picture.
#include "forms/main/Unit1.h"

#include "forms/Phrasebook.h"
#include "runtime/ErrorGuard.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

// The current pictures on the page of `picture`, left to right.
std::vector<widgets::BallImage *> pageOf(const widgets::BallImage *picture,
                                         const widgets::BuiltOnUse<widgets::BallImage, kPictureCount> &all)
{
    std::vector<widgets::BallImage *> page;
    for (widgets::BallImage *image : all)
        if (image->parentWidget() == picture->parentWidget())
            page.push_back(image);
    std::sort(page.begin(), page.end(), [](const auto *a, const auto *b) { return a->x() < b->x(); });
    return page;
}

} // namespace

void TForm1::connectPageKeys()
{
    const auto turn = [this](int by) {
        return runtime::guard([this, by] {
            if (ViewOpen) // out of sight the pages stay as they are
                PageControl1->setCurrentIndex((PageControl1->currentIndex() + by + 5) % 5);
        });
    };
    auto *next = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_PageDown), this);
    connect(next, &QShortcut::activated, this, turn(1));
    auto *previous = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_PageUp), this);
    connect(previous, &QShortcut::activated, this, turn(-1));
}

void TForm1::makePicturesReachable()
{
    for (int i = 0; i < kPictureCount; ++i) {
        widgets::BallImage *picture = ImgSetOld[i];
        picture->setMenuButton(true);
        // Before the focus order below, which leaves out what takes no focus.
        picture->setFocusPolicy(Qt::ClickFocus);
        picture->setAccessibleName(QString::number(i));
        picture->setAccessibleDescription(phrase::pictureKeys());
        picture->installEventFilter(this);
    }
    // Built after the rest of the window: between the page tabs and the draw
    // button in the focus order, in index order.
    QWidget *previous = PageControl1->tabBar();
    for (int page = 0; page < 5; ++page) {
        for (widgets::BallImage *picture : pageOf(ImgSetOld[pageFocus_[page]], ImgSetOld)) {
            setTabOrder(previous, picture);
            previous = picture;
        }
    }
    setTabOrder(previous, Button6);
    setViewReachable(ViewOpen);
}

void TForm1::setViewReachable(bool reachable)
{
    // Out of sight below the compact window: a focus there would be lost to
    // the eye and a key press on it a surprise.
    const Qt::FocusPolicy button = reachable ? Qt::StrongFocus : Qt::NoFocus;
    for (QPushButton *control : {Button3, Button4, Button5})
        control->setFocusPolicy(button);
    const Qt::FocusPolicy tabs = reachable ? Qt::TabFocus : Qt::NoFocus;
    PageControl1->setFocusPolicy(tabs);
    PageControl1->tabBar()->setFocusPolicy(tabs);
    if (!viewContent_)
        return; // the pictures are not built yet: nothing more to reach
    for (int page = 0; page < 5; ++page) {
        for (widgets::BallImage *picture : pageOf(ImgSetOld[pageFocus_[page]], ImgSetOld)) {
            const bool stop = reachable && picture == ImgSetOld[pageFocus_[page]];
            picture->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

bool TForm1::pictureKeyEvent(widgets::BallImage *picture, QEvent *event)
{
    const int index = widgets::indexOf(viewContent().current, picture);
    if (event->type() == QEvent::FocusIn) {
        // Tab comes back to the picture last focused on its page.
        const int page = widgets::indexOf(TabSheets, picture->parentWidget());
        if (page >= 0 && ViewOpen && pageFocus_[page] != index) {
            ImgSetOld[pageFocus_[page]]->setFocusPolicy(Qt::ClickFocus);
            picture->setFocusPolicy(Qt::StrongFocus);
            pageFocus_[page] = index;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool menuKey = widgets::isContextMenuKey(key);
    if (!menuKey && (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false; // Ctrl+Tab and the like go on to the page control
    const std::vector<widgets::BallImage *> page = pageOf(picture, ImgSetOld);
    const auto at = std::find(page.begin(), page.end(), picture) - page.begin();
    const auto last = static_cast<std::ptrdiff_t>(page.size()) - 1;
    std::ptrdiff_t to = at;
    if (menuKey || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        openPictureMenu(picture, picture->mapToGlobal(QPoint(0, picture->height())));
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Left:
        to = std::max<std::ptrdiff_t>(at - 1, 0);
        break;
    case Qt::Key_Right:
        to = std::min(at + 1, last);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    default:
        return false;
    }
    page[static_cast<std::size_t>(to)]->setFocus(Qt::OtherFocusReason);
    return true;
}

void TForm1::openPictureMenu(widgets::BallImage *picture, const QPoint &globalPos)
{
    runtime::guarded([&] { ImgSetOld1ContextPopup(picture); });
    pmn1->exec(globalPos);
}

void TForm1::pickPictureSaying()
{
    const int index = ReplaceIndex;
    // A new replacement is a new picture; a cancelled dialog leaves the old one.
    const qint64 before = ImgSetNew[index]->picture().cacheKey();
    N1Click(N1);
    if (ImgSetNew[index]->picture().cacheKey() != before)
        announce(phrase::pictureChosen(index, QFileInfo(OpenDialog1.fileName).fileName()));
}
