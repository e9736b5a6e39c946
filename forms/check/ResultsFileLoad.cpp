// Reading a draw's result from a file the user downloaded: the bank's file of
// one draw, or a table of many, where the user picks the draw.
#include "forms/check/ResultsCheckView.h"

#include "forms/Phrasebook.h"
#include "forms/state/Announcer.h"
#include "results/ResultsReader.h"
#include "runtime/Prompt.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace {

QString drawTitle(const results::DrawResult &draw)
{
    const QString date = QString::fromStdU16String(draw.dateText);
    return date.isEmpty() ? QStringLiteral("第%1回").arg(draw.drawNumber)
                          : QStringLiteral("第%1回 %2").arg(draw.drawNumber).arg(date);
}

} // namespace

void ResultsCheckView::loadFile()
{
    runtime::FileChoice choice;
    choice.title = QStringLiteral("当せん番号のファイルを開く");
    choice.filter = QStringLiteral("当せん番号のファイル|*.txt;*.csv|すべてのファイル|*.*");
    choice.initialDir = lastFile_.isEmpty() ? QDir::homePath() : QFileInfo(lastFile_).absolutePath();
    choice.fileName = lastFile_;
    if (!runtime::prompt().chooseFile(choice))
        return;
    lastFile_ = choice.fileName;
    const results::ResultsReading reading =
        results::readResultsFile(std::filesystem::path(choice.fileName.toStdU16String()));
    if (!reading.ok()) {
        // Nothing changes: the fields keep what they had.
        runtime::prompt().beep(runtime::BeepKind::Error);
        runtime::prompt().showMessage(
            QStringLiteral("%1 は読めません。\n%2")
                .arg(QDir::toNativeSeparators(choice.fileName),
                     QString::fromStdString(results::describeResultsError(*reading.error))));
        return;
    }
    draws_ = reading.draws;
    drawChoice_->clear();
    for (const results::DrawResult &draw : draws_)
        drawChoice_->addItem(drawTitle(draw));
    drawChoice_->setVisible(draws_.size() > 1);
    showDraw(0);
    // Next the user picks the draw, or checks the one read: Return then
    // presses 確認, not ファイルから… again.
    if (draws_.size() > 1)
        drawChoice_->setFocus(Qt::OtherFocusReason);
    else
        checkButton_->setFocus(Qt::OtherFocusReason);
}

void ResultsCheckView::showDraw(int index)
{
    if (index < 0 || index >= static_cast<int>(draws_.size()))
        return;
    const results::DrawResult &draw = draws_[static_cast<std::size_t>(index)];
    filling_ = true;
    for (int i = 0; i < 6; ++i)
        numberField(i)->setText(QString::number(draw.mainNumbers[static_cast<std::size_t>(i)]));
    numberField(6)->setText(QString::number(draw.bonus));
    filling_ = false;
    for (int i = 0; i < 7; ++i)
        judgeField(i, false);
    payouts_ = draw.payouts;
    drawShown_->setText(draws_.size() > 1 ? QString() : drawTitle(draw));
    drawChoice_->setCurrentIndex(index);
    announcer_.say(phrase::resultRead(draw.drawNumber));
}
