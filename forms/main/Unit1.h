#pragma once

#include "engine/DrawTable.h"
#include "engine/Random.h"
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

class QAction;
class QCheckBox;
class QComboBox;
class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
namespace widgets {
class Notice;
}

inline constexpr int kPictureCount = 44;

// A slot's label tells whether it is open or fixed.
inline const QString kOpenSlotCaption = QStringLiteral("おまかせ");
inline const QString kFixedSlotCaption = QStringLiteral(" ドラッグ");
// Behind a fixed slot, and round the palette's chosen ball: the one that
// will be fixed.
inline const QColor kFixedSlotColor(0, 0, 128);

// The main window: the six slots, the draw and the reset, the hidden count
// field and history, and the picture settings view below the compact area.
// It owns all state of the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Client heights: compact, and with the picture settings view open.
    static constexpr int kCompactHeight = 187;
    static constexpr int kViewHeight = 379;
    static constexpr int kClientWidth = 378;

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
    // Waits ms (scaled), handling events, until the close begins.
    void DelayWithMessages(int ms);

    // --- Fixing numbers (Fixing.cpp)
    // Whether n may be fixed at the slot being fixed; the number-entry window
    // asks it too.
    bool IsNumberAllowedAt(std::int32_t n) const;
    // Fixes slotIndex for `number` (the rules and the limit apply) or, if it
    // is fixed, releases it; the number and the picture are the caller's.
    bool ToggleSlotFix(std::int32_t number, int slotIndex);
    bool ImgDragOver(QObject *Sender, QObject *Source, const QMimeData *mime) const;
    void ImgDragDrop(QObject *Sender, QObject *Source);
    void lbFnDblClick(QObject *Sender);

    // --- Fixing without dragging (SlotKeys.cpp)
    // The ball goes where a drag would have let it drop: an open slot, the
    // palette not locked by a draw.
    bool offerBall(int slotIndex, std::int32_t ballNumber);
    bool isSlotOpen(int slotIndex) const;
    void SlotImageClick(QObject *Sender);
    void takeKeyboardFocus();

    // --- What a screen reader is told besides names (Announcements.cpp)
    // Speaks `words` at once, wherever the keyboard focus is, in whichever
    // window of the program: the one way the program says what it did, and
    // how the mascot windows, which never take the focus, are heard.
    void announce(const QString &words);
    // The six slots as they stand, each as a fix or a release says it.
    QString spokenPick() const;

    // --- Copying the pick (CopyPick.cpp)
    // The six numbers the slots show go to the clipboard, or the notice says
    // why they do not; the palette's Ctrl+C comes here too.
    void copyPick();

    // --- Picture settings view (PictureView.cpp)
    void btnViewClick(QObject *Sender);
    void Button3Click(QObject *Sender);
    void ImgSetOld1ContextPopup(QObject *Sender);
    void N1Click(QObject *Sender);
    void Button4Click(QObject *Sender);

    // --- Picture sets from files (PictureSets.cpp)
    void Button5Click(QObject *Sender);
    void Label0DblClick(QObject *Sender);

    // The picture of index i; valid until FormClose released the set.
    const QImage &picture(int index) const;
    // FormClose has released the set and the blank picture.
    bool picturesReleased() const { return !Pictures && !BlankPicture; }

    // The status line's one simple text.
    QString statusText() const;

    // Puts the window in the centre of the screen, once, before it first
    // shows; the palette asks for it first to stand beside it.
    void placeOnScreen();
    // Where the window's outer frame stands, compact or grown for the
    // picture view, by the sizes it is designed for.
    QRect outerFrame(bool grown) const;
    static QSize outerSize(bool grown);

    void setVisible(bool visible) override;

    // --- What tests and benchmarks set up and read (Seams.cpp): the window
    // keeps its state; these ask it by name.
    // The draws and the refusals follow from the seed.
    void seedRandom(std::uint32_t seed);
    std::uint64_t randomState() const;
    // The fixed slots and the draws' results.
    const engine::DrawTable &drawTable() const;
    std::int32_t drawCount() const;
    std::int32_t combinationCount() const;
    // Slot `slotIndex` shows `number` fixed, whatever the fixing rules say: a
    // test may set up a pick no user can make, such as six fixed slots.
    void fixSlot(int slotIndex, std::int32_t number);
    // The slot (1..6) that IsNumberAllowedAt asks about.
    std::int32_t slotBeingFixed() const;
    void setSlotBeingFixed(std::int32_t slot);
    bool isViewOpen() const;
    // The picture the view's menu replaces, and whether a file replaces each.
    std::int32_t replaceIndex() const;
    bool isReplaced(int index) const;
    // The image list's entry `index` as a tile: what a pick shows in the
    // replacement row.
    QImage replacementTile(int index) const;
    // Picture `index` becomes `picture`, as an applied replacement makes it;
    // what the controls show already stays until they are drawn again.
    void replacePicture(int index, const QImage &picture);
    // The picture sets are read from `folder`/picture; the program's own
    // folder unless told.
    void setProgramFolder(const QString &folder);
    // FormClose has begun: long operations stop, queued handlers do nothing.
    bool isClosing() const;
    // The first activation greets; a caller past the greeting skips it.
    bool greetingPending() const;
    void skipGreeting();

signals:
    // The window has closed and the farewell is over: the program may end.
    void closed();
    // Draw d of a sequence is on show in the slots.
    void combinationShown(int draw);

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
        return runtime::guard([this, handler = std::move(handler)] {
            if (!Closing)
                handler();
        });
    }

    // --- Draw arithmetic, thin calls into the engine (Draw.cpp)
    std::int32_t CountCombinations();
    void GenerateCombination(int d);
    bool RepeatsEarlierDraw(int d) const;

    // --- Draw sequence (Draw.cpp)
    void SetSlotLabelsEnabled(bool enabled);
    // The 0-based draw that the history list's text names, if it names one.
    std::optional<int> shownDraw() const;

    // --- Fixing numbers (Fixing.cpp)
    bool RefusesDrop();
    // What a ball dropped on slot `slotIndex` (0..5) does: the random
    // refusal, then the rules; true when the ball was fixed there.
    bool placeBall(int slotIndex, std::int32_t ballNumber);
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

    // --- What a screen reader is told besides names (Announcements.cpp)
    // The numbers of draw d in slot order, as spoken: "3、9、21、33、38、42".
    QString spokenDraw(int d) const;

    // --- Picture sets from files (PictureSets.cpp)
    void PresentPictureSet();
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
    // Tab reaches one picture a page, the one last focused there, while the
    // view is open; none while it is closed.
    void setPicturesReachable(bool reachable);
    bool pictureKeyEvent(widgets::BallImage *picture, QEvent *event);
    void openPictureMenu(widgets::BallImage *picture, const QPoint &globalPos);
    // Picks a file for ReplaceIndex, then says what was chosen.
    void pickPictureSaying();

    void setStatusText(const QString &text);

    void buildLayout();       // Layout.cpp
    void buildSettingsArea(); // Layout.cpp
    void connectHandlers();   // Layout.cpp
    void buildPictureSet();   // Lifecycle.cpp

    // --- State (zero, false and empty until the constructor sets them)
    QColor FixedColor;
    QString AppDir;
    bool FirstActivation = false;
    bool Closing = false;  // FormClose has run: long operations stop
    bool ViewOpen = false; // the picture settings view is open

    std::unique_ptr<std::array<QImage, kPictureCount>> Pictures;
    std::unique_ptr<QImage> BlankPicture;
    std::array<std::uint8_t, kPictureCount> ReplacedFlags{};
    std::int32_t ReplaceIndex = 0;

    engine::DrawTable Table; // FixedFlags, FixedNumbers, FixedCount, Results
    engine::RandomSource Random;
    std::int32_t DrawCount = 0;
    std::int32_t CombinationCount = 0;
    bool CancelRequested = false;
    std::int32_t SlotBeingFixed = 0;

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
    QAction *pictureViewAction_ = nullptr;
    // Per page, the picture index that Tab reaches there.
    std::array<int, 5> pageFocus_{1, 10, 19, 28, 37};

    widgets::Notice *notice_ = nullptr;
    // The ball each slot image shows, 0 for the blank one.
    std::array<int, engine::kPositions> shownNumbers_{};
    bool shown_ = false;
    bool placed_ = false;
    bool painted_ = false;           // the window has been painted once
    bool activationPending_ = false; // activated before that first paint
};

extern TForm1 *Form1;
