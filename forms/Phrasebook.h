#pragma once

#include <QString>

// Every text the program speaks or flashes on a braille display, in one
// place. Spoken words are kana where a kanji would stand: the common
// Japanese voice reads each kanji as a foreign letter.
namespace phrase {

// --- Copying the pick

// --- Ball pictures

// --- Everything else

} // namespace phrase
