// The phrasebook: every entry is something the Japanese voice can say, and a
// remark is drawn and heard from one entry.
#include "FormsFixture.h"

#include "forms/Phrasebook.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <array>

namespace {

// How espeak-ng -x spells the switch to an English "Chinese letter", which it
// says for every kanji its Japanese voice has no reading of.
const QString kChineseLetter = QStringLiteral("tS'aIni:z");

QString phonemes(const QString &espeak, const QString &words)
{
    QProcess process;
    process.start(espeak, {QStringLiteral("-q"), QStringLiteral("-x"), QStringLiteral("-v"),
                           QStringLiteral("ja"), words});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(espeak-ng failed: %1)")
            .arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(Phrasebook, EveryEntryIsSaidWithoutAChineseLetter)
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty())
        GTEST_SKIP() << "espeak-ng is not installed";
    // The marker is what a kanji gives, and kana do not.
    ASSERT_TRUE(phonemes(espeak, QStringLiteral("ええのが来ますように。")).contains(kChineseLetter));
    ASSERT_FALSE(phonemes(espeak, QStringLiteral("ええのがきますように。")).contains(kChineseLetter));
    // A kanji that starts a word before kana is dropped without a sound
    // ("目まわって" is heard as "まわって"): behind a kana and without the
    // pauses, every kanji shows.
    const auto squeezed = [](QString words) {
        words.remove(QRegularExpression(QStringLiteral("[\\s、。]")));
        return QStringLiteral("あ") + words;
    };
    ASSERT_FALSE(phonemes(espeak, QStringLiteral("目まわってきた。")).contains(kChineseLetter));
    ASSERT_TRUE(phonemes(espeak, squeezed(QStringLiteral("目まわってきた。"))).contains(kChineseLetter));

    const std::vector<QString> entries = phrase::everyEntry();
    ASSERT_GE(entries.size(), static_cast<std::size_t>(phrase::kRemarkCount));
    for (const QString &words : entries) {
        for (const QString &probe : {words, squeezed(words)}) {
            const QString said = phonemes(espeak, probe);
            EXPECT_FALSE(said.isEmpty()) << probe.toStdString();
            EXPECT_FALSE(said.contains(kChineseLetter))
                << probe.toStdString() << " -> " << said.toStdString();
        }
    }
}

class PhrasebookForms : public FormsFixture {};

// Each balloon draws the remark as written and is heard in kana, both from
// the remark's one entry.
TEST_F(PhrasebookForms, RemarksAreDrawnAndHeardFromOneEntry)
{
    const std::array<QString, phrase::kRemarkCount> drawn{
        QStringLiteral("ええのが来ますように。"), QStringLiteral("そこそこやねぇ。"),
        QStringLiteral("これ、いけるかも。"),     QStringLiteral("しっかりしいや！"),
        QStringLiteral("目まわってきた。"),       QStringLiteral("ひょっとして?!"),
        QStringLiteral("こんなん要らんワ。"),     QStringLiteral("うそやろ、1等や！"),
        QStringLiteral("大当たりやんか！"),       QStringLiteral("当たってるやん。"),
        QStringLiteral("次があるがな。")};
    const std::array<QString, phrase::kRemarkCount> heard{
        QStringLiteral("ええのがきますように。"), QStringLiteral("そこそこやねぇ。"),
        QStringLiteral("これ、いけるかも。"),     QStringLiteral("しっかりしいや！"),
        QStringLiteral("めまわってきた。"),       QStringLiteral("ひょっとして?!"),
        QStringLiteral("こんなんいらんワ。"),     QStringLiteral("うそやろ、いっとうや！"),
        QStringLiteral("おおあたりやんか！"),     QStringLiteral("あたってるやん。"),
        QStringLiteral("つぎがあるがな。")};
    for (int i = 0; i < phrase::kRemarkCount; ++i) {
        const phrase::Remark &remark = phrase::remark(i);
        QWidget *panel = formQumboSpk->panelOf(static_cast<Message>(i));
        ASSERT_EQ(panel, formQumboSpk->findChild<QWidget *>(QStringLiteral("Panel%1").arg(i + 1))) << i;
        QString cells;
        for (const QWidget *cell : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            cells += cell->accessibleName();
        EXPECT_EQ(remark.drawn(), drawn[i]) << i;
        EXPECT_EQ(cells, remark.drawn()) << "Panel" << i + 1;
        EXPECT_EQ(remark.spoken, heard[i]) << i;
        EXPECT_EQ(panel->accessibleName(), remark.spoken) << "Panel" << i + 1;
    }
}
