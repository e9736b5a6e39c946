// The yardstick for the start-up benchmark: a bare Qt Widgets program with
// three windows, about the shape of Zawamori's at start (a main window, a
// frameless tool window beside it, a dialog created for later).
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget tool(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    tool.setFixedSize(250, 497);
    tool.move(740, 203);
    tool.show();

    QDialog dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setFixedSize(292, 273);

    QWidget main;
    main.setWindowTitle(QStringLiteral("Minimal"));
    main.setFixedSize(378, 187);
    auto *layout = new QVBoxLayout(&main);
    layout->addWidget(new QLabel(QStringLiteral("Minimal")));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("One")));
    buttons->addWidget(new QPushButton(QStringLiteral("Two")));
    layout->addLayout(buttons);
    main.show();

    return QApplication::exec();
}
