#pragma once

#include "forms/main/Unit1.h"

#include "widgets/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <array>

// The main window's controls, found as a tool outside the window finds them:
// by the object names they carry, their design names ("Button6", "Img3").
template <typename Control = QWidget> Control *named(QAnyStringView name)
{
    auto *control = Form1->findChild<Control *>(name.toString());
    if (!control)
        qFatal("Form1 has no %s named %s", Control::staticMetaObject.className(),
               qPrintable(name.toString()));
    return control;
}

inline QPushButton *button(QAnyStringView name)
{
    return named<QPushButton>(name);
}
inline widgets::BallImage *ballImage(QAnyStringView name)
{
    return named<widgets::BallImage>(name);
}
inline widgets::Label *textLabel(QAnyStringView name)
{
    return named<widgets::Label>(name);
}

// What the hidden status line reads.
inline QString statusLine()
{
    return named<QStatusBar>("StatusBar1")->currentMessage();
}

// Slot s (1..6) at index s-1.
inline std::array<widgets::BallImage *, 6> slotImages()
{
    std::array<widgets::BallImage *, 6> images{};
    for (int i = 0; i < 6; ++i)
        images[i] = named<widgets::BallImage>(QStringLiteral("Img%1").arg(i + 1));
    return images;
}
inline std::array<widgets::Label *, 6> slotLabels()
{
    std::array<widgets::Label *, 6> labels{};
    for (int i = 0; i < 6; ++i)
        labels[i] = named<widgets::Label>(QStringLiteral("lbF%1").arg(i + 1));
    return labels;
}
inline std::array<widgets::Shape *, 6> slotShapes()
{
    std::array<widgets::Shape *, 6> shapes{};
    for (int i = 0; i < 6; ++i)
        shapes[i] = named<widgets::Shape>(QStringLiteral("Shape%1").arg(i + 1));
    return shapes;
}

// The picture settings view's rows by picture index; they exist once the
// view has been opened.
inline widgets::BallImage *currentPictureImage(int index)
{
    return named<widgets::BallImage>(QStringLiteral("ImgSetOld%1").arg(index));
}
inline widgets::BallImage *replacementImage(int index)
{
    return named<widgets::BallImage>(QStringLiteral("ImgSetNew%1").arg(index));
}
inline QWidget *tabSheet(int page)
{
    return named<QWidget>(QStringLiteral("TabSheet%1").arg(page + 1));
}
