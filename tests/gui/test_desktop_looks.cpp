// What the picture settings view and the message boxes look like on screens
// of device pixel ratio 1 and 2: this file is built twice, the second time
// with ZAWAMORI_SCALE_FACTOR=2. Grabs go to $ZAWAMORI_GRAB_DIR when set.
#include "Faces.h"
#include "FormsFixture.h"
#include "Grabs.h"
#include "ScaleFactor.h"

#include "platform/Fonts.h"
#include "widgets/MessageIcons.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

QString grabName(const char *what)
{
    return QStringLiteral("%1-x%2.png").arg(QLatin1String(what)).arg(kScaleFactor);
}

class DesktopLooksTest : public FormsFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), kScaleFactor);
        FormsFixture::SetUp();
        showMainGreeted();
        Form1->btnViewClick(named("btnView"));
        ASSERT_EQ(Form1->height(), TForm1::kViewHeight);
    }

    template <typename Widget = QWidget> static Widget *named(const char *name)
    {
        auto *widget = Form1->findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The whole window as drawn, in device pixels.
    QImage window() const { return Form1->grab().toImage(); }

    // The colour at a point given in the window's logical coordinates.
    static QRgb at(const QImage &shot, QPoint logical) { return shot.pixel(logical * kScaleFactor); }
};

// The five page tabs stand whole, in the window's own face, inside the page
// control and left of " すべて数字に戻す ", which sits beside them.
TEST_F(DesktopLooksTest, AllFivePageTabsFitLeftOfTheButtonBesideThem)
{
    auto *pages = named<QTabWidget>("PageControl1");
    ASSERT_NE(pages, nullptr);
    const QTabBar *tabs = pages->tabBar();
    ASSERT_EQ(tabs->count(), 5);
    const QFontInfo face(tabs->font());
    EXPECT_TRUE(drawnWith(tabs->font(), "IPAPGothic")) << face.family().toStdString();
    EXPECT_EQ(face.pixelSize(), 12);

    const QRect control = pages->geometry();
    const QRect button = named("Button5")->geometry();
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect tab(tabs->mapTo(Form1, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
        const std::string caption = tabs->tabText(i).toStdString();
        EXPECT_TRUE(control.contains(tab)) << caption;
        EXPECT_LT(tab.right(), button.left()) << caption;
        EXPECT_GT(tab.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i))) << caption;
    }
    // The last tab, selected, is still wholly left of the button.
    pages->setCurrentIndex(4);
    const QRect last = tabs->tabRect(4);
    EXPECT_LT(tabs->mapTo(Form1, last.topRight()).x(), button.left());
    keepGrab(window(), grabName("view-last-page"));
}

// The "↓" labels paint no box of their own: around the arrow the page
// shows through, the regular arrows and the one under picture 0 alike.
TEST_F(DesktopLooksTest, ArrowLabelsLetThePageShowThrough)
{
    struct Case {
        int page;
        widgets::Label *arrow;
    };
    // The arrows under pictures 1 and 9, and under picture 0.
    auto *pages = named<QTabWidget>("PageControl1");
    ASSERT_NE(pages, nullptr);
    for (const Case &c : {Case{0, named<widgets::Label>("Label4")}, Case{0, named<widgets::Label>("Label12")},
                          Case{4, named<widgets::Label>("Label48")}}) {
        ASSERT_NE(c.arrow, nullptr);
        pages->setCurrentIndex(c.page);
        const QImage shot = window();
        const QRect label(c.arrow->mapTo(Form1, QPoint(0, 0)), c.arrow->size());
        const QRgb page = at(shot, label.topLeft() - QPoint(2, 0));
        // The page differs from the window colour, which a filled label would paint.
        ASSERT_NE(page, Form1->palette().color(QPalette::Window).rgb());
        for (QPoint corner : {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()})
            EXPECT_EQ(at(shot, corner), page)
                << c.arrow->objectName().toStdString() << " at " << corner.x() << "," << corner.y();
        keepGrab(shot, grabName(c.page == 0 ? "view-first-page" : "view-arrow-48"));
    }
}

// A message box's icon is drawn for the screen's pixels, not a small
// picture scaled up; the box stays an error box for assistive technology.
TEST(MessageIcons, AreDrawnAtTheScreensResolution)
{
    const QString styleBefore = QApplication::style()->name();
    widgets::installSharpMessageIcons();
    for (QMessageBox::Icon kind : {QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Information}) {
        QMessageBox box(kind, QStringLiteral("Zawamori"), QStringLiteral("ビットマップイメージが不正です."));
        const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        const QPixmap icon = box.iconPixmap();
        EXPECT_EQ(box.icon(), kind);
        EXPECT_EQ(icon.devicePixelRatio(), kScaleFactor) << kind;
        EXPECT_EQ(icon.size(), QSize(side, side) * kScaleFactor) << kind;
        // Drawn on nothing: the corners are clear, the middle is opaque.
        const QImage picture = icon.toImage();
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << kind;
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0) << kind;
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() * 3 / 4)), 255) << kind;
        box.show();
        keepGrab(box.grab().toImage(), grabName(kind == QMessageBox::Critical  ? "box-critical"
                                                : kind == QMessageBox::Warning ? "box-warning"
                                                                               : "box-information"));
    }
    QApplication::setStyle(styleBefore);
}

} // namespace
