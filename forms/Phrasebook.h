#pragma once

#include <QString>

// Every text the program speaks or flashes on a braille display, in one
// place. Spoken words are kana where a kanji would stand: the common
// Japanese voice reads each kanji as a foreign letter.
namespace phrase {

// --- Copying the pick

// The six numbers went to the clipboard.
extern const QString pickCopied;
// Nothing copied: a slot shows no number yet.
extern const QString copyNeedsSixNumbers;
// Nothing copied: the numbers still change.
extern const QString copyDuringDraw;

// --- Ball pictures

// The settings view came into sight at the user's asking.
extern const QString pictureViewOpened;
// What a current picture does with the keys, heard after its number.
extern const QString pictureKeys;
// A file was chosen to replace picture `index` (0 is the blank ball).
QString pictureChosen(int index, const QString &fileName);

// --- Everything else

} // namespace phrase
