// The main window's controls, placed as designed (client coordinates).
#include "forms/main/Unit1.h"

#include "forms/main/SlotLayout.h"

#include "forms/Assets.h"

#include "platform/Fonts.h"
#include "runtime/AppInfo.h"
#include "runtime/ErrorGuard.h"
#include "widgets/PageControl.h"
#include "widgets/PushButton.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Left edges of the arrows by column, within a page. The gaps vary from 36 to 41 pixels, so they
// are listed rather than computed from the 40-pixel step of the pictures.
constexpr std::array<int, 9> kArrowLefts{12, 52, 93, 133, 174, 214, 254, 295, 331};

// The button belongs to its parent, which deletes it, so callers only keep the pointer. The
// geometry is in the parent's coordinates.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    auto *button = new widgets::PushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

// Gives a widget its style sheet as it first shows: a sheet costs a parse
// and a style of its own, not worth paying for a widget hidden until then.
class StyleSheetOnShow : public QObject {
public:
    // Being a child of the widget it watches, the filter goes with it even if the widget is never
    // shown.
    StyleSheetOnShow(QWidget *widget, const QString &sheet) : QObject(widget), sheet_(sheet)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Taken off at the first show, so that hiding and showing the widget again does not
            // parse the sheet a second time.
            watched->removeEventFilter(this);
            // The constructor installs the filter on a QWidget and nothing else does, so the cast
            // holds.
            static_cast<QWidget *>(watched)->setStyleSheet(sheet_);
            // The object is still inside its own event filter here, so its deletion has to wait
            // for the event loop.
            deleteLater();
        }
        // False lets the show event go on to the widget; true would swallow it.
        return false;
    }

private:
    QString sheet_;
};

// Picture index shown in column c (0-based) of page p (0-based); -1 for none.
int pictureIndexAt(int page, int column)
{
    // The first four pages hold nine pictures each: page 0, column 0 gives 1, and page 3, column 8
    // gives 3 * 9 + 8 + 1 = 36.
    if (page < 4)
        return page * 9 + column + 1;
    // The last page goes on with 37 to 43 in columns 0 to 6, leaves column 7 empty and puts
    // picture 0 in column 8.
    if (column < 7)
        return 37 + column;
    return column == 8 ? 0 : -1;
}

} // namespace

// Builds the window's controls in an order that matters: the picture strip before anything drawn
// from it, the settings area before the tab order that names its controls, and the handlers last,
// so that setting up starting values runs none of them.
void TForm1::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(runtime::appTitle());
    setWindowIcon(assets::icon());
    // Customized hints: a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(platform::designFont(platform::kGothicFace, 12));
    setFixedWidth(kClientWidth);
    // One height at a time: a window manager offers no maximising for a
    // window whose least and greatest sizes are equal.
    setFixedHeight(kViewHeight);

    // Other code places things by this frame: underSlot() counts from its corner, and the copy
    // note is centred in it, at x = 189, six pixels below its top. Moving or resizing it moves
    // them too.
    Bevel1 = new widgets::Bevel(this, QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 12, 363, 105);

    // Has to come before the slots are made, as each of them draws picture 0 from this list.
    ImageList1.addStrip(assets::picture(QStringLiteral("balls")));

    const QString slotHint = QStringLiteral("ココをダブルクリックで、ドラッグ⇒おまかせ");
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        auto *shape = new widgets::Shape(this, QStringLiteral("Shape") + n);
        // Starts two pixels left of and above the ball, and is created before it, so the ball lies
        // on top and the brush colour shows around it as a border.
        shape->setGeometry(kImageLefts[i] - 2, kSlotImageTop - 2, 42, 42);
        shape->setBrushColor(kFixedSlotColor);
        auto *image = new widgets::BallImage(this, QStringLiteral("Img") + n);
        image->move(kImageLefts[i], kSlotImageTop);
        // Picture 0 stands for a slot without a number; a reset and a released fix show the same
        // one.
        image->setPicture(ImageList1.drawOnWhite(0));
        // The caption is more than text: ImgDragOver() takes a ball only while it equals
        // kOpenSlotCaption, and lbFnDblClick() releases a slot only when it does not.
        auto *label = new widgets::Label(this, QStringLiteral("lbF") + n, kOpenSlotCaption);
        label->move(kLabelLefts[i], kSlotLabelTop);
        label->setToolTip(slotHint);
        // The index is the slot number less one. Handlers find their slot by looking the sender up
        // in these arrays, so all three must keep the same order.
        SlotShapes[i] = shape;
        SlotImages[i] = image;
        SlotLabels[i] = label;
    }
    // The single names point to the same widgets as the arrays, so they can be set only after the
    // loop has filled them.
    std::tie(Shape1, Shape2, Shape3, Shape4, Shape5, Shape6) =
        std::tuple(SlotShapes[0], SlotShapes[1], SlotShapes[2], SlotShapes[3], SlotShapes[4], SlotShapes[5]);
    std::tie(Img1, Img2, Img3, Img4, Img5, Img6) =
        std::tuple(SlotImages[0], SlotImages[1], SlotImages[2], SlotImages[3], SlotImages[4], SlotImages[5]);
    std::tie(lbF1, lbF2, lbF3, lbF4, lbF5, lbF6) =
        std::tuple(SlotLabels[0], SlotLabels[1], SlotLabels[2], SlotLabels[3], SlotLabels[4], SlotLabels[5]);

    Button6 = makeButton(this, QStringLiteral("Button6"), QStringLiteral("当てるでぇー"), {17, 120, 194, 25});
    Button2 = makeButton(this, QStringLiteral("Button2"), QStringLiteral("やりなおし"), {276, 120, 75, 25});

    // Controls that exist for the draw's bookkeeping; FormCreate hides most.
    Label1 = new widgets::Label(this, QStringLiteral("Label1"), QStringLiteral("　件数"));
    Label1->move(9, 129);
    Label1->hide();
    Label2 = new widgets::Label(this, QStringLiteral("Label2"), QStringLiteral("件目の抽選結果"));
    Label2->move(93, 24);
    Label2->hide();
    // The text is given before Edit1Change() is connected, so this 50 does not reach the draw
    // state from here.
    Edit1 = new QLineEdit(QStringLiteral("50"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(51, 127, 55, 20);
    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("抽 選"), {130, 120, 75, 25});
    Button1->hide();
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(19, 17, 71, 20);
    ComboBox1->setEnabled(false);
    ComboBox1->setFocusPolicy(Qt::NoFocus);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 360, 378, 19);
    CheckBox1 = new QCheckBox(QStringLiteral("待ち時間を加えて、抽選の様子を眺める。"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(130, 151, 226, 17);
    CheckBox2 = new QCheckBox(QStringLiteral("いっぱい"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(64, 151, 65, 17);
    // Usable only while CheckBox1 is checked; CheckBoxNClick() keeps the two in step.
    CheckBox2->setEnabled(false);
    btnView = makeButton(this, QStringLiteral("btnView"), QStringLiteral("v"), {9, 150, 30, 17});
    btnView->setToolTip(QStringLiteral("画像設定画面を表示する。"));
    pnlDbg = new QLabel(QStringLiteral("Debug MODE"), this);
    pnlDbg->setObjectName(QStringLiteral("pnlDbg"));
    pnlDbg->setGeometry(187, 17, 175, 28);
    pnlDbg->setAlignment(Qt::AlignCenter);
    pnlDbg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlDbg->setFont(platform::designFont(platform::kGothicFace, 13, true));
    pnlDbg->setAutoFillBackground(true);
    // No pointer is kept, since the label owns the filter. The label is hidden just below, so the
    // sheet is not applied until something shows it.
    new StyleSheetOnShow(pnlDbg, QStringLiteral("background: purple; color: palette(base);"));
    pnlDbg->hide();

    buildSettingsArea();
    buildWindowMenu();

    // Without this chain Tab would follow the order of creation, with Button6 ahead of Button2 and
    // the settings controls last.
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);
    setTabOrder(Button5, PageControl1);
    setTabOrder(PageControl1, Button6);
    setViewReachable(ViewOpen);
    Button2->setFocus();

    connectHandlers();
}

// Makes the frame, buttons, empty pages and picture menu of the settings area. The pictures on the
// pages wait for viewContent().
void TForm1::buildSettingsArea()
{
    Bevel2 = new widgets::Bevel(this, QStringLiteral("Bevel2"));
    Bevel2->setGeometry(1, 189, 374, 166);
    Bevel2->setToolTip(QStringLiteral("変更する元画像を右クリック"));
    Button3 = makeButton(this, QStringLiteral("Button3"), QStringLiteral("キャンセル"), {213, 192, 65, 23});
    Button4 = makeButton(this, QStringLiteral("Button4"), QStringLiteral("変更する"), {307, 192, 65, 23});

    PageControl1 = new widgets::PageControl(this, QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 215, 368, 137);
    const std::array<QString, 5> captions{QStringLiteral("1～9"), QStringLiteral("10～18"),
                                          QStringLiteral("19～27"), QStringLiteral("28～36"),
                                          QStringLiteral("37～43 , 0")};
    for (int page = 0; page < 5; ++page) {
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        TabSheets[page] = sheet;
        PageControl1->addTab(sheet, captions[page]);
    }

    Button5 = makeButton(this, QStringLiteral("Button5"), QStringLiteral(" すべて数字に戻す "),
                         {260, 218, 106, 17});
    Button5->setFont(platform::designFont(platform::kGothicFace, 11));
    // The button lies within the page control's rectangle and is its sibling, so it must stay
    // above it to be seen and clicked.
    Button5->raise();

    pmn1 = new QMenu(this);
    pmn1->setObjectName(QStringLiteral("pmn1"));
    N1 = pmn1->addAction(QStringLiteral("画像ファイルの指定"));
    N1->setObjectName(QStringLiteral("N1"));

    // Each filter is a caption followed by its pattern, with bars between them all.
    OpenDialog1.filter = QStringLiteral("ビットマップ|*.bmp|すべてのファイル|*.*");
    OpenDialog1.initialDir = QStringLiteral("picture");
}

// Fills the settings pages on the first call and returns the same content on later ones, so the 44
// pairs of pictures cost nothing until they are needed.
const TForm1::ViewContent &TForm1::viewContent()
{
    if (viewContent_)
        return *viewContent_;
    // Stored before it is filled, so a call that came back here during the building would get this
    // object and not start a second set of widgets.
    viewContent_ = std::make_unique<ViewContent>();
    ViewContent &content = *viewContent_;

    auto *title = new widgets::Label(this, QStringLiteral("Label3"));
    title->setFont(platform::designFont(platform::kGothicFace, 15, true));
    title->setForegroundRole(QPalette::Highlight);
    title->setCaption(QStringLiteral("--- 画像の設定 ---"));
    title->move(10, 194);
    // A child made after its window is on screen stays hidden until it is shown explicitly.
    title->show();
    content.title = title;

    const QFont arrowFont = platform::designFont(platform::kGothicFace, 15, true);
    for (int page = 0; page < 5; ++page) {
        QWidget *sheet = TabSheets[page];
        for (int column = 0; column < 9; ++column) {
            // The content arrays go by this picture number, not by page and column. The one gap,
            // column 7 of the last page, is skipped.
            const int index = pictureIndexAt(page, column);
            if (index < 0)
                continue;
            auto *current = new widgets::BallImage(sheet, QStringLiteral("ImgSetOld%1").arg(index));
            current->move(40 * column, 2);
            current->setPicture(ImageList1.drawOnWhite(index));
            auto *replacement = new widgets::BallImage(sheet, QStringLiteral("ImgSetNew%1").arg(index));
            replacement->move(40 * column, 65);
            // Picture 1 gets Label4 and picture 43 gets Label46. The same sum would give picture 0
            // the name Label3, which the title has, so it gets 48.
            const int labelNumber = index == 0 ? 48 : index + 3;
            auto *arrow =
                new widgets::Label(sheet, QStringLiteral("Label%1").arg(labelNumber), QStringLiteral("↓"));
            arrow->setFont(arrowFont);
            // The style draws a page lighter than the window: let it show through.
            arrow->setAutoFillBackground(false);
            arrow->setGeometry(kArrowLefts[column], 46, 16, 15);
            // Built after the page may have been shown: show them with it.
            for (QWidget *control : std::initializer_list<QWidget *>{current, replacement, arrow})
                control->show();
            content.current[index] = current;
            content.replacement[index] = replacement;
            content.arrows[index] = arrow;
        }
    }
    // The arrow of picture 0 is the only one that answers a double-click, hence its own tooltip
    // and connection.
    widgets::Label *label48 = content.arrows[0];
    label48->setToolTip(QStringLiteral("ここをﾀﾞﾌﾞﾙｸﾘｯｸでサンプル画像に変更"));

    // Only the current pictures in the upper row open the menu; their replacements below do not.
    for (widgets::BallImage *image : content.current) {
        connect(image, &widgets::BallImage::contextPopup, this,
                [this, image](const QPoint &globalPos) { openPictureMenu(image, globalPos); });
    }
    connect(label48, &widgets::Label::doubleClicked, this,
            whileOpen([this, label48] { Label0DblClick(label48); }));
    makePicturesReachable();
    return content;
}

void TForm1::connectHandlers()
{
    connect(Button6, &QPushButton::clicked, this, whileOpen([this] { Button1Click(Button6); }));
    connect(Button1, &QPushButton::clicked, this, whileOpen([this] { Button1Click(Button1); }));
    connect(Button2, &QPushButton::clicked, this, whileOpen([this] { resetSaying(); }));
    // textChanged also fires when code changes the text. Button2Click() putting back 50 can
    // therefore run Edit1Change(), and it writes its own status text afterwards so that this one
    // is what remains.
    connect(Edit1, &QLineEdit::textChanged, this, whileOpen([this] { Edit1Change(Edit1); }));
    // activated comes only from the user's choice, so drawFinished() can select the last entry
    // without running ComboBox1Change().
    connect(ComboBox1, &QComboBox::activated, this, whileOpen([this] { ComboBox1Change(ComboBox1); }));
    // clicked, unlike toggled, is not sent by setChecked(), so clearing the boxes in code does not
    // come back to CheckBoxNClick().
    connect(CheckBox1, &QCheckBox::clicked, this, whileOpen([this] { CheckBoxNClick(CheckBox1); }));
    connect(CheckBox2, &QCheckBox::clicked, this, whileOpen([this] { CheckBoxNClick(CheckBox2); }));
    connect(btnView, &QPushButton::clicked, this, whileOpen([this] { btnViewClick(btnView); }));
    connect(Button3, &QPushButton::clicked, this, whileOpen([this] { closeViewSaying(true); }));
    connect(Button4, &QPushButton::clicked, this, whileOpen([this] { changePicturesSaying(); }));
    connect(Button5, &QPushButton::clicked, this, whileOpen([this] { Button5Click(Button5); }));
    presentationTimer_ = new QTimer(this);
    // Fires once per start, so each further page needs the timer started again.
    presentationTimer_->setSingleShot(true);
    presentationTimer_->setTimerType(Qt::PreciseTimer);
    connect(presentationTimer_, &QTimer::timeout, this, whileOpen([this] { presentNextPage(); }));
    connect(N1, &QAction::triggered, this, whileOpen([this] { pickPictureSaying(); }));
    // A window shortcut, so Escape works wherever the focus is in the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, whileOpen([this] { closeViewSaying(false); }));

    for (widgets::Label *label : SlotLabels)
        connect(label, &widgets::Label::doubleClicked, this,
                whileOpen([this, label] { lbFnDblClick(label); }));
    for (widgets::BallImage *image : SlotImages) {
        // The first callback decides whether the slot takes what is dragged over it; the second
        // runs at the drop, where the draw state judges again, as things may have changed
        // meanwhile.
        image->setDropTarget(
            [this, image](QObject *source, const QMimeData *mime) {
                return ImgDragOver(image, source, mime);
            },
            [this, image](QObject *source) { ImgDragDrop(image, source); });
    }
    connectSlotKeys();
    connectSpokenKeys();
    connectPageKeys();
}
