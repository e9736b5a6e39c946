// The main window's context menu and what it leads to, driven as a user
// drives it: copying the pick, the picture settings view opened by keys and
// in sight until closed, and a picture replaced with the keyboard alone.
// Built twice, the second time on a screen of device pixel ratio 2.
#include "CopyOfThisProgram.h"
#include "EventWait.h"
#include "FormsFixture.h"
#include "Grabs.h"
#include "NoticesShown.h"
#include "PictureTesting.h"
#include "ScaleFactor.h"
#include "ScopedEnvironment.h"
#include "UserInput.h"

#include "forms/Phrasebook.h"
#include "platform/DataFolders.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <iterator>

namespace {

template <typename T = QWidget> T *named(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// The numbers the slots say they show, as the clipboard should hold them.
QString slotNumbers()
{
    QStringList numbers;
    for (int s = 1; s <= 6; ++s) {
        const QString name = named(Form1, QStringLiteral("Img%1").arg(s))->accessibleName();
        const QRegularExpressionMatch number = QRegularExpression(QStringLiteral(": (\\d+)")).match(name);
        EXPECT_TRUE(number.hasMatch()) << name.toStdString();
        numbers << QStringLiteral("%1").arg(number.captured(1).toInt(), 2, 10, QLatin1Char('0'));
    }
    return numbers.join(QLatin1Char(' '));
}

QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name) : QString();
}

// What a popup menu showed when it opened.
struct MenuSeen {
    QString name;
    QStringList items;
    QStringList checked;
    QStringList greyed;
};

class WindowMenuTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), kScaleFactor);
        ASSERT_TRUE(dir.isValid());
        showOnScreenGreeted();
        activate(Form1);
    }

    // Answers the next popup menu that opens: `downs` presses of the down
    // arrow, then Return (Esc when downs is 0).
    void answerNextMenu(int downs)
    {
        auto *poll = new QTimer(&context);
        QObject::connect(poll, &QTimer::timeout, &context, [this, poll, downs] {
            // Answered once it has the keyboard, as a user answers what he
            // sees: a key sent earlier would leave the window system's
            // activation of the menu to arrive after it closed.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || QGuiApplication::focusWindow() != menu->windowHandle())
                return;
            poll->deleteLater();
            poll->stop();
            MenuSeen seen{menu->objectName(), {}, {}, {}};
            for (QAction *action : menu->actions()) {
                seen.items << action->text();
                if (action->isChecked())
                    seen.checked << action->text();
                if (!action->isEnabled())
                    seen.greyed << action->text();
            }
            menus.push_back(seen);
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, downs == 0 ? Qt::Key_Escape : Qt::Key_Return);
        });
        poll->start(5);
    }

    // A key that opens a menu, answered as answerNextMenu does; then the
    // main window has the keyboard again, as the window system gives it back.
    void pressAnsweringMenu(int downs, int key, Qt::KeyboardModifiers modifiers = {})
    {
        answerNextMenu(downs);
        press(key, modifiers);
        // The menu hands the focus back through events of its own, later
        // on a busy machine.
        ASSERT_TRUE(QTest::qWaitFor([] {
            const QWidget *focus = QApplication::focusWidget();
            return !QApplication::activePopupWidget() && focus && focus->window() == Form1;
        }));
    }

    bool viewInSight() const
    {
        // The settings area's frame and its cancel button lie inside the window.
        const QWidget *frame = Form1->findChild<QWidget *>(QStringLiteral("Bevel2"));
        const QWidget *cancel = Form1->findChild<QWidget *>(QStringLiteral("Button3"));
        return Form1->rect().contains(frame->geometry()) && Form1->rect().contains(cancel->geometry()) &&
               cancel->isVisible();
    }

    const QImage &picture(int index) { return forms_->pictures().picture(index); }
    // A number set of one colour per picture in the user's picture folder.
    static void writeNumberSet()
    {
        const QString folder = platform::userDataFolder() + QStringLiteral("/picture");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < kPictureCount; ++i)
            ASSERT_TRUE(
                solid(38, 38, qRgb(i * 5, 40, 90))
                    .save(QStringLiteral("%1/%2.bmp").arg(folder).arg(i, 2, 10, QLatin1Char('0')), "BMP"));
    }

    QObject context;
    std::vector<MenuSeen> menus;
    QTemporaryDir dir;
};

const QStringList kItems{QStringLiteral("申込カード(&K)"), QStringLiteral("コピー(&C)"),
                         QStringLiteral("ボールの絵の設定(&P)…")};

TEST_F(WindowMenuTest, CopyPutsTheShownPickOnTheClipboardOnlyOnceEverySlotShowsANumber)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    NoticesShown notices;

    // The note near the slots: shown with `text`, gone after a moment.
    const auto noteSays = [](const QString &text) {
        auto *note = Form1->findChild<QLabel *>(QStringLiteral("copyNote"));
        EXPECT_TRUE(note && note->isVisible() && note->text() == text) << text.toStdString();
        if (!note)
            return;
        keepGrab(Form1->grab().toImage(),
                 QStringLiteral("copy-note-%1-x%2.png").arg(text.size()).arg(kScaleFactor));
        const QRect frame = named(Form1, QStringLiteral("Bevel1"))->geometry();
        EXPECT_TRUE(frame.contains(note->geometry()));
        for (const widgets::BallImage *slot : slotImages())
            EXPECT_FALSE(note->geometry().intersects(slot->geometry()));
        EXPECT_TRUE(QTest::qWaitFor([note] { return !note->isVisible(); }));
    };

    // Before a draw every slot shows the blank ball: Ctrl+C copies nothing
    // and says why, and the menu's item, from a right-click on the window's
    // free area, is greyed.
    answerNextMenu(0);
    QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, QPoint(200, 30));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    activate(Form1);
    press(Qt::Key_C, Qt::ControlModifier);
    noteSays(QStringLiteral("番号がそろうまでコピーできません"));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].name, QStringLiteral("windowMenu"));
    EXPECT_EQ(menus[0].items, kItems);
    EXPECT_EQ(menus[0].greyed, QStringList{kItems[1]});
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    EXPECT_EQ(notices.said, (std::vector<QString>{phrase::copyNeedsSixNumbers()}));

    // While the draw runs nothing is copied, from either window.
    notices.said.clear();
    std::vector<QString> heardDuring;
    const QMetaObject::Connection during =
        QObject::connect(&state(), &DrawState::frameShown, Form1, [&](int d) {
            if (d != 1)
                return;
            activate(Form1); // the opening remark had the focus
            notices.said.clear();
            press(Qt::Key_C, Qt::ControlModifier);
            activate(Form3);
            QTest::keyClick(Form3->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            heardDuring = notices.said;
            EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
            auto *note = Form1->findChild<QLabel *>(QStringLiteral("copyNote"));
            EXPECT_TRUE(note && note->isVisible() &&
                        note->text() == QStringLiteral("抽選中はコピーできません"));
        });
    click(named(Form1, QStringLiteral("Button6")));
    waitUntilIdle();
    QObject::disconnect(during);
    EXPECT_EQ(heardDuring, (std::vector<QString>{phrase::copyDuringDraw(), phrase::copyDuringDraw()}));

    // After it the six numbers in slot order, from the main window and from
    // the palette alike.
    const QString pick = slotNumbers();
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d( \\d\\d){5}$")).match(pick).hasMatch())
        << pick.toStdString();
    notices.said.clear();
    activate(Form1);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), pick);
    noteSays(QStringLiteral("コピーしました"));
    clipboard->setText(QStringLiteral("before"));
    activate(Form3);
    QTest::keyClick(Form3->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), pick);
    clipboard->setText(QStringLiteral("before"));
    activate(Form1);
    pressAnsweringMenu(2, Qt::Key_Menu);
    EXPECT_TRUE(menus.back().greyed.isEmpty());
    EXPECT_EQ(clipboard->text(), pick);
    EXPECT_EQ(notices.said, (std::vector<QString>(3, phrase::pickCopied())));
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

TEST_F(WindowMenuTest, ThePictureViewOpensFromTheMenuByKeysAndStaysInSightUntilClosed)
{
    ASSERT_EQ(Form1->height(), TForm1::kCompactHeight);
    ASSERT_FALSE(viewInSight());
    NoticesShown notices;

    // The Menu key, the second item.
    pressAnsweringMenu(2, Qt::Key_Menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].checked.isEmpty());
    EXPECT_EQ(Form1->height(), TForm1::kViewHeight);
    EXPECT_TRUE(viewInSight());
    EXPECT_EQ(focusedName(), QStringLiteral("1"));
    EXPECT_EQ(notices.said, std::vector<QString>{phrase::pictureViewOpened()});

    // Longer than a set's presentation takes, and nothing closes it.
    support::waitProcessingEvents(runtime::scaledMs(6000));
    EXPECT_EQ(Form1->height(), TForm1::kViewHeight);
    EXPECT_TRUE(viewInSight());

    const QImage window = Form1->grab().toImage();
    keepGrab(window, QStringLiteral("picture-view-from-menu-x%1.png").arg(kScaleFactor));
    EXPECT_EQ(window.size(), QSize(TForm1::kClientWidth, TForm1::kViewHeight) * kScaleFactor);
    // The focused picture wears its ring, in the highlight colour at its edge.
    auto *one = named<widgets::BallImage>(Form1, QStringLiteral("ImgSetOld1"));
    const QPoint corner = one->mapTo(Form1, QPoint(0, 0)) * kScaleFactor;
    EXPECT_EQ(window.pixel(corner + QPoint(kScaleFactor, 10 * kScaleFactor)),
              one->palette().color(QPalette::Highlight).rgb());

    // From the page tabs, one Shift+Tab before the pictures, Shift+F10 opens
    // the window's menu with the item checked; Esc closes the menu, then the
    // view.
    press(Qt::Key_Backtab);
    ASSERT_EQ(focusedName(), QStringLiteral("1～9"));
    pressAnsweringMenu(0, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[1].checked, QStringList{kItems[2]});
    EXPECT_TRUE(viewInSight());
    press(Qt::Key_Escape);
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_FALSE(viewInSight());
    EXPECT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button2")));

    // Open again, and the item once more closes it: the picture in focus has
    // a menu of its own, so from the button beside the pages.
    pressAnsweringMenu(2, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(viewInSight());
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button5")));
    pressAnsweringMenu(2, Qt::Key_Menu);
    EXPECT_EQ(menus.back().checked, QStringList{kItems[2]});
    EXPECT_FALSE(viewInSight());
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

// A palette the user moved over the lower part of the main window moves
// beside it when the view opens there, so that the view's buttons show; one
// that stands clear stays where it is.
TEST_F(WindowMenuTest, ThePaletteMovesOffTheOpenedView)
{
    const QRect compact = Form1->frameGeometry();
    const QRect area = Form1->screen()->availableGeometry();
    if (area.width() < compact.width() + Form3->frameGeometry().width() ||
        area.height() < Form3->frameGeometry().height())
        GTEST_SKIP() << "no room beside the grown window on this screen";
    const QPoint clearPlace = Form3->pos();
    Form3->move(compact.left() + 40, compact.bottom() - 20);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Form3->pos() == QPoint(compact.left() + 40, compact.bottom() - 20); }));
    pressAnsweringMenu(2, Qt::Key_Menu);
    ASSERT_EQ(Form1->height(), TForm1::kViewHeight);
    EXPECT_FALSE(Form3->frameGeometry().intersects(Form1->frameGeometry()));
    EXPECT_TRUE(Form1->screen()->availableGeometry().contains(Form3->frameGeometry()));

    press(Qt::Key_Escape);
    ASSERT_EQ(Form1->height(), TForm1::kCompactHeight);
    Form3->move(clearPlace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form3->pos() == clearPlace; }));
    pressAnsweringMenu(2, Qt::Key_Menu);
    EXPECT_EQ(Form3->pos(), clearPlace);
}

TEST_F(WindowMenuTest, APictureIsReplacedAndAppliedWithTheKeyboardAlone)
{
    const QImage chosen = solid(38, 38, qRgb(0, 160, 90));
    const QString file = dir.filePath(QStringLiteral("green.bmp"));
    ASSERT_TRUE(chosen.save(file, "BMP"));
    const QImage before21 = picture(21);

    pressAnsweringMenu(2, Qt::Key_Menu);
    ASSERT_EQ(focusedName(), QStringLiteral("1"));
    auto *pages = named<QTabWidget>(Form1, QStringLiteral("PageControl1"));

    // Along the first page, then two pages on, and along that one.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(focusedName(), QStringLiteral("3"));
    press(Qt::Key_End);
    EXPECT_EQ(focusedName(), QStringLiteral("9"));
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(focusedName(), QStringLiteral("10"));
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_EQ(focusedName(), QStringLiteral("19"));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    press(Qt::Key_Right);
    ASSERT_EQ(focusedName(), QStringLiteral("21"));
    // The last page ends with the blank ball, heard as 0.
    press(Qt::Key_PageDown, Qt::ControlModifier);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    press(Qt::Key_End);
    EXPECT_EQ(focusedName(), QStringLiteral("0"));
    // Back on the third page the focus is where it was left.
    press(Qt::Key_PageUp, Qt::ControlModifier);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    ASSERT_EQ(focusedName(), QStringLiteral("21"));

    // Enter opens the picture's own menu; its one item asks for the file.
    NoticesShown notices;
    prompt.fileAnswers << file;
    pressAnsweringMenu(1, Qt::Key_Return);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[1].name, QStringLiteral("pmn1"));
    EXPECT_EQ(menus[1].items, QStringList{QStringLiteral("画像ファイルの指定")});
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{QStringLiteral(" No.21 に設定するファイルを指定")});
    EXPECT_EQ(notices.said, std::vector<QString>{phrase::pictureChosen(21, QStringLiteral("green.bmp"))});
    EXPECT_EQ(focusedName(), QStringLiteral("21"));
    EXPECT_TRUE(samePixels(picture(21), before21)) << "not applied yet";

    // Shift+Tab to "変更する" and Space: applied, the view closed, the
    // keyboard back in sight.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button4")));
    press(Qt::Key_Space);
    // At ratio 2 the list keeps its tiles in twice the pixels, all of them green.
    const QImage applied = picture(21);
    EXPECT_EQ(applied.size(), QSize(38, 38) * kScaleFactor);
    EXPECT_TRUE(samePixels(applied, solid(applied.width(), applied.height(), chosen.pixel(0, 0))));
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button2")));
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

// A set loaded from the view the user opened is presented as ever, page by
// page, and closes the view at its end; the keyboard comes back in sight.
TEST_F(WindowMenuTest, ASetLoadedFromTheOpenedViewIsPresentedAndClosesIt)
{
    const ScopedEnvironmentVariable data("XDG_DATA_HOME",
                                         QFile::encodeName(dir.filePath("data")).constData());
    writeNumberSet();
    auto *pages = named<QTabWidget>(Form1, QStringLiteral("PageControl1"));
    std::vector<int> shown;
    QObject::connect(pages, &QTabWidget::currentChanged, &context, [&](int page) {
        if (Form1->height() == TForm1::kViewHeight)
            shown.push_back(page);
    });

    pressAnsweringMenu(2, Qt::Key_Menu);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button5")));
    press(Qt::Key_Space);
    waitUntilIdle();

    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_TRUE(samePixels(picture(43), solid(38, 38, qRgb(215, 40, 90))));
    EXPECT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button2")));
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

// The presentation shows the view and closes it on its own: the menu's item
// leaves it alone meanwhile, and works again once the set has been shown.
TEST_F(WindowMenuTest, ThePictureViewItemDoesNothingWhileASetIsPresented)
{
    const ScopedEnvironmentVariable data("XDG_DATA_HOME",
                                         QFile::encodeName(dir.filePath("data")).constData());
    writeNumberSet();
    auto *pages = named<QTabWidget>(Form1, QStringLiteral("PageControl1"));
    struct Seen {
        Activity activity;
        int height;
        bool inSight;
        int page;
    };
    std::vector<Seen> afterItem;
    std::vector<int> shown;
    NoticesShown notices;
    // On the second page the menu is opened and its item chosen; the next
    // page waits until this returns.
    QObject::connect(pages, &QTabWidget::currentChanged, &context, [&](int page) {
        if (Form1->height() == TForm1::kViewHeight)
            shown.push_back(page);
        if (page != 2 || state().activity() != Activity::Presentation || !afterItem.empty())
            return;
        pressAnsweringMenu(2, Qt::Key_Menu);
        afterItem.push_back({state().activity(), Form1->height(), viewInSight(), pages->currentIndex()});
    });

    ASSERT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button2")));
    // The view's buttons are reached with the view open; opened here without
    // its menu, which the test counts.
    Form1->btnViewClick(nullptr);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), named(Form1, QStringLiteral("Button5")));
    press(Qt::Key_Space);
    waitUntilIdle();

    ASSERT_EQ(afterItem.size(), 1u);
    // The item shows the view as open, and choosing it changes nothing.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].checked, QStringList{kItems[2]});
    EXPECT_EQ(afterItem[0].activity, Activity::Presentation);
    EXPECT_EQ(afterItem[0].height, TForm1::kViewHeight);
    EXPECT_TRUE(afterItem[0].inSight);
    EXPECT_EQ(afterItem[0].page, 2);
    // The set is shown to its end, and heard once, with no word of the view.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(notices.said, std::vector<QString>{phrase::setLoaded()});
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_FALSE(viewInSight());

    // Idle again, the item opens the view.
    pressAnsweringMenu(2, Qt::Key_Menu);
    EXPECT_EQ(Form1->height(), TForm1::kViewHeight);
    EXPECT_TRUE(viewInSight());
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

// The dialog starts where a set would load from: the folder beside the
// program when it exists, else the user's own (which the dialog leaves for
// the home folder when it is missing too).
TEST_F(WindowMenuTest, TheFileDialogStartsInThePictureFolderInUse)
{
    // Put back as it was, however the test ends.
    const QByteArray sealedData = qgetenv("XDG_DATA_HOME");
    const ScopedEnvironmentVariable data("XDG_DATA_HOME", sealedData.constData());
    const struct {
        const char *what;
        bool beside;
        bool user;
        bool expectBeside;
    } cases[] = {
        {"both", true, true, true},
        {"only beside the program", true, false, true},
        {"only the user's", false, true, false},
        {"neither", false, false, false},
    };
    // Only a copy of this program, in a folder of the test's own, has a
    // folder beside it to make: the cases that need one run there.
    const int ownCase = caseOfThisCopy();
    for (int n = 0; n < static_cast<int>(std::size(cases)); ++n) {
        const auto &c = cases[n];
        SCOPED_TRACE(c.what);
        if (ownCase >= 0 && n != ownCase)
            continue;
        const QString root = dir.filePath(QString::number(n));
        ASSERT_TRUE(QDir().mkpath(root));
        if (ownCase < 0 && c.beside) {
            EXPECT_TRUE(passesInACopyIn(root, n));
            continue;
        }
        const QString besideFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/picture");
        const QString userFolder = root + QStringLiteral("/data/zawamori/picture");
        if (c.beside) {
            ASSERT_TRUE(QDir().mkpath(besideFolder));
        } else {
            ASSERT_FALSE(QFileInfo::exists(besideFolder)) << besideFolder.toStdString();
        }
        if (c.user) {
            ASSERT_TRUE(QDir().mkpath(userFolder));
        }
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
        prompt.clear();
        prompt.fileAnswers << QString();

        pressAnsweringMenu(2, Qt::Key_Menu);
        pressAnsweringMenu(1, Qt::Key_Menu); // on the focused picture: its own menu
        press(Qt::Key_Escape);

        const QString expected = c.expectBeside ? besideFolder : userFolder;
        EXPECT_EQ(prompt.fileDialogFolders,
                  QStringList{QDir::toNativeSeparators(expected + QLatin1Char('/'))});
        EXPECT_EQ(prompt.fileDialogTitles, QStringList{QStringLiteral(" No.1 に設定するファイルを指定")});
        EXPECT_EQ(prompt.fileDialogFilters,
                  QStringList{QStringLiteral("ビットマップ|*.bmp|すべてのファイル|*.*")});
    }
}

} // namespace
