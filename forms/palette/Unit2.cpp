#include "forms/palette/Unit2.h"

#include "forms/main/Unit1.h"
#include "platform/Convert.h"
#include "platform/ErrorGuard.h"
#include "platform/Fonts.h"
#include "platform/Prompt.h"
#include "platform/PushButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <optional>

TForm2 *Form2 = nullptr;

namespace {

// A label in the caption-text colour on the grey panel.
platform::Label *panelLabel(QWidget *parent, const QString &name, const QString &caption, QPoint at,
                            const QColor &panelColour)
{
    auto *label = new platform::Label(parent, name, caption);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, panelColour);
    colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
    label->setPalette(colours);
    label->move(at);
    return label;
}

} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(platform::designFont(platform::kGothicFace, 12));
    move(207, 208);
    resize(104, 166);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);

    Shape1 = new platform::Shape(this, QStringLiteral("Shape1"));
    Shape1->setGeometry(2, 2, 62, 163);
    Shape1->setBrushColor(grey);
    Label1 = panelLabel(this, QStringLiteral("Label1"), QStringLiteral("番号を"), {13, 7}, grey);

    cbx1 = new QComboBox(this);
    cbx1->setObjectName(QStringLiteral("cbx1"));
    cbx1->setEditable(true);
    cbx1->setInsertPolicy(QComboBox::NoInsert);
    cbx1->setGeometry(12, 23, 48, 27);
    cbx1->setFont(platform::designFont(platform::kGothicFace, 19, true));
    cbx1->setFocusPolicy(Qt::ClickFocus);
    cbx1->setAttribute(Qt::WA_InputMethodEnabled, false);
    cbx1->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (int n = 1; n <= 43; ++n)
        cbx1->addItem(QStringLiteral("%1").arg(n, 2));
    cbx1->setEditText(QString());

    Label2 = panelLabel(this, QStringLiteral("Label2"), QStringLiteral("に固定"), {13, 56}, grey);

    Button1 = new platform::PushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(4, 72, 27, 25);
    Button2 = new platform::PushButton(QStringLiteral("止メ"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(36, 72, 27, 25);
    QPalette maroon = Button2->palette();
    maroon.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    Button2->setPalette(maroon);

    Img1 = new platform::BallImage(this, QStringLiteral("Img1"));
    Img1->move(13, 115);

    connect(Button1, &QPushButton::clicked, this, platform::guard([this] { Button1Click(Button1); }));
    connect(Button2, &QPushButton::clicked, this, platform::guard([this] { Button2Click(Button2); }));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, platform::guard([this] { Button2Click(Button2); }));
    connect(cbx1, &QComboBox::currentTextChanged, this, platform::guard([this] { cbx1Change(cbx1); }));

    // Only the grey panel is meant to show.
    resize(65, height());
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    platform::guarded([this] { FormShow(this); });
}

void TForm2::FormShow(QObject *)
{
    Accepted = true;
}

void TForm2::Button1Click(QObject *)
{
    Accepted = true;
    QString message = QStringLiteral(" １～４３で指定して下さい");
    const std::optional<std::int32_t> n = platform::toInt32(cbx1->currentText());
    if (n && *n >= 1 && *n <= 43) {
        Accepted = Form1->IsNumberAllowedAt(*n);
        if (Accepted) {
            done(QDialog::Accepted);
            return;
        }
        message = QStringLiteral(" その番号は、ちょっと..  ダメ");
    }
    platform::prompt().beep(platform::BeepKind::Error);
    platform::prompt().showMessage(message);
    cbx1->setFocus();
}

void TForm2::Button2Click(QObject *)
{
    done(QDialog::Rejected);
}

void TForm2::cbx1Change(QObject *)
{
    const std::optional<std::int32_t> n = platform::toInt32(cbx1->currentText());
    if (n && *n >= 1 && *n <= 43)
        Img1->setPicture(Form1->picture(*n));
}
