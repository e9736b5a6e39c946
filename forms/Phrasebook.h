#pragma once

#include "engine/LineRules.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Every text the program speaks or flashes on a braille display, in one
// place. Spoken words are kana where a kanji would stand: the common
// Japanese voice reads each kanji as a foreign letter.
namespace phrase {

// --- Copying the pick

// The six numbers went to the clipboard.
QString pickCopied();
// Nothing copied: a slot shows no number yet.
QString copyNeedsSixNumbers();
// Nothing copied: the numbers still change.
QString copyDuringDraw();

// --- Ball pictures

// The settings view came into sight at the user's asking.
QString pictureViewOpened();
// What a current picture does with the keys, heard after its number.
QString pictureKeys();
// A file was chosen to replace picture `index` (0 is the blank ball).
QString pictureChosen(int index, const QString &fileName);

// --- Everything else

// One of the mascot's remarks, in the order of her panels Panel1..Panel11:
// as her balloon draws it, a cell per character, and as she is heard.
struct Remark {
    QStringList cells; // drawn, exactly as written; "?!" shares a cell
    QString spoken;    // the same words in kana
    QString drawn() const { return cells.join(QString()); }
};
inline constexpr int kRemarkCount = 11;
const Remark &remark(int panel); // 0..10
// A remark heard with what follows it, the numbers of the pick.
QString remarkWith(const QString &spoken, const QString &andThen);

// The mascot windows: what the window list calls her, and what the greeting
// window is named as it opens.
QString mascot();
QString greeting();
QString farewell();

// A slot as it stands, after a fix or a release and in the pick alike:
// "スロット3: 7 こてい", "スロット3: おまかせ". Ball 0 is the open slot.
QString slot(int slot, int ball, bool fixed);
// Items said one after another: "3、9、21".
QString list(const QStringList &items);
// The pick asked for while a draw runs: the numbers still flicker.
QString drawing();

// The keys, said by F1 in the main window and in the palette.
QString mainHelp();
QString paletteHelp();
// The three buttons below the compact window, reached by Tab alone.
QString closeViewButton();
QString changePicturesButton();
QString loadSetButton();

// What the buttons did.
QString resetDone(bool stoppedADraw);
QString viewClosed();
QString viewAlreadyClosed();
QString picturesChanged();
QString setLoaded();

// Keys that can do nothing say why.
QString noReleaseWhileDrawing();
QString slotAlreadyOpen(int slot);
QString slotAlreadyFixed(int slot);
QString paletteLocked();

// The palette and its balls.
QString palette();
QString ball(int n);
// A ball with its mark, as its name and as said when marked: "7 かならず いれる",
// "13 いれない"; plain "7" when unmarked.
QString ballIncluded(int n);
QString ballExcluded(int n);
QString ballUnmarked(int n);
QString marksCleared();
QString ballChosen(int n);
QString ballLetGo(int n);
QString noBallChosen();

// --- The card

// What the window and its lines are called.
QString card();
// A line as it stands: "A 3、9、21、33、38、42", "B あき".
QString cardLine(int index, const engine::Line &line);
QString cardLineEmpty(int index);
// "5くち 1,000えん"; "0くち" for none.
QString cardCost(int lines, const QString &groupedYen);
QString cardLineCleared(int index);
// A line opened for typing into, and the typing given up.
QString cardLineEditing(int index);
QString cardEditCancelled(int index);
// Why a typed line was refused.
QString entryBadCharacter();
QString entryOutOfRange(int number);
QString entryRepeated(int number);
QString entryWrongCount(int count);
// The card's lines as the clipboard got them, or why nothing was copied.
QString cardCopied(int lines);
QString cardNothingToCopy();
QString cardSaved();
QString cardSaveFailed();
// A draw for the card filled fewer lines than were empty: the fixes and
// marks leave no more lines that differ.
QString cardShortOfLines(int filled);
QString cardFull();
QString cardHelp();
// Heard after a line's name: what its keys do.
QString cardLineKeys();
// The card's buttons below the lines; its 当せん確認… is resultsCheck().
QString drawAllButton();

// --- The card checked against a draw's result

// "いっとう" .. "ごとう", "はずれ" for tier 0.
QString tier(int tier);
// "A さんとう", "B ごとう 1,000えん", "C はずれ".
QString lineVerdict(int index, int tier, std::optional<std::int64_t> yen);
QString prizeTotal(std::int64_t yen);
QString linesWon(int lines);
QString resultsCheck();
// The view's seven fields: 0..5 the main numbers, 6 the bonus; the labels
// above them, and the list of a table's draws.
QString resultField(int index);
QString mainNumbersLabel();
QString bonusLabel();
QString drawChoice();
// The view's buttons.
QString fromFileButton();
QString checkButton();
QString closeButton();
// A number typed into the result's fields, refused, and why.
QString resultNotANumber(const QString &field);
QString resultOutOfRange(const QString &field, int number);
QString resultRepeated(const QString &field, int number);
QString resultIncomplete();
// What was read from a results file.
QString resultRead(int drawNumber);

// Every entry of every section, with sample arguments, for checking them
// all at once.
std::vector<QString> everyEntry();

} // namespace phrase
