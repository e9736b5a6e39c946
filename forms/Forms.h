#pragma once

#include "forms/state/PictureSet.h"

#include <cstdint>
#include <memory>

class Announcer;
class CardWindow;
class DrawState;
class InputBlock;
class Mascot;
class MascotWindows;

// The program's state and its five windows, made in the order the program
// needs: the main window, the number-entry window, the palette (visible at
// once, beside the main window, with the main window's pictures), then the
// two mascot windows. The windows are told of each other here and nowhere
// else; destroyed in reverse order.
class Forms {
public:
    // `mascot` speaks instead of the mascot windows when given (not owned).
    explicit Forms(std::uint32_t seed, Mascot *mascot = nullptr);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // The main window comes on the screen, after the palette.
    void showMainWindow();

    DrawState &state() { return *state_; }
    // The card, made on its first opening; null until then.
    CardWindow *card() { return card_.get(); }
    // Opens the card beside the main window and the palette, or closes it.
    void toggleCard();
    PictureSet &pictures() { return pictures_; }

private:
    void connectWindows();
    void keepClearOfGrownMainWindow();

    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<MascotWindows> mascotWindows_;
    PictureSet pictures_;
    std::unique_ptr<DrawState> state_;
    std::unique_ptr<InputBlock> inputBlock_;
    std::unique_ptr<CardWindow> card_;
};
