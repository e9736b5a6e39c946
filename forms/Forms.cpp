#include "forms/Forms.h"
#include "forms/QtGeometry.h"

#include "engine/WindowPlacement.h"
#include "forms/card/CardWindow.h"
#include "forms/main/Unit1.h"
#include "forms/mascot/MascotWindows.h"
#include "forms/mascot/Unit4.h"
#include "forms/mascot/Unit5.h"
#include "forms/palette/Unit2.h"
#include "forms/palette/Unit3.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "forms/state/InputBlock.h"
#include "platform/WindowOwner.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Prompt.h"
#include "widgets/FirstFrameOrder.h"

#include <QScreen>
#include <QTimer>

#include <algorithm>

Forms::Forms(std::uint32_t seed, Mascot *mascot)
    : announcer_(std::make_unique<Announcer>()), mascotWindows_(std::make_unique<MascotWindows>())
{
    state_ = std::make_unique<DrawState>(seed, mascot ? *mascot : *mascotWindows_, runtime::prompt());
    Form1 = new TForm1(*state_, pictures_, *announcer_);
    Form2 = new TForm2(*state_, pictures_);
    Form3 = new TForm3(*state_, pictures_, *announcer_);
    runtime::setDialogOwner(Form1);
    // Beside the main window, which stands where it will before either is on
    // the screen; owned by it, so the two go and come together. On the
    // screen before the main window, ready to take balls from.
    Form1->placeOnScreen();
    const QScreen *screen = Form1->screen();
    Form1->move(Form3->placeBeside(screen->geometry(), screen->availableGeometry()));
    platform::belongTo(Form3, Form1);
    Form3->show();
    // The main window's first frame comes first where the palette's screen
    // area shows nothing wrong until the palette draws itself.
    if (Form3->mayDrawLater())
        widgets::drawFirstFrameBefore(Form1, Form3);
    formQumbo = new TformQumbo(*Form1, *announcer_);
    formQumboSpk = new TformQumboSpk(*Form1, *announcer_);
    mascotWindows_->attach(formQumbo, formQumboSpk);
    inputBlock_ = std::make_unique<InputBlock>(*state_, std::vector<QWidget *>{Form1, Form3});
    connectWindows();
}

void Forms::connectWindows()
{
    QObject::connect(state_.get(), &DrawState::fixingSlot, Form2,
                     [](int s) { runtime::guarded([s] { Form2->waitUnderSlot(Form1->underSlot(s)); }); });
    QObject::connect(Form1, &TForm1::keyboardToPalette, Form3,
                     runtime::guard([] { Form3->takeKeyboardFocus(); }));
    QObject::connect(Form3, &TForm3::keyboardBack, Form1, runtime::guard([] { Form1->takeKeyboardFocus(); }));
    QObject::connect(Form3, &TForm3::pickAsked, Form1, runtime::guard([] { Form1->sayPick(); }));
    QObject::connect(Form3, &TForm3::copyAsked, Form1, runtime::guard([] { Form1->copyPick(); }));
    QObject::connect(Form1, &TForm1::cardAsked, Form1, runtime::guard([this] { toggleCard(); }));
    QObject::connect(Form1, &TForm1::viewOpened, Form1,
                     runtime::guard([this] { keepClearOfGrownMainWindow(); }));
    // The palette came on the screen first; once the main window is there
    // too (its map request goes out after its show event), the window
    // manager can tell that the palette belongs to it.
    QObject::connect(Form1, &TForm1::firstShown, Form3, [] {
        QTimer::singleShot(0, Form3, [] {
            if (Form3->isVisible())
                runtime::guarded([] { platform::belongTo(Form3, Form1); });
        });
    });
}

void Forms::toggleCard()
{
    if (card_ && state_->isCardOpen()) {
        card_->closeCard();
        Form1->takeKeyboardFocus();
        return;
    }
    if (!card_) {
        card_ = std::make_unique<CardWindow>(*state_, *announcer_);
        platform::belongTo(card_.get(), Form1);
        inputBlock_->alsoBlock(card_.get());
        QObject::connect(card_.get(), &CardWindow::keyboardBack, Form1,
                         runtime::guard([] { Form1->takeKeyboardFocus(); }));
        QObject::connect(card_.get(), &CardWindow::closedByUser, Form1,
                         runtime::guard([] { Form1->takeKeyboardFocus(); }));
    }
    // Beside both windows, with the frame the main window has; clear of the
    // main window grown for the picture view too, where the screen has room.
    const QRect outer = Form1->frameGeometry();
    const QRect inner = Form1->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QRect grown = outer;
    grown.setHeight(std::max(outer.height(), TForm1::kViewHeight + frame.top() + frame.bottom()));
    const QRect area = Form1->screen()->availableGeometry();
    const QRect mainWindow = area.contains(grown) ? grown : outer;
    card_->open({mainWindow, Form3->frameGeometry()}, frame);
}

void Forms::keepClearOfGrownMainWindow()
{
    // The view's buttons stay in sight: a window over the grown part moves
    // beside it, where the screen has a clear place.
    const QRect mainWindow = Form1->frameGeometry();
    const QRect area = Form1->screen()->availableGeometry();
    for (QWidget *window : {static_cast<QWidget *>(Form3), static_cast<QWidget *>(card_.get())}) {
        if (!window || !window->isVisible() || !window->frameGeometry().intersects(mainWindow))
            continue;
        const QRect frame = window->frameGeometry();
        const QPoint corner = toQt(engine::keptWithinClearOf(toEngine(area), toEngine(frame.topLeft()),
                                                             toEngine(frame.size()), toEngine(mainWindow)));
        if (!QRect(corner, frame.size()).intersects(mainWindow))
            window->move(window->pos() + (corner - frame.topLeft()));
    }
}

void Forms::showMainWindow()
{
    Form1->show();
}

Forms::~Forms()
{
    card_.reset();
    inputBlock_.reset();
    delete formQumboSpk;
    formQumboSpk = nullptr;
    delete formQumbo;
    formQumbo = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
