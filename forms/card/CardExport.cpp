// Taking the card along: its filled lines to the clipboard or into a file,
// the same text either way.
#include "forms/card/CardWindow.h"

#include "forms/Phrasebook.h"
#include "forms/state/Announcer.h"
#include "forms/state/DrawState.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Prompt.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>

void CardWindow::buildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("cardMenu"));
    copyAction_ = menu_->addAction(QStringLiteral("コピー(&C)"));
    copyAction_->setObjectName(QStringLiteral("copyCard"));
    // Shown in the menu; the window answers the keys itself.
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, runtime::guard([this] { copyLines(); }));
    QAction *save = menu_->addAction(QStringLiteral("保存(&S)…"));
    save->setObjectName(QStringLiteral("saveCard"));
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WidgetShortcut);
    connect(save, &QAction::triggered, this, runtime::guard([this] { saveLines(); }));
    connect(menu_, &QMenu::aboutToShow, this,
            runtime::guard([this] { copyAction_->setEnabled(state_.card().filledCount() > 0); }));
}

void CardWindow::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    runtime::guarded([&] { menu_->exec(event->globalPos()); });
}

void CardWindow::copyLines()
{
    const int filled = state_.card().filledCount();
    if (filled == 0) {
        tell(QStringLiteral("埋まっている行がないので、コピーしません"), phrase::cardNothingToCopy());
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(engine::cardText(state_.card())));
    tell(QStringLiteral("%1行をコピーしました").arg(filled), phrase::cardCopied(filled));
}

void CardWindow::saveLines()
{
    const int filled = state_.card().filledCount();
    if (filled == 0) {
        tell(QStringLiteral("埋まっている行がないので、保存しません"), phrase::cardNothingToCopy());
        return;
    }
    runtime::FileChoice choice;
    choice.title = QStringLiteral("申込カードの保存");
    choice.filter = QStringLiteral("テキスト|*.txt|すべてのファイル|*.*");
    choice.initialDir = QDir::homePath();
    choice.fileName = saveName_.isEmpty() ? QStringLiteral("申込カード.txt") : saveName_;
    if (!runtime::prompt().chooseSaveFile(choice))
        return;
    // Written beside the file and put in its place whole: a failure leaves
    // whatever was there before, and the card keeps its lines either way.
    // As text, so that Windows gets its own line ends, as the clipboard does.
    QSaveFile file(choice.fileName);
    const QByteArray text = QByteArray::fromStdString(engine::cardText(state_.card()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text) != text.size() ||
        !file.commit()) {
        const QString why = file.errorString();
        runtime::prompt().beep(runtime::BeepKind::Error);
        runtime::prompt().showMessage(QStringLiteral("%1 に保存できませんでした: %2")
                                          .arg(QDir::toNativeSeparators(choice.fileName), why));
        tell(QStringLiteral("保存できませんでした"), phrase::cardSaveFailed());
        return;
    }
    saveName_ = choice.fileName;
    tell(QStringLiteral("%1 に保存しました").arg(QFileInfo(choice.fileName).fileName()), phrase::cardSaved());
}
