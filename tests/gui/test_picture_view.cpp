// The picture settings view: opening, closing, picking single replacements
// from bitmap files and applying them.
#include "FormsFixture.h"
#include "PictureTesting.h"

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

// Drives the view through its handlers and buttons, with file dialogs answered from a queue in
// `prompt`, and compares the picture set with a copy taken at the start.
class PictureViewTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        showMain();
        // Taken before any test changes the set, so it holds the built-in pictures.
        original = *parts(Form1).Pictures;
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
        // Stores the index for the menu item, which itself does not know which picture was
        // clicked.
        Form1->ImgSetOld1ContextPopup(parts(Form1).ImgSetOld[index]);
        // Queued before the trigger, since the dialog asks for its answer while trigger() is still
        // running.
        prompt.fileAnswers << answer;
        parts(Form1).N1->trigger();
    }

    // A null image as long as the replacement row shows nothing for this index.
    const QImage &shownNew(int index) const { return parts(Form1).ImgSetNew[index]->picture(); }

    QTemporaryDir dir;
    std::array<QImage, kPictureCount> original;
};

// Opening copies the set into the row of current pictures and clears the picks; closing only hides
// the view, so picks and page stay until the next opening.
TEST_F(PictureViewTest, OpeningFillsTheRowsAndClosingLeavesThemAsTheyAre)
{
    // Changed straight in the set, so the row can show red only if it is filled at the opening and
    // not earlier.
    const QImage red = solid(38, 38, qRgb(255, 0, 0));
    (*parts(Form1).Pictures)[5] = red;
    // Leftovers from before: a flag, a remembered index and a page. Opening must clear the flag
    // and go to the first page, but keep the remembered index.
    parts(Form1).ReplacedFlags[3] = 1;
    parts(Form1).ReplaceIndex = 9;
    parts(Form1).PageControl1->setCurrentIndex(3);
    const QImage slotBefore = parts(Form1).Img1->picture();

    Form1->btnViewClick(parts(Form1).btnView);

    EXPECT_TRUE(parts(Form1).ViewOpen);
    EXPECT_EQ(Form1->height(), TForm1::kViewHeight);
    EXPECT_FALSE(parts(Form1).btnView->isEnabled());
    EXPECT_EQ(parts(Form1).StatusBar1->y(), 360);
    EXPECT_EQ(parts(Form1).PageControl1->currentWidget(), parts(Form1).TabSheets[0]);
    for (int i = 0; i < kPictureCount; ++i) {
        EXPECT_TRUE(samePixels(parts(Form1).ImgSetOld[i]->picture(), Form1->picture(i))) << "index " << i;
        EXPECT_TRUE(shownNew(i).isNull()) << "index " << i;
        EXPECT_EQ(parts(Form1).ReplacedFlags[i], 0) << "index " << i;
    }
    // The loop compares the row only with the set; this check makes sure that the set still held
    // red when it was copied.
    EXPECT_TRUE(samePixels(parts(Form1).ImgSetOld[5]->picture(), red));
    EXPECT_EQ(parts(Form1).ReplaceIndex, 9);
    // Opening alone does not redraw the slots, although a picture in the set has changed.
    EXPECT_EQ(parts(Form1).Img1->picture(), slotBefore);

    // Gives the closing something to lose: a pick at index 4 and a page other than the first.
    pick(4, bmp(QStringLiteral("pick.bmp"), solid(38, 38, qRgb(0, 0, 255))));
    parts(Form1).PageControl1->setCurrentIndex(2);

    // Esc presses the cancel button from anywhere in the window.
    parts(Form1).FirstActivation = false;
    QApplication::setActiveWindow(Form1);
    parts(Form1).Button2->setFocus();
    QTest::keyClick(parts(Form1).Button2, Qt::Key_Escape);

    EXPECT_FALSE(parts(Form1).ViewOpen);
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_TRUE(parts(Form1).btnView->isEnabled());
    EXPECT_EQ(parts(Form1).StatusBar1->y(), 168);
    // Closing with Esc does not turn back to the first page, unlike the end of a set's
    // presentation; opening does that.
    EXPECT_EQ(parts(Form1).PageControl1->currentIndex(), 2);
    EXPECT_EQ(parts(Form1).ReplacedFlags[4], 1);
    EXPECT_TRUE(samePixels(shownNew(4), solid(38, 38, qRgb(0, 0, 255))));
    // Not applied: the picture set is as it was.
    EXPECT_TRUE(samePixels(Form1->picture(4), original[4]));
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

// The menu handler takes its index from the widget clicked, and must ignore any widget outside the
// row of current pictures.
TEST_F(PictureViewTest, ContextMenuRemembersTheIndexOfTheCurrentPictureOnly)
{
    Form1->btnViewClick(parts(Form1).btnView);
    Form1->ImgSetOld1ContextPopup(parts(Form1).ImgSetOld[43]);
    EXPECT_EQ(parts(Form1).ReplaceIndex, 43);
    // A replacement picture, a ball slot and no widget at all: none of them may change the
    // remembered 43.
    Form1->ImgSetOld1ContextPopup(parts(Form1).ImgSetNew[12]);
    Form1->ImgSetOld1ContextPopup(parts(Form1).Img3);
    Form1->ImgSetOld1ContextPopup(nullptr);
    EXPECT_EQ(parts(Form1).ReplaceIndex, 43);

    // A real right-click on the blank ball's image: the menu opens at the
    // mouse, and its one item asks for a file for index 0.
    parts(Form1).PageControl1->setCurrentWidget(parts(Form1).TabSheets[4]);
    bool menuSeen = false;
    // The menu runs its own event loop inside the sendEvent call below, so only a timer can reach
    // it while it is open. The timer has to be started first.
    QTimer::singleShot(20, Form1, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A failure here leaves only the lambda; menuSeen then stays false and the check after the
        // event reports it too.
        ASSERT_EQ(menu, parts(Form1).pmn1);
        menuSeen = true;
        // Return triggers the active item, and a menu opened by the mouse need not have one yet.
        menu->setActiveAction(parts(Form1).N1);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // A null string stands for cancel, so the dialog opens and gets its title, but no file is
    // read.
    prompt.fileAnswers << QString();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            parts(Form1).ImgSetOld[0]->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(parts(Form1).ImgSetOld[0], &event);

    EXPECT_TRUE(menuSeen);
    // It was 43 before, so the 0 can only come from this right-click.
    EXPECT_EQ(parts(Form1).ReplaceIndex, 0);
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{kTitleHead + QStringLiteral("0") + kTitleTail});
}

// Follows index 7 through a cancel, two picks and another cancel up to applying: the last file
// picked counts, and the set changes only when Button4 is clicked.
TEST_F(PictureViewTest, PickingTwiceKeepsTheSecondAndApplyingTakesIt)
{
    Form1->btnViewClick(parts(Form1).btnView);

    pick(7, QString()); // cancelled: nothing at all happens
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{kTitleHead + QStringLiteral("7") + kTitleTail});
    EXPECT_TRUE(shownNew(7).isNull());
    EXPECT_EQ(parts(Form1).ReplacedFlags[7], 0);
    // The image list behind the replacement row is untouched too, not just the row itself.
    EXPECT_TRUE(samePixels(parts(Form1).ImageList1.drawOnWhite(7), original[7]));

    const QString first = bmp(QStringLiteral("first.bmp"), solid(38, 38, qRgb(255, 0, 0)));
    pick(7, first);
    EXPECT_TRUE(samePixels(shownNew(7), solid(38, 38, qRgb(255, 0, 0))));
    EXPECT_EQ(parts(Form1).ReplacedFlags[7], 1);

    // Larger than a tile: the replacement row shows the 38 x 38 entry.
    const QImage big = pattern(100, 100);
    const QString second = bmp(QStringLiteral("second.bmp"), big);
    pick(7, second);
    // Of the 100 x 100 pattern only the top-left 38 x 38 is kept, cropped and not scaled down.
    EXPECT_TRUE(samePixels(shownNew(7), big.copy(0, 0, 38, 38)));
    EXPECT_EQ(parts(Form1).ReplacedFlags[7], 1);
    EXPECT_EQ(parts(Form1).OpenDialog1.fileName, second);

    // A cancel keeps the file name for the next opening of the dialog.
    pick(7, QString());
    EXPECT_EQ(parts(Form1).OpenDialog1.fileName, second);
    // Two picks have been made, yet the set still has its old picture: until applied, picks live
    // only in the row and the image list.
    EXPECT_TRUE(samePixels(Form1->picture(7), original[7])) << "not yet applied";

    parts(Form1).Button4->click();

    EXPECT_TRUE(samePixels(Form1->picture(7), big.copy(0, 0, 38, 38)));
    // Applying writes the whole set back, so the other pictures must come out unchanged.
    for (int i = 0; i < kPictureCount; ++i) {
        if (i == 7)
            continue;
        EXPECT_TRUE(samePixels(Form1->picture(i), original[i])) << "index " << i;
    }
    EXPECT_FALSE(parts(Form1).ViewOpen);
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_EQ(parts(Form1).ReplacedFlags[7], 1) << "applying leaves the flags";
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

// A cancelled pick must not come back: not in the row at the next opening, and not in the set when
// that opening is applied.
TEST_F(PictureViewTest, CancelAppliesNothingAndTheNextOpeningStartsAfresh)
{
    Form1->btnViewClick(parts(Form1).btnView);
    pick(12, bmp(QStringLiteral("p.bmp"), solid(38, 38, qRgb(0, 128, 0))));
    // The cancel button closes the view and leaves the pick in place; it is the next opening that
    // clears it.
    parts(Form1).Button3->click();
    EXPECT_TRUE(samePixels(Form1->picture(12), original[12]));

    Form1->btnViewClick(parts(Form1).btnView);
    EXPECT_TRUE(shownNew(12).isNull());
    EXPECT_EQ(parts(Form1).ReplacedFlags[12], 0);
    // Applied with all flags clear, so every index takes the copy made at the second opening.
    parts(Form1).Button4->click();
    EXPECT_TRUE(samePixels(Form1->picture(12), original[12]));
}

// Where nothing was picked, applying writes the row of current pictures back into the set, undoing
// whatever happened to the set since the row was filled.
TEST_F(PictureViewTest, ApplyingWithoutPicksRestoresTheCopiesOfTheLastOpening)
{
    // Never opened since start: the rows still hold the built-in number tiles.
    (*parts(Form1).Pictures)[5] = solid(38, 38, qRgb(255, 0, 0));
    (*parts(Form1).Pictures)[0] = solid(20, 20, qRgb(0, 0, 255));
    // Called with the view never opened: the red and blue pictures just put into the set give way
    // to the ones the row has held since the start.
    Form1->Button4Click(parts(Form1).Button4);
    for (int i = 0; i < kPictureCount; ++i)
        EXPECT_TRUE(samePixels(Form1->picture(i), original[i])) << "index " << i;

    // Larger than a tile, to see that a picture without a pick returns from its own copy.
    const QImage opened = solid(50, 50, qRgb(10, 20, 30));
    (*parts(Form1).Pictures)[5] = opened;
    // The row takes its copy here; the red picture put into the set afterwards is overwritten when
    // applying.
    Form1->btnViewClick(parts(Form1).btnView);
    (*parts(Form1).Pictures)[5] = solid(38, 38, qRgb(255, 0, 0));
    Form1->Button4Click(parts(Form1).Button4);
    EXPECT_TRUE(samePixels(Form1->picture(5), opened));
}

// A new picture for index 0 reaches the slots only through a reset while the history is empty.
TEST_F(PictureViewTest, NewBlankBallShowsInOpenSlotsFromTheNextResetOn)
{
    const QImage slotBefore = parts(Form1).Img4->picture();
    const QImage green = solid(38, 38, qRgb(0, 200, 0));
    Form1->btnViewClick(parts(Form1).btnView);
    pick(0, bmp(QStringLiteral("blank.bmp"), green));
    // value(0) gives an empty string if no dialog was opened, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(prompt.fileDialogTitles.value(0), kTitleHead + QStringLiteral("0") + kTitleTail);

    // The case depends on an empty history: with a draw selected, applying would redraw the slots.
    ASSERT_TRUE(parts(Form1).ComboBox1->currentText().isEmpty());
    Form1->Button4Click(parts(Form1).Button4);
    EXPECT_TRUE(samePixels(Form1->picture(0), green));
    // An empty history leaves the slots as they were.
    for (platform::BallImage *slot : parts(Form1).SlotImages)
        EXPECT_EQ(slot->picture(), slotBefore);

    // After a reset the slots show index 0, now the green picture.
    Form1->Button2Click(parts(Form1).Button2);
    for (platform::BallImage *slot : parts(Form1).SlotImages)
        EXPECT_TRUE(samePixels(slot->picture(), green));
}

// Applying redraws the slots from the selected draw alone. Loading a whole set differs: there a
// fixed number takes the place of the drawn one.
TEST_F(PictureViewTest, ApplyingShowsTheDrawsNumbersEvenWhereANumberWasFixedSince)
{
    // Draw 2 of the history shows 3 9 15 22 30 41; then 12 is fixed at slot 2.
    const std::array<int, 6> drawn{3, 9, 15, 22, 30, 41};
    // Draws are counted from 0 in the table, so draw 2 is column 1 and combo box index 1.
    for (int p = 0; p < 6; ++p)
        parts(Form1).Table.result(p, 1) = static_cast<std::int8_t>(drawn[p]);
    parts(Form1).ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2")});
    parts(Form1).ComboBox1->setCurrentIndex(1);
    // Slot 2 now has two candidates, the drawn 9 and the fixed 12. Both get a picture of their own
    // below, so the colour shows which one was used.
    parts(Form1).Table.FixedFlags[1] = 1;
    parts(Form1).Table.FixedNumbers[1] = 12;

    Form1->btnViewClick(parts(Form1).btnView);
    const QImage nine = solid(38, 38, qRgb(255, 255, 0));
    const QImage twelve = solid(38, 38, qRgb(255, 0, 255));
    const QImage thirty = solid(38, 38, qRgb(0, 255, 255));
    pick(9, bmp(QStringLiteral("9.bmp"), nine));
    pick(12, bmp(QStringLiteral("12.bmp"), twelve));
    pick(30, bmp(QStringLiteral("30.bmp"), thirty));
    Form1->Button4Click(parts(Form1).Button4);

    EXPECT_TRUE(samePixels(parts(Form1).Img1->picture(), original[3]));
    // Yellow, the picture of the drawn 9, and not the magenta one of the fixed 12.
    EXPECT_TRUE(samePixels(parts(Form1).Img2->picture(), nine));
    EXPECT_TRUE(samePixels(parts(Form1).Img3->picture(), original[15]));
    EXPECT_TRUE(samePixels(parts(Form1).Img5->picture(), thirty));
    EXPECT_TRUE(samePixels(parts(Form1).Img6->picture(), original[41]));
}

// A pick checks the file before it changes anything, so after a refusal an earlier pick for the
// same index is still complete.
TEST_F(PictureViewTest, RefusedFilesLeaveTheEntryTheRowAndTheFlagAsTheyWere)
{
    Form1->btnViewClick(parts(Form1).btnView);
    // An accepted pick comes first, so that a refusal which cleared or overwrote it would be
    // noticed.
    const QImage kept = solid(38, 38, qRgb(200, 0, 0));
    pick(4, bmp(QStringLiteral("kept.bmp"), kept));
    ASSERT_EQ(parts(Form1).ReplacedFlags[4], 1);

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
        // 40 x 40 is large enough to pass the size check, so the missing half of the data is the
        // only reason to refuse it.
        QFile whole(bmp(QStringLiteral("whole.bmp"), solid(40, 40, qRgb(9, 9, 9))));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile part(truncated);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(whole.read(whole.size() / 2));
    }
    const QString missing = dir.filePath(QStringLiteral("none.bmp"));

    // 37 is one short of the tile size, once in width and once in height, with the other side
    // ample: each side must reach 38 by itself. Loading a whole set is more lenient and accepts a
    // 20 x 20 picture.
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
        // The row and the image list are checked apart, since both hold the pick and a half-done
        // change could leave them different.
        EXPECT_TRUE(samePixels(parts(Form1).ImageList1.drawOnWhite(4), kept)) << c.file.toStdString();
        EXPECT_EQ(parts(Form1).ReplacedFlags[4], 1);
    }

    // The same failure for an index without a pick leaves its flag clear.
    prompt.clear();
    // The too narrow bitmap again, now for an index that never had a pick: no flag and no picture
    // may appear.
    pick(5, cases[0].file);
    EXPECT_EQ(prompt.errorReports.size(), 1);
    EXPECT_EQ(parts(Form1).ReplacedFlags[5], 0);
    EXPECT_TRUE(shownNew(5).isNull());
}

// The view's controls stay in the Tab order while the window is compact, and the keyboard works
// them without opening the view.
TEST_F(PictureViewTest, TabReachesTheViewButtonsWhileCompactAndSpacePressesThem)
{
    parts(Form1).FirstActivation = false;
    QApplication::setActiveWindow(Form1);
    parts(Form1).Button2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), parts(Form1).Button2);

    // Begins after Button2 and ends on it, so the loop walks once round the whole Tab chain.
    const std::vector<QWidget *> order{parts(Form1).Button3,      parts(Form1).Button4, parts(Form1).Button5,
                                       parts(Form1).PageControl1, parts(Form1).Button6, parts(Form1).Button2};
    for (QWidget *expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // A tab widget hands the focus to its tab bar, so a focused child of the expected widget
        // counts as well.
        ASSERT_TRUE(focus == expected || expected->isAncestorOf(focus))
            << "expected " << expected->objectName().toStdString() << ", got "
            << (focus ? focus->objectName().toStdString() : "none");
        // Checked at every step: focus on a control out of sight must not make the window grow.
        EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    }

    // Space on "変更する" applies unseen, then closes the view.
    (*parts(Form1).Pictures)[6] = solid(38, 38, qRgb(255, 0, 0));
    // The walk above ended on Button2, so two Tabs lead to Button4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Button3
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Button4
    ASSERT_EQ(QApplication::focusWidget(), parts(Form1).Button4);
    QTest::keyClick(parts(Form1).Button4, Qt::Key_Space);
    // The view was never opened, so the row still holds the start pictures, and applying puts the
    // original back over the red one.
    EXPECT_TRUE(samePixels(Form1->picture(6), original[6]));

    // Space on "キャンセル" closes a view opened by its own command.
    Form1->btnViewClick(parts(Form1).btnView);
    ASSERT_EQ(Form1->height(), TForm1::kViewHeight);
    // The focus has stayed on Button4 since the Space, so one step back reaches Button3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), parts(Form1).Button3);
    QTest::keyClick(parts(Form1).Button3, Qt::Key_Space);
    EXPECT_FALSE(parts(Form1).ViewOpen);
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
}

} // namespace
