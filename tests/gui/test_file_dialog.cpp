// The real open-file dialog under a Japanese locale: where it starts, what
// its file-name box holds, and Qt's own texts in the user's language.
#include "Grabs.h"

#include "runtime/Prompt.h"
#include "runtime/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The user's language as a Japanese desktop sets it, before main() creates
// the application, which reads it. The locale need not be generated.
const bool japanese = [] {
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    return qputenv("LANG", "ja_JP.UTF-8");
}();

// What the dialog showed when it opened; it is then closed with Esc.
struct Seen {
    QString folder;
    QString fileName;
    QString openButton;
    QString cancelButton;
};

Seen openAndEscape(runtime::FileChoice &choice)
{
    Seen seen;
    QObject context;
    auto *poll = new QTimer(&context);
    QObject::connect(poll, &QTimer::timeout, &context, [&seen, poll] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        seen.folder = dialog->directory().absolutePath();
        seen.fileName = name ? name->text() : QStringLiteral("(no file-name box)");
        if (buttons) {
            seen.openButton = buttons->button(QDialogButtonBox::Open)->text();
            seen.cancelButton = buttons->button(QDialogButtonBox::Cancel)->text();
        }
        keepGrab(dialog->grab().toImage(),
                 QStringLiteral("file-dialog-ja-x%1.png").arg(dialog->devicePixelRatio()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
    });
    poll->start(10);
    EXPECT_FALSE(runtime::prompt().chooseFile(choice)) << "Esc chose a file";
    return seen;
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(japanese);
        ASSERT_TRUE(home.isValid() && work.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QDir(home.path()).absolutePath().toLocal8Bit());
        savedCurrent = QDir::currentPath();
        QDir::setCurrent(work.path());
        static const bool translated = (runtime::installQtTranslations(), true);
        ASSERT_TRUE(translated);
    }
    void TearDown() override
    {
        QDir::setCurrent(savedCurrent);
        qputenv("HOME", savedHome);
    }

    QTemporaryDir home, work;
    QByteArray savedHome;
    QString savedCurrent;
    runtime::FileChoice choice{QStringLiteral(" No.7 に設定するファイルを指定"),
                               QStringLiteral("ビットマップ|*.bmp|すべてのファイル|*.*"),
                               QStringLiteral("picture"),
                               {},
                               {}};
};

// Without a picture folder in the working folder the dialog starts in the
// home folder, with nothing typed; its buttons speak Japanese.
TEST_F(FileDialogTest, WithoutThePictureFolderStartsAtHomeWithAnEmptyName)
{
    const Seen seen = openAndEscape(choice);
    EXPECT_EQ(seen.folder, QDir(home.path()).absolutePath());
    EXPECT_EQ(seen.fileName, QString());
    EXPECT_TRUE(seen.openButton.contains(QStringLiteral("開く"))) << seen.openButton.toStdString();
    EXPECT_TRUE(seen.cancelButton.contains(QStringLiteral("キャンセル"))) << seen.cancelButton.toStdString();
}

// With the picture folder there it starts inside it, again with nothing typed.
TEST_F(FileDialogTest, StartsInThePictureFolderWhenItExists)
{
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("picture")));
    const Seen seen = openAndEscape(choice);
    EXPECT_EQ(seen.folder, QDir(work.filePath(QStringLiteral("picture"))).absolutePath());
    EXPECT_EQ(seen.fileName, QString());
}

} // namespace
