/*
 * Asks for a ball number from 1 to 43 in a small frameless dialog. Its controls are built together
 * the first time one of them is reached, and the handlers reach them through the same on-use
 * members. Typed text previews its ball at once; OK then puts the number to the draw state, which
 * closes the dialog if the number may go in the slot and otherwise leads to a message with the
 * dialog still open.
 */
#include "forms/palette/Unit2.h"
#include "forms/QtGeometry.h"

#include "engine/Convert.h"
#include "forms/state/DrawState.h"
#include "forms/state/PictureSet.h"
#include "platform/Fonts.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Prompt.h"
#include "widgets/PushButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <optional>

TForm2 *Form2 = nullptr;

namespace {

// A label in the caption-text colour on the grey panel.
widgets::Label *panelLabel(QWidget *parent, const QString &name, const QString &caption, QPoint at,
                           const QColor &panelColour)
{
    auto *label = new widgets::Label(parent, name, caption);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, panelColour);
    colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
    label->setPalette(colours);
    label->move(at);
    return label;
}

} // namespace

TForm2::TForm2(const DrawState &state, const PictureSet &pictures, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), state_(state), pictures_(pictures)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(platform::designFont(platform::kGothicFace, 12));
    move(207, 208);
    // The height of 166 stays in force; the next resize narrows the width to 65.
    resize(104, 166);
    // Only the grey panel is meant to show.
    resize(65, height());
}

const TForm2::Controls &TForm2::controls()
{
    if (controls_)
        return *controls_;
    // Stored before it is filled, so a call to controls() during the building returns this struct
    // and does not start a second set.
    controls_ = std::make_unique<Controls>();
    Controls &c = *controls_;
    // The shape and both labels share this one colour, so the labels show no edges against the
    // panel.
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);

    c.Shape1 = new widgets::Shape(this, QStringLiteral("Shape1"));
    c.Shape1->setGeometry(2, 2, 62, 163);
    c.Shape1->setBrushColor(grey);
    c.Label1 = panelLabel(this, QStringLiteral("Label1"), QStringLiteral("番号を"), {13, 7}, grey);

    c.cbx1 = new QComboBox(this);
    c.cbx1->setObjectName(QStringLiteral("cbx1"));
    c.cbx1->setEditable(true);
    // Without this, pressing Return would add the typed text to the list of 43 numbers.
    c.cbx1->setInsertPolicy(QComboBox::NoInsert);
    c.cbx1->setGeometry(12, 23, 48, 27);
    c.cbx1->setFont(platform::designFont(platform::kGothicFace, 19, true));
    c.cbx1->setFocusPolicy(Qt::ClickFocus);
    c.cbx1->setAttribute(Qt::WA_InputMethodEnabled, false);
    c.cbx1->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The field width of 2 pads single digits with a space, so 7 is listed as " 7".
    for (int n = 1; n <= 43; ++n)
        c.cbx1->addItem(QStringLiteral("%1").arg(n, 2));
    // The first item added to an empty combo box becomes the current one, so the entry has to be
    // emptied again.
    c.cbx1->setEditText(QString());

    c.Label2 = panelLabel(this, QStringLiteral("Label2"), QStringLiteral("に固定"), {13, 56}, grey);

    c.Button1 = new widgets::PushButton(QStringLiteral("OK"), this);
    c.Button1->setObjectName(QStringLiteral("Button1"));
    c.Button1->setGeometry(4, 72, 27, 25);
    c.Button2 = new widgets::PushButton(QStringLiteral("止メ"), this);
    c.Button2->setObjectName(QStringLiteral("Button2"));
    c.Button2->setGeometry(36, 72, 27, 25);
    QPalette maroon = c.Button2->palette();
    maroon.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    c.Button2->setPalette(maroon);

    c.Img1 = new widgets::BallImage(this, QStringLiteral("Img1"));
    c.Img1->move(13, 115);

    connect(c.Button1, &QPushButton::clicked, this, runtime::guard([this] { Button1Click(Button1); }));
    connect(c.Button2, &QPushButton::clicked, this, runtime::guard([this] { Button2Click(Button2); }));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, runtime::guard([this] { Button2Click(Button2); }));
    // Connected after the list is filled and the entry emptied, so neither of those steps reaches
    // cbx1Change.
    connect(c.cbx1, &QComboBox::currentTextChanged, this, runtime::guard([this] { cbx1Change(cbx1); }));

    return c;
}

// Built before the window first shows, so they show with it.
void TForm2::setVisible(bool visible)
{
    if (visible)
        controls();
    QDialog::setVisible(visible);
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    runtime::guarded([this] { FormShow(this); });
}

void TForm2::FormShow(QObject *)
{
    Accepted = true;
}

// Tells two failures apart: text that gives no number from 1 to 43, such as 44, keeps the first
// message, while a number in range that the state refuses gets the second. Only an accepted number
// ends the dialog.
void TForm2::Button1Click(QObject *)
{
    Accepted = true;
    QString message = QStringLiteral(" １～４３で指定して下さい");
    const std::optional<std::int32_t> n = engine::toInt32(toEngine(cbx1->currentText()));
    if (n && *n >= 1 && *n <= 43) {
        // The state judges the number for its SlotBeingFixed, so that slot must have been set
        // before OK is pressed.
        Accepted = state_.IsNumberAllowedAt(*n);
        if (Accepted) {
            done(QDialog::Accepted);
            return;
        }
        message = QStringLiteral(" その番号は、ちょっと..  ダメ");
    }
    runtime::prompt().beep(runtime::BeepKind::Error);
    runtime::prompt().showMessage(message);
    // The dialog is still open here, so the entry gets the focus back for another try.
    cbx1->setFocus();
}

void TForm2::Button2Click(QObject *)
{
    done(QDialog::Rejected);
}

void TForm2::waitUnderSlot(QPoint topLeft)
{
    cbx1->setEditText(QString());
    // cbx1Change sets a picture only for 1 to 43, so emptying the entry does not bring the blank
    // ball by itself.
    Img1->setPicture(pictures_.picture(0));
    move(topLeft);
}

// Text outside 1 to 43 leaves the last picture standing: typing 4 shows ball 4, and going on to 44
// still shows it.
void TForm2::cbx1Change(QObject *)
{
    const std::optional<std::int32_t> n = engine::toInt32(toEngine(cbx1->currentText()));
    if (n && *n >= 1 && *n <= 43)
        Img1->setPicture(pictures_.picture(*n));
}
