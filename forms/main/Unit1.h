#pragma once

#include "engine/DrawTable.h"
#include "forms/main/MainWindowSize.h"
#include "forms/state/PictureSet.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Prompt.h"
#include "widgets/BuiltOnUse.h"
#include "widgets/Controls.h"
#include "widgets/ImageList.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

class QAction;
class QCheckBox;
class QComboBox;
class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class Announcer;
class DrawState;

// A slot's label tells whether it is open or fixed.
inline const QString kOpenSlotCaption = QStringLiteral("おまかせ");
inline const QString kFixedSlotCaption = QStringLiteral(" ドラッグ");

// The main window: the six slots, the draw and the reset, the hidden count
// field and history, and the picture settings view below the compact area.
// It shows the state it is given and asks it for every change; the picture
// set it builds, replaces and releases.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(DrawState &state, PictureSet &pictures, Announcer &announcer, QWidget *parent = nullptr);
    ~TForm1() override;

    // Client heights: compact, and with the picture settings view open.
    static constexpr int kCompactHeight = mainwindow::kCompactHeight;
    static constexpr int kViewHeight = mainwindow::kViewHeight;
    static constexpr int kClientWidth = mainwindow::kClientWidth;

    // The handlers are public: the program presses some of its buttons by
    // calling them, whether the button shows or not.

    // --- Lifecycle (Lifecycle.cpp)
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormActivate(QObject *Sender);
    void FormResize(QObject *Sender);
    void FormClose(QObject *Sender);

    // --- Draw sequence (Draw.cpp)
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Edit1Change(QObject *Sender);
    void ComboBox1Change(QObject *Sender);
    void CheckBoxNClick(QObject *Sender);

    // --- Fixing numbers (Fixing.cpp)
    bool ImgDragOver(QObject *Sender, QObject *Source, const QMimeData *mime) const;
    void ImgDragDrop(QObject *Sender, QObject *Source);
    void lbFnDblClick(QObject *Sender);

    // Where the number-entry window waits for slot s (1..6).
    QPoint underSlot(int s) const;

    // --- Fixing without dragging (SlotKeys.cpp)
    void SlotImageClick(QObject *Sender);
    void takeKeyboardFocus();

    // --- What a screen reader is told besides names (Announcements.cpp)
    // The six slots as they stand, each as a fix or a release says it.
    QString spokenPick() const;
    // F5: says them.
    void sayPick();

    // --- Copying the pick (CopyPick.cpp)
    // The six numbers the slots show go to the clipboard, or the notice says
    // why they do not; the palette's Ctrl+C comes here too.
    void copyPick();
    // Whether copyPick() would copy: every slot shows a number and no draw runs.
    bool canCopyPick() const;

    // --- Picture settings view (PictureView.cpp)
    void btnViewClick(QObject *Sender);
    void Button3Click(QObject *Sender);
    void ImgSetOld1ContextPopup(QObject *Sender);
    void N1Click(QObject *Sender);
    void Button4Click(QObject *Sender);

    // --- Picture sets from files (PictureSets.cpp)
    void Button5Click(QObject *Sender);
    void Label0DblClick(QObject *Sender);

    // Puts the window in the centre of the screen, once, before it first
    // shows; the palette asks for it first to stand beside it.
    void placeOnScreen();
    // Where the window's outer frame stands, compact or grown for the
    // picture view, by the sizes it is designed for.
    static QSize outerSize(bool grown);

    void setVisible(bool visible) override;

signals:
    // F6: the keyboard goes over to the palette.
    void keyboardToPalette();
    // The menu's "申込カード" or F7: the card opens, or closes if open.
    void cardAsked();
    // The window grew for its picture view.
    void viewOpened();
    // The window is on its way to the screen for the first time.
    void firstShown();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override; // SlotImagePresses.cpp
    void contextMenuEvent(QContextMenuEvent *event) override;   // ContextMenu.cpp
    void keyPressEvent(QKeyEvent *event) override;              // ContextMenu.cpp

private:
    // A handler for connect(), behind the error guard, that does nothing once
    // the close has begun: a drop waits for its drag loop to end, and the
    // farewell runs whatever was queued, when the pictures are gone.
    template <typename Handler> auto whileOpen(Handler handler)
    {
        return [this, handler = std::move(handler)](auto &&...args) {
            runtime::guarded([&] {
                if (isClosing())
                    return;
                if constexpr (std::is_invocable_v<const Handler &, decltype(args)...>)
                    handler(args...);
                else
                    handler();
            });
        };
    }
    bool isClosing() const;

    // --- Draw sequence (Draw.cpp)
    // What the window shows of each step of the state's draw.
    void connectDraw();
    void drawStarting();
    void showFrame(int d);
    void flickerEnded(bool cancelled);
    void drawFinished();
    void unlockControls(bool drawButtons);
    void SetSlotLabelsEnabled(bool enabled);
    // The 0-based draw that the history list's text names, if it names one.
    std::optional<int> shownDraw() const;

    // --- Fixing numbers (Fixing.cpp)
    // A fix or a release of slot `slotIndex`, as the state has it now.
    void showSlotFix(int slotIndex);
    // Slot image `slotIndex` (0..5) shows a copy of Pictures[pictureIndex];
    // what a screen reader says of it follows: the number, and whether the
    // slot is fixed. Set the slot's flag before calling.
    void showInSlot(int slotIndex, int pictureIndex);

    // --- Fixing without dragging (SlotKeys.cpp)
    // The key of a slot's number releases it, as a double-click on its label.
    void releaseSlotByKey(int slotIndex);
    void connectSlotKeys();
    // --- Said aloud (SpokenKeys.cpp)
    // The keys that tell what is where, and what the keys do.
    void connectSpokenKeys();
    // The buttons' handlers, then what they did in words.
    void resetSaying();
    void closeViewSaying(bool evenIfClosed);
    void changePicturesSaying();

    void announce(const QString &words);

    // --- Picture sets from files (PictureSets.cpp)
    // The set on show page by page, a second each, then the slots again.
    void PresentPictureSet();
    void presentNextPage();
    // The folder a set loads from: picture/ beside the executable when it
    // exists, else the user's own; with a trailing separator.
    QString pictureFolder() const;

    // --- The window's context menu (ContextMenu.cpp)
    void buildWindowMenu();
    void openWindowMenu(const QPoint &globalPos);
    // The menu's item for the picture settings view: opens it in sight, or
    // closes it when it is open.
    void togglePictureView();
    // After the view closed, a focus left on one of its controls, out of
    // sight now, goes back to the reset button, where the window starts.
    void bringFocusIntoSight();

    // --- The view's pictures from the keyboard (PictureKeys.cpp)
    void connectPageKeys();
    // Called once the view's pictures exist.
    void makePicturesReachable();
    // While the view is open Tab reaches its buttons, its page tabs and one
    // picture a page, the one last focused there; none of them while it is
    // closed.
    void setViewReachable(bool reachable);
    bool pictureKeyEvent(widgets::BallImage *picture, QEvent *event);
    void openPictureMenu(widgets::BallImage *picture, const QPoint &globalPos);
    // Picks a file for ReplaceIndex, then says what was chosen.
    void pickPictureSaying();

    void setStatusText(const QString &text);
    // What a copy did, shown near the slots for a moment and told the screen
    // reader in its own words.
    void tellOfCopy(const QString &shown, const QString &heard);

    void buildLayout();       // Layout.cpp
    void buildSettingsArea(); // Layout.cpp
    void connectHandlers();   // Layout.cpp
    void buildPictureSet();   // Lifecycle.cpp

    // The picture of index i; valid until FormClose released the set.
    const QImage &picture(int index) const;

    DrawState &state_;
    PictureSet &pictures_;
    Announcer &announcer_;

    // --- The window's own state (zero, false and empty until the
    // constructor sets them)
    QColor FixedColor;
    QString AppDir;
    bool FirstActivation = false;
    bool ViewOpen = false; // the picture settings view is open
    std::int32_t ReplaceIndex = 0;

    // The picture set's presentation: pages turned so far, and whether the
    // user had the view open before it.
    QTimer *presentationTimer_ = nullptr;
    int presentedPages_ = 0;
    bool presentedFromOpenView_ = false;

    // --- Controls, compact area
    widgets::Bevel *Bevel1 = nullptr;
    widgets::Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr,
                   *Shape5 = nullptr, *Shape6 = nullptr;
    widgets::BallImage *Img1 = nullptr, *Img2 = nullptr, *Img3 = nullptr, *Img4 = nullptr, *Img5 = nullptr,
                       *Img6 = nullptr;
    widgets::Label *lbF1 = nullptr, *lbF2 = nullptr, *lbF3 = nullptr, *lbF4 = nullptr, *lbF5 = nullptr,
                   *lbF6 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button2 = nullptr;

    // Slot s (1..6) at index s-1.
    std::array<widgets::Shape *, 6> SlotShapes{};
    std::array<widgets::BallImage *, 6> SlotImages{};
    std::array<widgets::Label *, 6> SlotLabels{};

    // --- Hidden controls
    widgets::Label *Label1 = nullptr;
    widgets::Label *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QPushButton *btnView = nullptr;
    QLabel *pnlDbg = nullptr;

    // --- Picture settings area
    struct ViewContent {
        std::array<widgets::BallImage *, kPictureCount> current{};
        std::array<widgets::BallImage *, kPictureCount> replacement{};
        std::array<widgets::Label *, kPictureCount> arrows{}; // Label48 is index 0
        widgets::Label *title = nullptr;                      // Label3
    };
    const ViewContent &viewContent(); // Layout.cpp: built on the first call
    std::unique_ptr<ViewContent> viewContent_;

    widgets::Bevel *Bevel2 = nullptr;
    widgets::OneBuiltOnUse<widgets::Label> Label3{[this] { return viewContent().title; }};
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    std::array<QWidget *, 5> TabSheets{}; // TabSheet1..TabSheet5
    QPushButton *Button5 = nullptr;
    QMenu *pmn1 = nullptr;
    QAction *N1 = nullptr;
    widgets::ImageList ImageList1;
    // The two picture rows and their arrows, by picture index, built with the
    // view's title when first reached for: nobody sees them before the view
    // opens.
    widgets::BuiltOnUse<widgets::BallImage, kPictureCount> ImgSetOld{
        [this] { return &viewContent().current; }};
    widgets::BuiltOnUse<widgets::BallImage, kPictureCount> ImgSetNew{
        [this] { return &viewContent().replacement; }};
    widgets::BuiltOnUse<widgets::Label, kPictureCount> ArrowLabels{[this] { return &viewContent().arrows; }};
    widgets::OneBuiltOnUse<widgets::Label> Label48{[this] { return viewContent().arrows[0]; }};
    runtime::FileChoice OpenDialog1;

    // --- The window's context menu
    QMenu *windowMenu_ = nullptr;
    QAction *copyAction_ = nullptr;
    QLabel *copyNote_ = nullptr;
    QTimer *copyNoteTimer_ = nullptr;
    QAction *pictureViewAction_ = nullptr;
    QAction *cardAction_ = nullptr;
    // Per page, the picture index that Tab reaches there.
    std::array<int, 5> pageFocus_{1, 10, 19, 28, 37};

    // The ball each slot image shows, 0 for the blank one.
    std::array<int, engine::kPositions> shownNumbers_{};
    bool shown_ = false;
    bool placed_ = false;
    bool painted_ = false;           // the window has been painted once
    bool activationPending_ = false; // activated before that first paint
};

extern TForm1 *Form1;
