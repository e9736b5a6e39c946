// The picture settings view: opening, closing, picking single replacements
// from bitmap files and applying them.
#include "FormsFixture.h"
#include "Grabs.h"
#include "PictureTesting.h"
#include "ScaleFactor.h"
#include "SettingsView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The dialog title is the head, the index without padding, and the tail; index 7 gives " No.7"
// followed by the tail.
const QString kTitleHead = QStringLiteral(" No.");
const QString kTitleTail = QStringLiteral(" に設定するファイルを指定");

class PictureViewTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Greeted already: the greeting would come with the first activation.
        showMainGreeted();
        for (int i = 0; i < kPictureCount; ++i)
            original[i] = picture(i);
    }

    const QImage &picture(int index) { return forms_->pictures().picture(index); }
    void replacePicture(int index, const QImage &image) { forms_->pictures().Pictures->at(index) = image; }
    bool isReplaced(int index) { return forms_->pictures().ReplacedFlags.at(index) != 0; }
    // The index the menu's item replaces, as its file dialog names it; the
    // dialog is cancelled.
    QString indexTheMenuReplaces()
    {
        prompt.fileAnswers << QString();
        named<QAction>("N1")->trigger();
        const QString title = prompt.fileDialogTitles.value(prompt.fileDialogTitles.size() - 1);
        if (!title.startsWith(kTitleHead) || !title.endsWith(kTitleTail))
            return QStringLiteral("(no dialog: %1)").arg(title);
        return title.mid(kTitleHead.size(), title.size() - kTitleHead.size() - kTitleTail.size());
    }

    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns nothing.
    QString bmp(const QString &name, const QImage &image)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP")) << path.toStdString();
        return path;
    }

    // Right-click on the current picture of `index`, then the menu item, with
    // the dialog answering `answer` (empty: cancel). Runs through the same
    // connections as the mouse does, error report included.
    void pick(int index, const QString &answer)
    {
        Form1->ImgSetOld1ContextPopup(currentPictureImage(index));
        prompt.fileAnswers << answer;
        named<QAction>("N1")->trigger();
    }

    const QImage &shownNew(int index) const { return replacementImage(index)->picture(); }

    QTemporaryDir dir;
    std::array<QImage, kPictureCount> original;
};

TEST_F(PictureViewTest, OpeningFillsTheRowsAndClosingLeavesThemAsTheyAre)
{
    const QImage red = solid(38, 38, qRgb(255, 0, 0));
    // A pick left over from an earlier opening, and picture 9's menu asked for.
    Form1->btnViewClick(button("btnView"));
    pick(3, bmp(QStringLiteral("earlier.bmp"), solid(38, 38, qRgb(0, 255, 0))));
    ASSERT_TRUE(isReplaced(3));
    Form1->ImgSetOld1ContextPopup(currentPictureImage(9));
    Form1->Button3Click(button("Button3"));
    replacePicture(5, red);
    named<QTabWidget>("PageControl1")->setCurrentIndex(3);
    const QImage slotBefore = ballImage("Img1")->picture();

    Form1->btnViewClick(button("btnView"));

    EXPECT_TRUE(settingsViewInSight());
    EXPECT_EQ(Form1->height(), TForm1::kViewHeight);
    EXPECT_FALSE(button("btnView")->isEnabled());
    EXPECT_EQ(named<QStatusBar>("StatusBar1")->y(), 360);
    EXPECT_EQ(named<QTabWidget>("PageControl1")->currentWidget(), tabSheet(0));
    for (int i = 0; i < kPictureCount; ++i) {
        EXPECT_TRUE(samePixels(currentPictureImage(i)->picture(), picture(i))) << "index " << i;
        EXPECT_TRUE(shownNew(i).isNull()) << "index " << i;
        EXPECT_FALSE(isReplaced(i)) << "index " << i;
    }
    EXPECT_TRUE(samePixels(currentPictureImage(5)->picture(), red));
    EXPECT_EQ(indexTheMenuReplaces(), QStringLiteral("9"));
    EXPECT_EQ(ballImage("Img1")->picture(), slotBefore);

    pick(4, bmp(QStringLiteral("pick.bmp"), solid(38, 38, qRgb(0, 0, 255))));
    named<QTabWidget>("PageControl1")->setCurrentIndex(2);

    // Esc presses the cancel button from anywhere in the window.
    QApplication::setActiveWindow(Form1);
    button("Button2")->setFocus();
    QTest::keyClick(button("Button2"), Qt::Key_Escape);

    EXPECT_FALSE(settingsViewInSight());
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_TRUE(button("btnView")->isEnabled());
    EXPECT_EQ(named<QStatusBar>("StatusBar1")->y(), 168);
    EXPECT_EQ(named<QTabWidget>("PageControl1")->currentIndex(), 2);
    EXPECT_TRUE(isReplaced(4));
    EXPECT_TRUE(samePixels(shownNew(4), solid(38, 38, qRgb(0, 0, 255))));
    // Not applied: the picture set is as it was.
    EXPECT_TRUE(samePixels(picture(4), original[4]));
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

TEST_F(PictureViewTest, ContextMenuRemembersTheIndexOfTheCurrentPictureOnly)
{
    Form1->btnViewClick(button("btnView"));
    Form1->ImgSetOld1ContextPopup(currentPictureImage(43));
    EXPECT_EQ(indexTheMenuReplaces(), QStringLiteral("43"));
    Form1->ImgSetOld1ContextPopup(replacementImage(12));
    Form1->ImgSetOld1ContextPopup(ballImage("Img3"));
    Form1->ImgSetOld1ContextPopup(nullptr);
    EXPECT_EQ(indexTheMenuReplaces(), QStringLiteral("43"));
    prompt.clear();

    // A real right-click on the blank ball's image: the menu opens at the
    // mouse, and its one item asks for a file for index 0.
    named<QTabWidget>("PageControl1")->setCurrentWidget(tabSheet(4));
    bool menuSeen = false;
    QTimer::singleShot(20, Form1, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_EQ(menu, named<QMenu>("pmn1"));
        menuSeen = true;
        menu->setActiveAction(named<QAction>("N1"));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    prompt.fileAnswers << QString();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            currentPictureImage(0)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(currentPictureImage(0), &event);

    EXPECT_TRUE(menuSeen);
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{kTitleHead + QStringLiteral("0") + kTitleTail});
}

TEST_F(PictureViewTest, PickingTwiceKeepsTheSecondAndApplyingTakesIt)
{
    Form1->btnViewClick(button("btnView"));

    pick(7, QString()); // cancelled: nothing at all happens
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{kTitleHead + QStringLiteral("7") + kTitleTail});
    EXPECT_TRUE(shownNew(7).isNull());
    EXPECT_FALSE(isReplaced(7));

    const QString first = bmp(QStringLiteral("first.bmp"), solid(38, 38, qRgb(255, 0, 0)));
    pick(7, first);
    EXPECT_TRUE(samePixels(shownNew(7), solid(38, 38, qRgb(255, 0, 0))));
    EXPECT_TRUE(isReplaced(7));

    // Larger than a tile: the replacement row shows the 38 x 38 entry.
    const QImage big = pattern(100, 100);
    const QString second = bmp(QStringLiteral("second.bmp"), big);
    pick(7, second);
    EXPECT_TRUE(samePixels(shownNew(7), big.copy(0, 0, 38, 38)));
    EXPECT_TRUE(isReplaced(7));
    pick(7, QString());
    EXPECT_EQ(prompt.fileDialogFiles.back(), second);

    // A cancel keeps the file name for the next opening of the dialog.
    pick(7, QString());
    EXPECT_EQ(prompt.fileDialogFiles.back(), second);
    EXPECT_TRUE(samePixels(picture(7), original[7])) << "not yet applied";

    button("Button4")->click();

    EXPECT_TRUE(samePixels(picture(7), big.copy(0, 0, 38, 38)));
    for (int i = 0; i < kPictureCount; ++i) {
        if (i == 7)
            continue;
        EXPECT_TRUE(samePixels(picture(i), original[i])) << "index " << i;
    }
    EXPECT_FALSE(settingsViewInSight());
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_TRUE(isReplaced(7)) << "applying leaves the flags";
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

TEST_F(PictureViewTest, CancelAppliesNothingAndTheNextOpeningStartsAfresh)
{
    Form1->btnViewClick(button("btnView"));
    pick(12, bmp(QStringLiteral("p.bmp"), solid(38, 38, qRgb(0, 128, 0))));
    button("Button3")->click();
    EXPECT_TRUE(samePixels(picture(12), original[12]));

    Form1->btnViewClick(button("btnView"));
    EXPECT_TRUE(shownNew(12).isNull());
    EXPECT_FALSE(isReplaced(12));
    button("Button4")->click();
    EXPECT_TRUE(samePixels(picture(12), original[12]));
}

TEST_F(PictureViewTest, ApplyingWithoutPicksRestoresTheCopiesOfTheLastOpening)
{
    // Never opened since start: the rows still hold the built-in number tiles.
    replacePicture(5, solid(38, 38, qRgb(255, 0, 0)));
    replacePicture(0, solid(20, 20, qRgb(0, 0, 255)));
    Form1->Button4Click(button("Button4"));
    for (int i = 0; i < kPictureCount; ++i)
        EXPECT_TRUE(samePixels(picture(i), original[i])) << "index " << i;

    const QImage opened = solid(50, 50, qRgb(10, 20, 30));
    replacePicture(5, opened);
    Form1->btnViewClick(button("btnView"));
    replacePicture(5, solid(38, 38, qRgb(255, 0, 0)));
    Form1->Button4Click(button("Button4"));
    EXPECT_TRUE(samePixels(picture(5), opened));
}

TEST_F(PictureViewTest, NewBlankBallShowsInOpenSlotsFromTheNextResetOn)
{
    const QImage slotBefore = ballImage("Img4")->picture();
    const QImage green = solid(38, 38, qRgb(0, 200, 0));
    Form1->btnViewClick(button("btnView"));
    pick(0, bmp(QStringLiteral("blank.bmp"), green));
    EXPECT_EQ(prompt.fileDialogTitles.value(0), kTitleHead + QStringLiteral("0") + kTitleTail);

    ASSERT_TRUE(named<QComboBox>("ComboBox1")->currentText().isEmpty());
    Form1->Button4Click(button("Button4"));
    EXPECT_TRUE(samePixels(picture(0), green));
    // An empty history leaves the slots as they were.
    for (widgets::BallImage *slot : slotImages())
        EXPECT_EQ(slot->picture(), slotBefore);

    Form1->Button2Click(button("Button2"));
    for (widgets::BallImage *slot : slotImages())
        EXPECT_TRUE(samePixels(slot->picture(), green));
}

TEST_F(PictureViewTest, ApplyingShowsTheDrawsNumbersEvenWhereANumberWasFixedSince)
{
    // Draw 2 of the history is on show; then 12 is fixed at slot 2.
    drawToTheEnd();
    named<QComboBox>("ComboBox1")->setCurrentIndex(1);
    Form1->ComboBox1Change(named<QComboBox>("ComboBox1"));
    std::array<int, 6> drawn{};
    for (int p = 0; p < 6; ++p) {
        drawn[p] = table().result(p, 1);
        ASSERT_NE(drawn[p], 12) << "seed 1 draws 12 at slot " << p + 1;
    }
    ASSERT_TRUE(fixByRules(2, 12));

    Form1->btnViewClick(button("btnView"));
    const QImage nine = solid(38, 38, qRgb(255, 255, 0));
    const QImage twelve = solid(38, 38, qRgb(255, 0, 255));
    const QImage thirty = solid(38, 38, qRgb(0, 255, 255));
    pick(drawn[1], bmp(QStringLiteral("9.bmp"), nine));
    pick(12, bmp(QStringLiteral("12.bmp"), twelve));
    pick(drawn[4], bmp(QStringLiteral("30.bmp"), thirty));
    Form1->Button4Click(button("Button4"));

    EXPECT_TRUE(samePixels(ballImage("Img1")->picture(), original[drawn[0]]));
    EXPECT_TRUE(samePixels(ballImage("Img2")->picture(), nine));
    EXPECT_TRUE(samePixels(ballImage("Img3")->picture(), original[drawn[2]]));
    EXPECT_TRUE(samePixels(ballImage("Img5")->picture(), thirty));
    EXPECT_TRUE(samePixels(ballImage("Img6")->picture(), original[drawn[5]]));
}

TEST_F(PictureViewTest, RefusedFilesLeaveTheEntryTheRowAndTheFlagAsTheyWere)
{
    Form1->btnViewClick(button("btnView"));
    const QImage kept = solid(38, 38, qRgb(200, 0, 0));
    pick(4, bmp(QStringLiteral("kept.bmp"), kept));
    ASSERT_TRUE(isReplaced(4));

    // The start of a JPEG file, written by hand: the JPEG plugin's thread-local
    // data trips the leak checker's thread scan at exit.
    const QString jpeg = dir.filePath(QStringLiteral("photo.jpg"));
    {
        QFile photo(jpeg);
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write(QByteArray::fromHex("ffd8ffe000104a46494600010101004800480000ffdb0043000806060706"));
    }
    const QString truncated = dir.filePath(QStringLiteral("short.bmp"));
    {
        QFile whole(bmp(QStringLiteral("whole.bmp"), solid(40, 40, qRgb(9, 9, 9))));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile part(truncated);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(whole.read(whole.size() / 2));
    }
    const QString missing = dir.filePath(QStringLiteral("none.bmp"));

    const struct {
        QString file;
        QString text;
    } cases[] = {
        {bmp(QStringLiteral("narrow.bmp"), solid(37, 100, qRgb(0, 0, 0))),
         QStringLiteral("イメージサイズが正しくありません")},
        {bmp(QStringLiteral("low.bmp"), solid(100, 37, qRgb(0, 0, 0))),
         QStringLiteral("イメージサイズが正しくありません")},
        {jpeg, QStringLiteral("ビットマップイメージが不正です")},
        {truncated, QStringLiteral("ストリームからの読み込みエラー")},
        {missing, QStringLiteral("ファイル ") + missing + QStringLiteral(" は開けません")},
    };
    for (const auto &c : cases) {
        prompt.clear();
        pick(4, c.file);
        EXPECT_EQ(prompt.errorReports, QStringList{c.text}) << c.file.toStdString();
        EXPECT_TRUE(samePixels(shownNew(4), kept)) << c.file.toStdString();
        EXPECT_TRUE(isReplaced(4));
    }

    // The same failure for an index without a pick leaves its flag clear.
    prompt.clear();
    pick(5, cases[0].file);
    EXPECT_EQ(prompt.errorReports.size(), 1);
    EXPECT_FALSE(isReplaced(5));
    EXPECT_TRUE(shownNew(5).isNull());

    // What is applied is the pick the refused files left in place.
    Form1->Button4Click(button("Button4"));
    EXPECT_TRUE(samePixels(picture(4), kept));
    EXPECT_TRUE(samePixels(picture(5), original[5]));
}

// Where Tab lands, the user sees it: with the view closed Tab and Shift+Tab go
// round the two buttons in sight; with it open they reach its buttons, its
// tabs and its page's picture too.
TEST_F(PictureViewTest, TabGoesRoundTheControlsInSightOnly)
{
    QApplication::setActiveWindow(Form1);
    button("Button2")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button("Button2"));
    auto *pages = named<QTabWidget>("PageControl1");

    const auto walk = [&](Qt::Key key, const std::vector<QWidget *> &order) {
        for (QWidget *expected : order) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget *focus = QApplication::focusWidget();
            ASSERT_TRUE(focus == expected || expected->isAncestorOf(focus))
                << "expected " << expected->objectName().toStdString() << ", got "
                << (focus ? focus->objectName().toStdString() : "none");
            ASSERT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
            const QRect inWindow(focus->mapTo(Form1, QPoint(0, 0)), focus->size());
            EXPECT_TRUE(Form1->rect().contains(inWindow)) << focus->objectName().toStdString();
        }
    };
    const std::vector<QWidget *> compact{button("Button6"), button("Button2"), button("Button6"),
                                         button("Button2")};
    // The focus wears its ring from the start, before any key moved it: the
    // button's left edge blue like the highlight rather than grey.
    const auto ringed = [](QWidget *control) {
        const QImage window = Form1->grab().toImage();
        const QColor edge =
            window.pixelColor(control->mapTo(Form1, QPoint(0, control->height() / 2)) * kScaleFactor);
        return edge.blue() - edge.red() > 60;
    };
    keepGrab(Form1->grab().toImage(), QStringLiteral("focus-at-start-x%1.png").arg(kScaleFactor));
    EXPECT_TRUE(ringed(button("Button2")));
    EXPECT_FALSE(ringed(button("Button6")));
    walk(Qt::Key_Tab, compact);
    walk(Qt::Key_Backtab, compact);
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);

    Form1->btnViewClick(button("btnView"));
    ASSERT_EQ(Form1->height(), TForm1::kViewHeight);
    QWidget *firstPicture = named<QWidget>("ImgSetOld1");
    const std::vector<QWidget *> open{button("Button3"), button("Button4"), button("Button5"), pages,
                                      firstPicture,      button("Button6"), button("Button2")};
    walk(Qt::Key_Tab, {open[0]});
    keepGrab(Form1->grab().toImage(), QStringLiteral("focus-on-view-button-x%1.png").arg(kScaleFactor));
    EXPECT_TRUE(ringed(button("Button3")));
    walk(Qt::Key_Tab, {open.begin() + 1, open.end()});
    walk(Qt::Key_Backtab, {button("Button6"), firstPicture, pages, button("Button5"), button("Button4"),
                           button("Button3"), button("Button2")});

    // Space on "変更する" applies, closes the view and brings the keyboard
    // back in sight; Tab then keeps to the compact window again.
    replacePicture(6, solid(38, 38, qRgb(255, 0, 0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Button3
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Button4
    ASSERT_EQ(QApplication::focusWidget(), button("Button4"));
    QTest::keyClick(button("Button4"), Qt::Key_Space);
    EXPECT_TRUE(samePixels(picture(6), original[6]));
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_EQ(QApplication::focusWidget(), button("Button2"));
    walk(Qt::Key_Tab, compact);

    // Space on "キャンセル" closes the view.
    Form1->btnViewClick(button("btnView"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("Button3"));
    QTest::keyClick(button("Button3"), Qt::Key_Space);
    EXPECT_FALSE(settingsViewInSight());
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    walk(Qt::Key_Backtab, compact);
}

} // namespace
