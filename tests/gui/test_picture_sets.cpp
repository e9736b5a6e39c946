// Whole picture sets from the picture folder: loading, the page-by-page
// presentation, the slot refresh, and loads that fail part-way and change
// nothing.
#include "CopyOfThisProgram.h"
#include "EventWait.h"
#include "FormsFixture.h"
#include "NoticesShown.h"
#include "PictureTesting.h"
#include "SettingsView.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iterator>
#include <vector>

namespace {

using NameOf = std::function<QString(int)>;

// Two digits, padded with a zero: index 7 gives "07.bmp", index 43 gives "43.bmp".
QString numberName(int i)
{
    return QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
}

// No padding here: index 7 gives "x7.bmp". The two naming schemes never meet, so both sets can lie
// in one folder.
QString sampleName(int i)
{
    return QStringLiteral("x%1.bmp").arg(i);
}

// One colour per index and set, so every picture can be told apart.
QImage numberPicture(int i)
{
    // The index goes into red: 43 * 5 = 215 still fits a colour channel, so no two indices share a
    // colour.
    return solid(38, 38, qRgb(i * 5, 90, 200));
}

// Here the index goes into green, and blue is 40 instead of 200, so no sample picture equals any
// number picture.
QImage samplePicture(int i)
{
    return solid(38, 38, qRgb(200, i * 5, 40));
}

// The page control's page as it turned, what the window showed then, and
// whether the presentation was still going on.
struct PageShown {
    int index;
    bool viewOpen;
    int height;
    bool presenting;
};

// The folder the program looks in first: picture/ beside the executable.
QString besideFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/picture");
}

class PictureSetsTest : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A per-user folder of this test's own, empty until the test fills it.
        savedXdgDataHome = qgetenv("XDG_DATA_HOME");
        savedHome = qgetenv("HOME");
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("user-data")).toLocal8Bit());
        // Only a copy started from a folder of a test's own has pictures
        // beside it; the test programs' folder must have none, or every set
        // would come from there.
        if (caseOfThisCopy() < 0) {
            ASSERT_FALSE(QFileInfo::exists(besideFolder())) << besideFolder().toStdString();
        }
        // Greeted already: a greeting that this platform may start at any
        // moment would add its own words to what a load is heard to say.
        showMainGreeted();
        for (int i = 0; i < kPictureCount; ++i)
            original[i] = picture(i);
        QObject::connect(named<QTabWidget>("PageControl1"), &QTabWidget::currentChanged, Form1,
                         [this](int index) {
                             pages.push_back({index, settingsViewInSight(), Form1->height(),
                                              state().activity() == Activity::Presentation});
                             if (onPage)
                                 onPage(index);
                         });
    }

    void TearDown() override
    {
        // What a test's own lambda captured is gone by now.
        onPage = nullptr;
        restore("XDG_DATA_HOME", savedXdgDataHome);
        restore("HOME", savedHome);
        FormsFixture::TearDown();
    }
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    const QImage &picture(int index) { return forms_->pictures().picture(index); }
    bool isReplaced(int index) { return forms_->pictures().ReplacedFlags.at(index) != 0; }
    // A set's presentation started by the user, to its end.
    void loadAndWait(const std::function<void()> &load)
    {
        load();
        waitUntilIdle();
    }
    // The label that loads the sample set, built with the view's rows when
    // the view first opens; the view is closed again.
    static widgets::Label *sampleLabel()
    {
        if (!Form1->findChild<widgets::Label *>(QStringLiteral("Label48"))) {
            Form1->btnViewClick(button("btnView"));
            Form1->Button3Click(button("Button3"));
        }
        return textLabel("Label48");
    }
    void restorePictures(const std::array<QImage, kPictureCount> &pictures)
    {
        *forms_->pictures().Pictures = pictures;
    }
    static QString userPictureFolder()
    {
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/zawamori/picture");
    }

    // Writes the files of indices first..last into the user's picture folder.
    void writeSet(const NameOf &name, const std::function<QImage(int)> &image, int first = 0, int last = 43)
    {
        writeSetIn(userPictureFolder(), name, image, first, last);
    }
    static void writeSetIn(const QString &folder, const NameOf &name, const std::function<QImage(int)> &image,
                           int first = 0, int last = 43)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = first; i <= last; ++i)
            ASSERT_TRUE(image(i).save(folder + QLatin1Char('/') + name(i), "BMP"));
    }

    // Only the order of the pages, in a form that EXPECT_EQ can compare with a plain list.
    std::vector<int> pageIndices() const
    {
        std::vector<int> indices;
        for (const PageShown &page : pages)
            indices.push_back(page.index);
        return indices;
    }

    // Deleted with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    std::array<QImage, kPictureCount> original;
    // Grows with every page change, those a test makes itself included; tests clear it just before
    // the action they look at.
    std::vector<PageShown> pages;
    // Empty unless a test sets it; called within the page change, after the page has been
    // recorded.
    std::function<void(int)> onPage;
    QByteArray savedXdgDataHome;
    QByteArray savedHome;
};

TEST_F(PictureSetsTest, NumberSetReplacesEveryPictureAndIsShownPageByPage)
{
    writeSet(numberName, numberPicture);
    // A pick left over in the view, which a set clears.
    Form1->btnViewClick(button("btnView"));
    const QString pick = dir.filePath(QStringLiteral("pick.bmp"));
    ASSERT_TRUE(solid(38, 38, qRgb(0, 255, 0)).save(pick, "BMP"));
    prompt.fileAnswers << pick;
    Form1->ImgSetOld1ContextPopup(currentPictureImage(3));
    Form1->N1Click(named<QAction>("N1"));
    ASSERT_TRUE(isReplaced(3));
    Form1->Button3Click(button("Button3"));
    prompt.clear();
    named<QTabWidget>("PageControl1")->setCurrentIndex(2);
    pages.clear();
    std::array<QImage, 44> paletteBefore;
    for (int n = 1; n <= 43; ++n)
        paletteBefore[n] = Form3->imgPic[n]->picture();

    NoticesShown notices;
    QElapsedTimer elapsed;
    elapsed.start();
    button("Button5")->click();
    // The click starts the presentation and returns; the pages turn on their own.
    EXPECT_EQ(state().activity(), Activity::Presentation);
    waitUntilIdle();
    const qint64 took = elapsed.elapsed();

    ASSERT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
    for (int i = 0; i < kPictureCount; ++i)
        EXPECT_TRUE(samePixels(picture(i), numberPicture(i))) << "index " << i;

    // Opening shows the first page; then the four others in turn, with the
    // view open; closing it goes back to the first page, after the end.
    EXPECT_EQ(pageIndices(), (std::vector<int>{0, 1, 2, 3, 4, 0}));
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].viewOpen) << "page " << pages[i].index;
        EXPECT_EQ(pages[i].height, TForm1::kViewHeight) << "page " << pages[i].index;
        EXPECT_TRUE(pages[i].presenting) << "page " << pages[i].index;
    }
    ASSERT_FALSE(pages.empty());
    EXPECT_FALSE(pages.back().presenting);
    EXPECT_GE(took, 5 * runtime::scaledMs(1000));
    // Heard too, since the pages turn without a word.
    EXPECT_EQ(notices.said, std::vector<QString>{QStringLiteral("がぞうを よみこみました。みせています")});

    EXPECT_FALSE(settingsViewInSight());
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
    EXPECT_TRUE(button("btnView")->isEnabled());
    EXPECT_EQ(named<QStatusBar>("StatusBar1")->y(), 168);
    EXPECT_EQ(named<QTabWidget>("PageControl1")->currentIndex(), 0);
    for (int i = 0; i < kPictureCount; ++i) {
        EXPECT_TRUE(samePixels(currentPictureImage(i)->picture(), numberPicture(i))) << "index " << i;
        EXPECT_TRUE(replacementImage(i)->picture().isNull()) << "index " << i;
        EXPECT_FALSE(isReplaced(i)) << "index " << i;
    }
    // After a reset the history is empty: every open slot shows the new blank ball.
    for (widgets::BallImage *slot : slotImages())
        EXPECT_TRUE(samePixels(slot->picture(), numberPicture(0)));
    // The palette copies the pictures only when it is shown.
    for (int n = 1; n <= 43; ++n)
        EXPECT_EQ(Form3->imgPic[n]->picture(), paletteBefore[n]) << "ball " << n;
}

// Each scaled second the next page, with the view in sight all along; the
// slots come back only once the last page has had its second.
TEST_F(PictureSetsTest, ThePagesTurnASecondApartUntilTheSlotsComeBack)
{
    writeSet(numberName, numberPicture);
    auto *pageControl = named<QTabWidget>("PageControl1");
    const QImage slotBefore = ballImage("Img1")->picture();
    QElapsedTimer elapsed;
    std::vector<qint64> turnedAt;
    onPage = [&](int) { turnedAt.push_back(elapsed.elapsed()); };

    elapsed.start();
    Form1->Button5Click(button("Button5"));

    ASSERT_EQ(state().activity(), Activity::Presentation);
    EXPECT_EQ(pageControl->currentIndex(), 0);
    EXPECT_TRUE(settingsViewInSight());
    // The slots keep the old pictures until the presentation ends.
    EXPECT_EQ(ballImage("Img1")->picture(), slotBefore);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pageControl->currentIndex() == page; }, 20000));
        EXPECT_EQ(state().activity(), Activity::Presentation);
        EXPECT_TRUE(settingsViewInSight());
        EXPECT_EQ(ballImage("Img1")->picture(), slotBefore);
        EXPECT_GE(turnedAt.back(), page * runtime::scaledMs(1000));
    }
    waitUntilIdle();
    EXPECT_GE(elapsed.elapsed(), 5 * runtime::scaledMs(1000));
    EXPECT_EQ(pageControl->currentIndex(), 0);
    EXPECT_FALSE(settingsViewInSight());
    EXPECT_TRUE(samePixels(ballImage("Img1")->picture(), numberPicture(0)));
}

// The pages would turn under the flicker: the draw button, pressed by the
// pointer, the keyboard or the program, starts nothing until the set has
// been shown, and then a draw runs as ever.
TEST_F(PictureSetsTest, TheDrawButtonDoesNothingWhileASetIsPresented)
{
    writeSet(numberName, numberPicture);
    QPushButton *const draw = button("Button6");
    const QString caption = draw->text();
    int drawsStarted = 0;
    std::vector<Activity> afterPresses;
    QObject context;
    QObject::connect(&state(), &DrawState::drawStarting, &context, [&drawsStarted] { ++drawsStarted; });
    // On the third page; the next one waits until this returns.
    onPage = [&](int page) {
        if (page != 2 || state().activity() != Activity::Presentation)
            return;
        QTest::mouseClick(draw, Qt::LeftButton);
        draw->setFocus();
        QTest::keyClick(draw, Qt::Key_Space);
        Form1->Button1Click(button("Button1"));
        afterPresses.push_back(state().activity());
    };

    Form1->Button5Click(button("Button5"));
    waitUntilIdle();

    EXPECT_EQ(afterPresses, std::vector<Activity>{Activity::Presentation});
    EXPECT_EQ(drawsStarted, 0);
    EXPECT_EQ(pageIndices(), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(draw->text(), caption);
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 0);
    for (widgets::BallImage *slot : slotImages())
        EXPECT_TRUE(samePixels(slot->picture(), numberPicture(0)));

    onPage = nullptr;
    QTest::mouseClick(draw, Qt::LeftButton);
    EXPECT_TRUE(state().isDrawing());
    waitUntilIdle();
    EXPECT_EQ(drawsStarted, 1);
    EXPECT_EQ(named<QComboBox>("ComboBox1")->count(), 50);
    EXPECT_EQ(draw->text(), caption);
    // The draw shows its numbers in the set's pictures.
    for (int p = 0; p < 6; ++p)
        EXPECT_TRUE(samePixels(slotImages()[p]->picture(), numberPicture(table().result(p, 49))))
            << "slot " << p + 1;
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

TEST_F(PictureSetsTest, SampleSetByDoubleClickThenTheNumberSetAgain)
{
    writeSet(sampleName, samplePicture);
    writeSet(numberName, numberPicture);

    // Only reachable with the view in sight: on the last page, under picture 0.
    Form1->btnViewClick(button("btnView"));
    named<QTabWidget>("PageControl1")->setCurrentWidget(tabSheet(4));
    ASSERT_TRUE(textLabel("Label48")->isVisible());
    QTest::mouseDClick(textLabel("Label48"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(state().activity(), Activity::Presentation);
    waitUntilIdle();

    ASSERT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
    for (int i = 0; i < kPictureCount; ++i)
        EXPECT_TRUE(samePixels(picture(i), samplePicture(i))) << "index " << i;
    EXPECT_FALSE(settingsViewInSight());

    loadAndWait([] { Form1->Button5Click(button("Button5")); });
    for (int i = 0; i < kPictureCount; ++i)
        EXPECT_TRUE(samePixels(picture(i), numberPicture(i))) << "index " << i;
}

// A set loads whole or not at all: one bad file keeps every picture as it
// was, so the balls never come from two sets at once.
TEST_F(PictureSetsTest, AFailingFileLeavesEveryPictureAsItWasWithoutPresentation)
{
    const auto garbage = [](const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("GIF89a, not a bitmap at all");
    };
    const auto text = [](const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("03 09 21 33 38 42\n");
    };
    const auto truncate = [](const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    };
    const struct {
        const char *what;
        bool sample;
        int failing;                                // the index whose file is bad
        int lastWritten;                            // files first..lastWritten exist
        std::function<void(const QString &)> spoil; // null: the file is missing
        QString text;                               // empty: the missing-file text
    } cases[] = {
        {"missing folder", false, 0, -1, nullptr, {}},
        {"missing folder, sample set", true, 0, -1, nullptr, {}},
        {"index 10 missing", false, 10, 9, nullptr, {}},
        {"index 10 missing, later files present", false, 10, 43, nullptr, {}},
        {"index 10 no bitmap", false, 10, 43, garbage, QStringLiteral("ビットマップイメージが不正です")},
        {"index 5 a text file", false, 5, 43, text, QStringLiteral("ビットマップイメージが不正です")},
        {"index 10 truncated", false, 10, 43, truncate, QStringLiteral("ストリームからの読み込みエラー")},
        {"index 43 truncated, sample set", true, 43, 43, truncate,
         QStringLiteral("ストリームからの読み込みエラー")},
    };

    widgets::Label *const label48 = sampleLabel();
    int caseNumber = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A user's folder of the case's own.
        qputenv("XDG_DATA_HOME", dir.filePath(QString::number(++caseNumber)).toLocal8Bit());
        restorePictures(original);
        const NameOf name = c.sample ? NameOf(sampleName) : NameOf(numberName);
        const auto setPicture = c.sample ? samplePicture : numberPicture;
        if (c.lastWritten >= 0)
            writeSet(name, setPicture, 0, c.lastWritten);
        const QString failingPath = userPictureFolder() + QLatin1Char('/') + name(c.failing);
        if (c.spoil)
            c.spoil(failingPath);
        else
            QFile::remove(failingPath);
        const QImage slotBefore = ballImage("Img2")->picture();
        prompt.clear();
        pages.clear();

        const NoticesShown notices;
        if (c.sample)
            label48->doubleClicked();
        else
            button("Button5")->click();
        // A presentation would have begun with the click.
        EXPECT_TRUE(state().isIdle());

        const QString reported = c.text.isEmpty()
                                     ? QStringLiteral("ファイル ") + QDir::toNativeSeparators(failingPath) +
                                           QStringLiteral(" は開けません")
                                     : c.text;
        EXPECT_EQ(prompt.errorReports, QStringList{reported});
        for (int i = 0; i < kPictureCount; ++i)
            EXPECT_TRUE(samePixels(picture(i), original[i])) << "index " << i;
        EXPECT_TRUE(pages.empty());
        EXPECT_TRUE(notices.said.empty()); // the error box says it
        EXPECT_FALSE(settingsViewInSight());
        EXPECT_TRUE(button("btnView")->isEnabled());
        EXPECT_EQ(ballImage("Img2")->picture(), slotBefore);
    }
}

// The folder beside the executable wins whenever it exists, complete or not;
// otherwise the per-user folder is read, and a message names the file tried.
// Only a copy of this program, in a folder of the test's own, has a folder
// beside it to fill: the cases that need one run there.
TEST_F(PictureSetsTest, PictureFolderBesideTheExecutableElseThePerUserOne)
{
    const auto userPicture = [](int i) { return solid(38, 38, qRgb(30, 200, i * 5)); };
    enum class Files { None, All, UpToNine };
    enum class Base { XdgDataHome, Unset, Relative }; // how XDG_DATA_HOME is set
    enum class Source { Beside, User };
    const struct {
        const char *what;
        Files beside;
        Files user;
        Base base;
        bool sample;
        Source read;      // where the pictures come from, or the folder of the failing file
        int failing = -1; // the index the message names; -1: no failure
    } cases[] = {
        {"both folders", Files::All, Files::All, Base::XdgDataHome, false, Source::Beside},
        {"only beside", Files::All, Files::None, Base::XdgDataHome, false, Source::Beside},
        {"only per-user", Files::None, Files::All, Base::XdgDataHome, false, Source::User},
        {"only per-user, sample set", Files::None, Files::All, Base::XdgDataHome, true, Source::User},
        {"neither", Files::None, Files::None, Base::XdgDataHome, false, Source::User, 0},
        {"beside incomplete, per-user complete", Files::UpToNine, Files::All, Base::XdgDataHome, false,
         Source::Beside, 10},
        {"beside incomplete, sample set", Files::UpToNine, Files::All, Base::XdgDataHome, true,
         Source::Beside, 10},
        {"XDG_DATA_HOME unset: ~/.local/share", Files::None, Files::All, Base::Unset, false, Source::User},
        {"XDG_DATA_HOME relative: ignored", Files::None, Files::None, Base::Relative, false, Source::User, 0},
    };

    const int ownCase = caseOfThisCopy();
    widgets::Label *const label48 = sampleLabel();
    for (int caseNumber = 0; caseNumber < static_cast<int>(std::size(cases)); ++caseNumber) {
        const auto &c = cases[caseNumber];
        SCOPED_TRACE(c.what);
        if (ownCase >= 0 && caseNumber != ownCase)
            continue;
        const QString root = dir.filePath(QStringLiteral("folders-%1").arg(caseNumber));
        if (ownCase < 0 && c.beside != Files::None) {
            ASSERT_TRUE(QDir().mkpath(root));
            EXPECT_TRUE(passesInACopyIn(root, caseNumber));
            continue;
        }
        const QString home = root + QStringLiteral("/home");
        ASSERT_TRUE(QDir().mkpath(home));
        qputenv("HOME", home.toLocal8Bit());
        QString userFolder = home + QStringLiteral("/.local/share/zawamori/picture");
        if (c.base == Base::XdgDataHome) {
            qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
            userFolder = root + QStringLiteral("/data/zawamori/picture");
        } else if (c.base == Base::Unset) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", "data");
        }
        const NameOf name = c.sample ? NameOf(sampleName) : NameOf(numberName);
        const auto besidePicture = c.sample ? samplePicture : numberPicture;
        const auto write = [&](Files files, const QString &folder, const std::function<QImage(int)> &image) {
            if (files != Files::None)
                writeSetIn(folder, name, image, 0, files == Files::All ? 43 : 9);
        };
        write(c.beside, besideFolder(), besidePicture);
        write(c.user, userFolder, userPicture);
        restorePictures(original);
        prompt.clear();

        if (c.sample)
            label48->doubleClicked();
        else
            QTest::keyClick(button("Button5"), Qt::Key_Space);
        waitUntilIdle();

        const QString folder = c.read == Source::Beside ? besideFolder() : userFolder;
        const std::function<QImage(int)> expected =
            c.read == Source::Beside ? std::function<QImage(int)>(besidePicture) : userPicture;
        // A failure keeps every picture as it was.
        const int loaded = c.failing < 0 ? kPictureCount : 0;
        if (c.failing < 0) {
            EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
        } else {
            const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') + name(c.failing));
            EXPECT_EQ(prompt.errorReports,
                      QStringList{QStringLiteral("ファイル ") + path + QStringLiteral(" は開けません")});
        }
        for (int i = 0; i < loaded; ++i)
            EXPECT_TRUE(samePixels(picture(i), expected(i))) << "index " << i;
        for (int i = loaded; i < kPictureCount; ++i)
            EXPECT_TRUE(samePixels(picture(i), original[i])) << "index " << i;
    }
}

TEST_F(PictureSetsTest, PicturesKeepWhatCanBeShownAndDrawUnscaledFromTheTopLeft)
{
    const QImage big = pattern(100, 100);
    const QImage small = solid(20, 20, qRgb(255, 0, 0));
    writeSet(numberName, [&](int i) { return i == 0 ? big : i == 7 ? small : numberPicture(i); });
    ASSERT_TRUE(fixByRules(1, 7));

    loadAndWait([] { Form1->Button5Click(button("Button5")); });
    ASSERT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
    // A ball image shows at most its top-left 38 x 38: a larger picture keeps
    // just that, a smaller one its own size.
    EXPECT_EQ(picture(0).size(), QSize(38, 38));
    EXPECT_EQ(picture(7).size(), QSize(20, 20));
    EXPECT_EQ(currentPictureImage(0)->picture().size(), QSize(38, 38));

    const QImage window = Form1->grab().toImage();
    const QPoint open = ballImage("Img2")->pos();
    EXPECT_TRUE(samePixels(window.copy(QRect(open, QSize(38, 38))), big.copy(0, 0, 38, 38)));

    // The small picture covers the top-left corner; the rest of the image is
    // left unpainted, so the backing square shows through.
    const QPoint fixed = ballImage("Img1")->pos();
    EXPECT_TRUE(samePixels(window.copy(QRect(fixed, QSize(20, 20))), small));
    const QRgb behind = named<widgets::Shape>("Shape1")->brushColor().rgb();
    for (const QPoint offset : {QPoint(20, 0), QPoint(0, 20), QPoint(37, 37), QPoint(25, 10)})
        EXPECT_EQ(window.pixel(fixed + offset), behind) << offset.x() << "," << offset.y();
}

TEST_F(PictureSetsTest, SlotsShowFixedNumbersWhereFixedAndTheShownDrawElsewhere)
{
    writeSet(numberName, numberPicture);
    // The history shows draw 3; 21 is fixed at slot 4 since.
    drawToTheEnd();
    named<QComboBox>("ComboBox1")->setCurrentIndex(2);
    Form1->ComboBox1Change(named<QComboBox>("ComboBox1"));
    std::array<int, 6> shown{};
    for (int p = 0; p < 6; ++p)
        shown[p] = table().result(p, 2);
    shown[3] = 21;
    ASSERT_TRUE(fixByRules(4, 21));

    loadAndWait([] { Form1->Button5Click(button("Button5")); });

    for (int p = 0; p < 6; ++p)
        EXPECT_TRUE(samePixels(slotImages()[p]->picture(), numberPicture(shown[p]))) << "slot " << p + 1;

    // With an empty history the open slots take draw 1, all zero after a
    // reset: the new blank ball.
    Form1->Button2Click(button("Button2"));
    ASSERT_TRUE(fixByRules(6, 43));
    writeSet(numberName, [](int i) { return solid(38, 38, qRgb(i, 255 - i, 7)); });
    loadAndWait([] { Form1->Button5Click(button("Button5")); });
    for (int p = 0; p < 5; ++p)
        EXPECT_TRUE(samePixels(slotImages()[p]->picture(), solid(38, 38, qRgb(0, 255, 7))))
            << "slot " << p + 1;
    EXPECT_TRUE(samePixels(ballImage("Img6")->picture(), solid(38, 38, qRgb(43, 212, 7))));
}

TEST_F(PictureSetsTest, ClosingTheWindowDuringThePresentationStopsItBeforeTheSlots)
{
    writeSet(numberName, numberPicture);
    const QImage slotBefore = ballImage("Img1")->picture();
    pages.clear();
    onPage = [](int index) {
        if (index == 2)
            QTimer::singleShot(0, Form1, [] { Form1->close(); });
    };
    bool closed = false;
    QObject::connect(&state(), &DrawState::closed, Form1, [&closed] { closed = true; });

    Form1->Button5Click(button("Button5"));

    // Not kept waiting by the presentation: the farewell, and the end.
    ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }, 20000));
    EXPECT_TRUE(state().isClosing());
    EXPECT_TRUE(forms_->pictures().released());
    // Longer than the pages left would have taken: none of them comes.
    support::waitProcessingEvents(4 * runtime::scaledMs(1000));
    EXPECT_EQ(pageIndices(), (std::vector<int>{1, 2}));
    for (widgets::BallImage *slot : slotImages())
        EXPECT_EQ(slot->picture(), slotBefore);
    EXPECT_TRUE(prompt.errorReports.isEmpty()) << prompt.errorReports.join('\n').toStdString();
}

TEST_F(PictureSetsTest, TabAndSpaceLoadTheNumberSetFromTheOpenView)
{
    writeSet(numberName, numberPicture);
    QApplication::setActiveWindow(Form1);
    Form1->btnViewClick(button("btnView"));
    button("Button2")->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("Button5"));

    QTest::keyClick(button("Button5"), Qt::Key_Space);
    waitUntilIdle();

    for (int i = 0; i < kPictureCount; ++i)
        EXPECT_TRUE(samePixels(picture(i), numberPicture(i))) << "index " << i;
    EXPECT_EQ(pageIndices(), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(Form1->height(), TForm1::kCompactHeight);
}

} // namespace
