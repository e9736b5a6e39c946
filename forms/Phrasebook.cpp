/*
 * Builds the Japanese phrases the program's windows speak or show, each as a finished QString.
 * Most functions return one fixed sentence; the others fill in numbers or names, or choose between
 * wordings, and share small helpers for ball numbers, lists, card line letters and yen amounts, so
 * that a thing is worded the same wherever it is mentioned. Kanji stand only in the cells of the
 * mascot's remarks; all other words are in kana, mostly with spaces between them. The functions
 * keep no state apart from the constant table of remarks. everyEntry() calls the whole set with
 * sample values.
 */
#include "forms/Phrasebook.h"

#include "engine/Card.h"

#include <QLocale>

#include <array>

namespace phrase {

// --- Copying the pick

QString pickCopied()
{
    return QStringLiteral("コピーしました");
}

// Words for the state in which engine::pickText() gives no text because a slot still shows no
// number.
QString copyNeedsSixNumbers()
{
    return QStringLiteral("ばんごうが そろうまで コピーできません");
}

QString copyDuringDraw()
{
    return QStringLiteral("ちゅうせんちゅうは コピーできません");
}

// --- Ball pictures

QString pictureViewOpened()
{
    return QStringLiteral("ボールの えの せっていを ひらきました");
}

QString pictureKeys()
{
    return QStringLiteral("やじるしで となりへ、Enter で ファイルを えらぶ");
}

// Says which ball `fileName` was chosen for, and that the picture changes only with へんこうする. Both
// values go to a single arg() call, which fills the markers in one pass, so a file name that
// itself contains "%1" is left as it is.
QString pictureChosen(int index, const QString &fileName)
{
    return QStringLiteral("%1に %2を えらびました。へんこうする で かわります")
        .arg(QString::number(index), fileName);
}

// --- Everything else

namespace {

// Turns each literal into one list item. A cell may hold more than one character: "?!" is a single
// cell. fromUtf16 gets no length and reads up to the terminating zero, so a cell cannot be a bare
// character array without one.
QStringList cells(std::initializer_list<const char16_t *> texts)
{
    QStringList out;
    for (const char16_t *text : texts)
        out << QString::fromUtf16(text);
    return out;
}

// The remarks in panel order, since remark() uses the panel as the index. Each pairs the written
// text, cut into cells, with the same sentence as it is spoken, in kana: 目 is spoken め, and 1等 is
// spoken いっとう. Change both halves together, or what is seen and what is heard drift apart.
const std::array<Remark, kRemarkCount> &remarks()
{
    // Built on the first call and kept until the program ends, so references handed out stay
    // valid. More rows than kRemarkCount do not compile, but fewer would compile and leave empty
    // remarks at the end.
    static const std::array<Remark, kRemarkCount> all{{
        {cells({u"え", u"え", u"の", u"が", u"来", u"ま", u"す", u"よ", u"う", u"に", u"。"}),
         QStringLiteral("ええのがきますように。")},
        {cells({u"そ", u"こ", u"そ", u"こ", u"や", u"ね", u"ぇ", u"。"}), QStringLiteral("そこそこやねぇ。")},
        {cells({u"こ", u"れ", u"、", u"い", u"け", u"る", u"か", u"も", u"。"}),
         QStringLiteral("これ、いけるかも。")},
        {cells({u"し", u"っ", u"か", u"り", u"し", u"い", u"や", u"！"}), QStringLiteral("しっかりしいや！")},
        {cells({u"目", u"ま", u"わ", u"っ", u"て", u"き", u"た", u"。"}), QStringLiteral("めまわってきた。")},
        {cells({u"ひ", u"ょ", u"っ", u"と", u"し", u"て", u"?!"}), QStringLiteral("ひょっとして?!")},
        {cells({u"こ", u"ん", u"な", u"ん", u"要", u"ら", u"ん", u"ワ", u"。"}),
         QStringLiteral("こんなんいらんワ。")},
        {cells({u"う", u"そ", u"や", u"ろ", u"、", u"1", u"等", u"や", u"！"}),
         QStringLiteral("うそやろ、いっとうや！")},
        {cells({u"大", u"当", u"た", u"り", u"や", u"ん", u"か", u"！"}),
         QStringLiteral("おおあたりやんか！")},
        {cells({u"当", u"た", u"っ", u"て", u"る", u"や", u"ん", u"。"}), QStringLiteral("あたってるやん。")},
        {cells({u"次", u"が", u"あ", u"る", u"が", u"な", u"。"}), QStringLiteral("つぎがあるがな。")},
    }};
    return all;
}

} // namespace

const Remark &remark(int panel)
{
    // at() checks the range: a panel past the last remark throws std::out_of_range, and so does a
    // negative one, which the cast turns into a huge index.
    return remarks().at(static_cast<std::size_t>(panel));
}

// Joins a remark and what follows it with one space: "これ、いけるかも。" and "3、9、21" give "これ、いけるかも。
// 3、9、21". With nothing to follow, the remark comes back without a trailing space.
QString remarkWith(const QString &spoken, const QString &andThen)
{
    return andThen.isEmpty() ? spoken : spoken + QLatin1Char(' ') + andThen;
}

QString mascot()
{
    return QStringLiteral("おばちゃん");
}

QString greeting()
{
    return QStringLiteral("おばちゃんのごあいさつ");
}

QString farewell()
{
    return QStringLiteral("おばちゃんのおみおくり");
}

// Words for one slot, whose number is said as passed, without adding one. slot(2, 9, true) gives
// "スロット2: 9 こてい" and slot(3, 0, false) gives "スロット3: おまかせ". A ball of 0 or less counts as no
// number; こてい is added for a fixed slot whatever the ball is.
QString slot(int slot, int ball, bool fixed)
{
    QString words = QStringLiteral("スロット%1: ").arg(slot);
    words += ball > 0 ? QString::number(ball) : QStringLiteral("おまかせ");
    if (fixed)
        words += QStringLiteral(" こてい");
    return words;
}

// The Japanese comma stands between items only, so one item comes back bare and an empty list
// gives an empty string.
QString list(const QStringList &items)
{
    return items.join(QStringLiteral("、"));
}

QString drawing()
{
    return QStringLiteral("ちゅうせんちゅう");
}

// Here 1 to 6 release a slot, while in paletteHelp() the same digits fix a ball in one. Both texts
// name keys literally and must follow any change of the keys.
QString mainHelp()
{
    return QStringLiteral("F5 で ばんごう、F6 で ボールへ、1から6で はずす、F7 で もうしこみカード");
}

QString paletteHelp()
{
    // The adjacent literals join into one sentence. The space that ends the first two pieces is
    // the word break there, so keep it when rewrapping.
    return QStringLiteral("やじるしで いどう、1から6で そのスロットに こてい、スペースで えらんで "
                          "スロットを クリック、Esc で はなす。Insert で かならず いれる、Delete で "
                          "いれない。F5 で ばんごう、F6 で もどる、F1 で この せつめい");
}

QString closeViewButton()
{
    return QStringLiteral("がぞうせっていを とじる");
}

QString changePicturesButton()
{
    return QStringLiteral("えらんだ がぞうに かえる");
}

QString loadSetButton()
{
    return QStringLiteral("フォルダの がぞうを よみこむ");
}

// Both wordings end by saying that all slots are open again; a reset that interrupted a draw says
// first that it was stopped.
QString resetDone(bool stoppedADraw)
{
    return stoppedADraw ? QStringLiteral("とめました。ぜんぶ おまかせ") : QStringLiteral("ぜんぶ おまかせ");
}

QString viewClosed()
{
    return QStringLiteral("がぞうせっていを とじました");
}

QString viewAlreadyClosed()
{
    return QStringLiteral("がぞうせっていは とじています");
}

QString picturesChanged()
{
    return QStringLiteral("がぞうを かえました");
}

QString setLoaded()
{
    return QStringLiteral("がぞうを よみこみました。みせています");
}

QString noReleaseWhileDrawing()
{
    return QStringLiteral("ちゅうせんちゅうは はずせません");
}

// Uses おまかせ, the word slot() has for a slot without a number, so the two agree. The slot number is
// said as passed.
QString slotAlreadyOpen(int slot)
{
    return QStringLiteral("スロット%1は もう おまかせ").arg(slot);
}

QString slotAlreadyFixed(int slot)
{
    return QStringLiteral("スロット%1は もう こてい").arg(slot);
}

QString paletteLocked()
{
    return QStringLiteral("ちゅうせんちゅうは ボールは つかえません");
}

QString palette()
{
    return QStringLiteral("ボール");
}

// Plain decimal without padding, so 3 is "3" here, whereas engine::pickText() writes "03".
QString ball(int n)
{
    return QString::number(n);
}

QString ballIncluded(int n)
{
    return QStringLiteral("%1 かならず いれる").arg(n);
}

QString ballExcluded(int n)
{
    return QStringLiteral("%1 いれない").arg(n);
}

// The third state beside ballIncluded() and ballExcluded(): neither mark is set. All three begin
// with the number, so the ball is heard before its state.
QString ballUnmarked(int n)
{
    return QStringLiteral("%1 しるし なし").arg(n);
}

QString marksCleared()
{
    return QStringLiteral("しるしを ぜんぶ けしました");
}

QString ballChosen(int n)
{
    return QStringLiteral("%1を えらびました").arg(n);
}

QString ballLetGo(int n)
{
    return QStringLiteral("%1を はなしました").arg(n);
}

QString noBallChosen()
{
    return QStringLiteral("えらんだ ボールは ありません");
}

// The words of every section.
QString card()
{
    return QStringLiteral("もうしこみカード");
}

namespace {

// The name of a card line, taken from the engine so that these phrases and the card agree on it.
// `index` counts from zero. It returns a QString, not a character, so that the callers' + joins
// text.
QString letter(int index)
{
    return QString(QChar(engine::lineLetter(index)));
}

} // namespace

// The letter, then the numbers in the order `line` holds them; nothing is sorted here. {3, 9, 21,
// 33, 38, 42} gives the letter followed by "3、9、21、33、38、42".
QString cardLine(int index, const engine::Line &line)
{
    QStringList numbers;
    for (int n : line)
        numbers << ball(n);
    return letter(index) + QStringLiteral(" ") + list(numbers);
}

QString cardLineEmpty(int index)
{
    return letter(index) + QStringLiteral(" あき");
}

// `groupedYen` must come with its thousands separators already in, as it is inserted unchanged: 5
// and "1,000" give "5くち 1,000えん". With no lines the amount is left out and `groupedYen` is
// ignored.
QString cardCost(int lines, const QString &groupedYen)
{
    if (lines == 0)
        return QStringLiteral("0くち");
    return QStringLiteral("%1くち %2えん").arg(lines).arg(groupedYen);
}

QString cardLineCleared(int index)
{
    return letter(index) + QStringLiteral(" とりけし");
}

QString cardLineEditing(int index)
{
    return letter(index) +
           QStringLiteral(" にゅうりょく。すうじ 6つを くぎって、Enter で きめる、Esc で やめる");
}

QString cardEditCancelled(int index)
{
    return letter(index) + QStringLiteral(" もとのまま");
}

QString entryBadCharacter()
{
    return QStringLiteral("すうじと くぎり いがいの もじが あります");
}

// The limits 1 and 43 are part of the words, here and in resultOutOfRange(), so a different
// highest ball means changing both by hand.
QString entryOutOfRange(int number)
{
    return QStringLiteral("%1 は 1から43の そとです").arg(number);
}

QString entryRepeated(int number)
{
    return QStringLiteral("%1 が 2かい あります").arg(number);
}

// Tells both the count found and the six needed; entryWrongCount(5) says there are 5 and 6 are
// required.
QString entryWrongCount(int count)
{
    return QStringLiteral("すうじが %1こ です。6こ いります").arg(count);
}

QString cardCopied(int lines)
{
    return QStringLiteral("%1ぎょう コピー しました").arg(lines);
}

QString cardNothingToCopy()
{
    return QStringLiteral("うまっている ぎょうが ないので、コピー しません");
}

QString cardSaved()
{
    return QStringLiteral("ほぞん しました");
}

QString cardSaveFailed()
{
    return QStringLiteral("ほぞん できませんでした");
}

// Explains a partial fill: too few different combinations fit the marks, so only `filled` lines
// were filled.
QString cardShortOfLines(int filled)
{
    return QStringLiteral("しるしに あう ちがう くみあわせが たりないので、%1ぎょう だけ うめました")
        .arg(filled);
}

QString cardFull()
{
    return QStringLiteral("あいている ぎょうが ありません");
}

QString cardHelp()
{
    return QStringLiteral(
        "うえした やじるしで ぎょうを えらぶ、Enter で にゅうりょく、Delete で とりけし。"
        "コントロール エンターで まとめて あてる、コントロール C で コピー、コントロール S で "
        "ほぞん。F5 で ぜんぶ よむ、F6 で もどる、Esc で とじる");
}

QString cardLineKeys()
{
    return QStringLiteral("Enter で にゅうりょく");
}

QString drawAllButton()
{
    return QStringLiteral("まとめて あてる");
}

// Takes the numbering of engine::Verdict::tier, where 0 is a losing line and 1 to 5 are the
// prizes, so the order of the names matters.
QString tier(int tier)
{
    static const char16_t *const names[] = {u"はずれ",   u"いっとう", u"にとう",
                                            u"さんとう", u"よんとう", u"ごとう"};
    // The range is tested before the array is read; a number outside 0..5 is worded as はずれ.
    return QString::fromUtf16(names[tier >= 0 && tier <= 5 ? tier : 0]);
}

namespace {

// The English locale is named outright so that the grouping does not follow the user's settings:
// 1234567 is always "1,234,567えん". The cast selects the qlonglong overload whichever type
// std::int64_t is on the platform.
QString yenSaid(std::int64_t yen)
{
    return QLocale(QLocale::English).toString(static_cast<qlonglong>(yen)) + QStringLiteral("えん");
}

} // namespace

QString lineVerdict(int index, int tierWon, std::optional<std::int64_t> yen)
{
    QString said = letter(index) + QStringLiteral(" ") + tier(tierWon);
    // The amount needs both a prize and a known sum. Tier 3 with 1234567 ends in "さんとう
    // 1,234,567えん"; without a sum it ends in "さんとう". A losing line never names an amount, even if
    // one is passed. An amount of 0 is still said, because the test is whether the optional holds
    // a value.
    if (tierWon != 0 && yen)
        said += QStringLiteral(" ") + yenSaid(*yen);
    return said;
}

QString prizeTotal(std::int64_t yen)
{
    return QStringLiteral("ごうけい ") + yenSaid(yen);
}

QString linesWon(int lines)
{
    return lines == 0 ? QStringLiteral("あたり なし") : QStringLiteral("あたり %1くち").arg(lines);
}

QString resultsCheck()
{
    return QStringLiteral("とうせん かくにん");
}

// Fields count from zero but are said from one: 0 to 5 give "ほんすうじ 1" to "ほんすうじ 6", and 6 is the
// bonus.
QString resultField(int index)
{
    return index < 6 ? mainNumbersLabel() + QStringLiteral(" %1").arg(index + 1) : bonusLabel();
}

QString mainNumbersLabel()
{
    return QStringLiteral("ほんすうじ");
}

QString bonusLabel()
{
    return QStringLiteral("ボーナスすうじ");
}

QString drawChoice()
{
    return QStringLiteral("かい");
}

QString fromFileButton()
{
    return QStringLiteral("ファイルから よむ");
}

QString checkButton()
{
    return QStringLiteral("かくにん");
}

QString closeButton()
{
    return QStringLiteral("とじる");
}

QString resultNotANumber(const QString &field)
{
    return field + QStringLiteral(" は すうじでは ありません");
}

// The arguments are filled one after the other, so `field` must not contain a marker such as "%2",
// which the second arg() would take for its own. The labels resultField() gives contain none.
QString resultOutOfRange(const QString &field, int number)
{
    return QStringLiteral("%1 の %2 は 1から43の そとです").arg(field).arg(number);
}

QString resultRepeated(const QString &field, int number)
{
    return QStringLiteral("%1 の %2 は ほかと おなじです").arg(field).arg(number);
}

QString resultIncomplete()
{
    return QStringLiteral("ほんすうじ 6つと ボーナスすうじを いれてください");
}

QString resultRead(int drawNumber)
{
    return QStringLiteral("だい%1かいの とうせん ばんごうを よみました").arg(drawNumber);
}

// One finished example of each phrase, and of each wording where a function chooses between
// several: resetDone() with true and false, tier() from 0 to 5, linesWon() with 0 and 2. A new
// phrase or branch is left out of the result until it is added here.
std::vector<QString> everyEntry()
{
    std::vector<QString> all;
    for (int i = 0; i < kRemarkCount; ++i)
        all.push_back(remarkWith(remark(i).spoken, list({ball(3), ball(9), ball(21)})));
    // Covers the three kinds of slot in one phrase: a number, a fixed number and an open slot.
    const QString pick = list({slot(1, 3, false), slot(2, 9, true), slot(3, 0, false)});
    for (const QString &words : {mascot(),
                                 greeting(),
                                 farewell(),
                                 pick,
                                 drawing(),
                                 mainHelp(),
                                 paletteHelp(),
                                 closeViewButton(),
                                 changePicturesButton(),
                                 loadSetButton(),
                                 resetDone(true),
                                 resetDone(false),
                                 viewClosed(),
                                 viewAlreadyClosed(),
                                 picturesChanged(),
                                 setLoaded(),
                                 noReleaseWhileDrawing(),
                                 slotAlreadyOpen(4),
                                 slotAlreadyFixed(5),
                                 paletteLocked(),
                                 palette(),
                                 ball(43),
                                 ballIncluded(7),
                                 ballExcluded(13),
                                 ballUnmarked(7),
                                 marksCleared(),
                                 ballChosen(7),
                                 ballLetGo(7),
                                 noBallChosen(),
                                 pickCopied(),
                                 copyNeedsSixNumbers(),
                                 copyDuringDraw(),
                                 pictureViewOpened(),
                                 pictureKeys(),
                                 pictureChosen(7, QStringLiteral("ball.bmp")),
                                 card(),
                                 cardLine(0, {3, 9, 21, 33, 38, 42}),
                                 cardLineEmpty(4),
                                 cardCost(5, QStringLiteral("1,000")),
                                 cardCost(0, QStringLiteral("0")),
                                 cardLineCleared(1),
                                 cardLineEditing(2),
                                 cardEditCancelled(2),
                                 entryBadCharacter(),
                                 entryOutOfRange(44),
                                 entryRepeated(7),
                                 entryWrongCount(5),
                                 cardCopied(5),
                                 cardNothingToCopy(),
                                 cardSaved(),
                                 cardSaveFailed(),
                                 cardShortOfLines(3),
                                 cardFull(),
                                 cardHelp(),
                                 cardLineKeys(),
                                 drawAllButton(),
                                 tier(0),
                                 tier(1),
                                 tier(2),
                                 tier(3),
                                 tier(4),
                                 tier(5),
                                 lineVerdict(0, 3, 1234567),
                                 lineVerdict(4, 0, std::nullopt),
                                 prizeTotal(1000),
                                 linesWon(0),
                                 linesWon(2),
                                 resultsCheck(),
                                 resultField(0),
                                 resultField(6),
                                 mainNumbersLabel(),
                                 bonusLabel(),
                                 drawChoice(),
                                 fromFileButton(),
                                 checkButton(),
                                 closeButton(),
                                 resultNotANumber(QStringLiteral("ボーナス")),
                                 resultOutOfRange(QStringLiteral("ほんすうじ 3"), 44),
                                 resultRepeated(QStringLiteral("ほんすうじ 2"), 7),
                                 resultIncomplete(),
                                 resultRead(1234)})
        all.push_back(words);
    return all;
}

} // namespace phrase
