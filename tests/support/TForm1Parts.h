/*
 * Gives outside code direct access to one main window by holding references to its members instead
 * of copies. The constructor binds each reference once, so later reads see the window's current
 * values and writes land in the window itself. The methods pass their arguments on to the same
 * window, and what they change there shows through the references. Nothing here owns the window,
 * which must outlive every use of these references.
 */
#pragma once

#include "forms/main/Unit1.h"

// The main window's own state and controls, for tests and benchmarks to set
// up and look at: `parts(Form1).Table` is the window's Table. The program
// itself never uses it; another window asks the main window through its
// public members.
class TForm1Parts {
public:
    // Adding a member takes both a reference declared below and an initializer here, since a
    // reference left unbound does not compile. Keep both in the same order, because members are
    // initialized as declared.
    explicit TForm1Parts(TForm1 &form)
        : form_(form), FixedColor(form.FixedColor), AppDir(form.AppDir),
          FirstActivation(form.FirstActivation), Closing(form.Closing), ViewOpen(form.ViewOpen),
          Pictures(form.Pictures), BlankPicture(form.BlankPicture), ReplacedFlags(form.ReplacedFlags),
          ReplaceIndex(form.ReplaceIndex), Table(form.Table), Random(form.Random), DrawCount(form.DrawCount),
          CombinationCount(form.CombinationCount), SlotBeingFixed(form.SlotBeingFixed), Shape1(form.Shape1),
          Shape2(form.Shape2), Shape3(form.Shape3), Img1(form.Img1), Img2(form.Img2), Img3(form.Img3),
          Img4(form.Img4), Img5(form.Img5), Img6(form.Img6), lbF1(form.lbF1), lbF2(form.lbF2),
          lbF3(form.lbF3), lbF4(form.lbF4), lbF6(form.lbF6), Button6(form.Button6), Button2(form.Button2),
          SlotShapes(form.SlotShapes), SlotImages(form.SlotImages), SlotLabels(form.SlotLabels),
          Label1(form.Label1), Label2(form.Label2), Edit1(form.Edit1), Button1(form.Button1),
          ComboBox1(form.ComboBox1), StatusBar1(form.StatusBar1), CheckBox1(form.CheckBox1),
          CheckBox2(form.CheckBox2), btnView(form.btnView), pnlDbg(form.pnlDbg), Button3(form.Button3),
          Button4(form.Button4), PageControl1(form.PageControl1), TabSheets(form.TabSheets),
          Button5(form.Button5), pmn1(form.pmn1), N1(form.N1), ImageList1(form.ImageList1),
          ImgSetOld(form.ImgSetOld), ImgSetNew(form.ImgSetNew), ArrowLabels(form.ArrowLabels),
          Label48(form.Label48), OpenDialog1(form.OpenDialog1)
    {}

    bool ToggleSlotFix(std::int32_t number, int slotIndex) { return form_.ToggleSlotFix(number, slotIndex); }
    void showInSlot(int slotIndex, int pictureIndex) { form_.showInSlot(slotIndex, pictureIndex); }
    void DelayWithMessages(int ms) { form_.DelayWithMessages(ms); }
    void setStatusText(const QString &text) { form_.setStatusText(text); }

private:
    TForm1 &form_;

public:
    // Assignment goes straight into the window: parts(Form1).DrawCount = 5 stores 5 there and runs
    // none of the window's methods, so whatever was worked out from the old value stays as it was.
    QColor &FixedColor;
    QString &AppDir;
    bool &FirstActivation;
    bool &Closing;
    bool &ViewOpen;
    // The window keeps ownership. Resetting or moving from this pointer frees or takes the
    // window's own pictures, and it must be non-null before it is dereferenced.
    std::unique_ptr<std::array<QImage, kPictureCount>> &Pictures;
    std::unique_ptr<QImage> &BlankPicture;
    std::array<std::uint8_t, kPictureCount> &ReplacedFlags;
    std::int32_t &ReplaceIndex;
    engine::DrawTable &Table;
    engine::RandomSource &Random;
    std::int32_t &DrawCount;
    std::int32_t &CombinationCount;
    std::int32_t &SlotBeingFixed;
    // A reference to the pointer, not a copy of it, so a control the window creates or replaces
    // later is still found here.
    platform::Shape *&Shape1;
    platform::Shape *&Shape2;
    platform::Shape *&Shape3;
    platform::BallImage *&Img1;
    platform::BallImage *&Img2;
    platform::BallImage *&Img3;
    platform::BallImage *&Img4;
    platform::BallImage *&Img5;
    platform::BallImage *&Img6;
    platform::Label *&lbF1;
    platform::Label *&lbF2;
    platform::Label *&lbF3;
    platform::Label *&lbF4;
    platform::Label *&lbF6;
    QPushButton *&Button6;
    QPushButton *&Button2;
    // Valid slot indexes are 0 to 5 in all three arrays.
    std::array<platform::Shape *, 6> &SlotShapes;
    std::array<platform::BallImage *, 6> &SlotImages;
    std::array<platform::Label *, 6> &SlotLabels;
    platform::Label *&Label1;
    platform::Label *&Label2;
    QLineEdit *&Edit1;
    QPushButton *&Button1;
    QComboBox *&ComboBox1;
    QStatusBar *&StatusBar1;
    QCheckBox *&CheckBox1;
    QCheckBox *&CheckBox2;
    QPushButton *&btnView;
    QLabel *&pnlDbg;
    QPushButton *&Button3;
    QPushButton *&Button4;
    QTabWidget *&PageControl1;
    std::array<QWidget *, 5> &TabSheets;
    QPushButton *&Button5;
    QMenu *&pmn1;
    QAction *&N1;
    platform::ImageList &ImageList1;
    platform::BuiltOnUse<platform::BallImage, kPictureCount> &ImgSetOld;
    platform::BuiltOnUse<platform::BallImage, kPictureCount> &ImgSetNew;
    platform::BuiltOnUse<platform::Label, kPictureCount> &ArrowLabels;
    platform::OneBuiltOnUse<platform::Label> &Label48;
    platform::FileChoice &OpenDialog1;
};

// The form must not be null, as it is dereferenced at once. The result is a temporary, yet auto
// &table = parts(Form1).Table stays valid after it is gone, because the reference leads to the
// window's member.
inline TForm1Parts parts(TForm1 *form)
{
    return TForm1Parts(*form);
}
