// Where the palette stands beside the main window, on screens of every size.
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The main window's outer sizes, compact and grown for the picture view,
// and the palette's; the palette's distance from the main window's corner as
// on the 1024 x 768 screen (740, 203 beside a window centred at 319, 277).
const QSize kMain(386, 214);
const QSize kMainGrown(386, 406);
const QSize kPalette(250, 497);
const QPoint kOffset(421, -74);

struct Screen {
    const char *what;
    QRect screen;    // where the main window is centred
    QRect available; // where windows may stand: the screen less its panels
    QPoint main;     // expected
    QPoint palette;  // expected
    bool clear;      // the palette leaves the main window, grown too, uncovered
};

TEST(WindowPlacement, PaletteBesideTheCentredMainWindowOnEveryScreen)
{
    const std::vector<Screen> screens{
        {"1024x768, as laid out", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {319, 277}, {740, 203}, true},
        {"1280x1024", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {447, 405}, {868, 331}, true},
        {"1366x768", {0, 0, 1366, 768}, {0, 0, 1366, 768}, {490, 277}, {911, 203}, true},
        {"1920x1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {767, 433}, {1188, 359}, true},
        {"2560x1440 at scale 2", {0, 0, 1280, 720}, {0, 0, 1280, 720}, {447, 253}, {868, 179}, true},
        {"second screen to the right",
         {1920, 0, 1280, 1024},
         {1920, 0, 1280, 1024},
         {2367, 405},
         {2788, 331},
         true},
        // A panel at the top pushes the palette down only as far as needed.
        {"1024x768, 220 px top panel", {0, 0, 1024, 768}, {0, 220, 1024, 548}, {319, 277}, {740, 220}, true},
        // A dock on the right leaves no room on the right: the other side.
        {"1024x768, 124 px dock on the right",
         {0, 0, 1024, 768},
         {0, 0, 900, 768},
         {319, 277},
         {34, 203},
         true},
        // A panel on the left as well: the left side, less of a gap.
        {"1024x768, panels left and right",
         {0, 0, 1024, 768},
         {60, 0, 840, 768},
         {319, 277},
         {60, 203},
         true},
        // Too small for both side by side: on the screen, over the main window's edge.
        {"800x600", {0, 0, 800, 600}, {0, 0, 800, 600}, {207, 193}, {550, 103}, false},
        {"1280x1024 at scale 2", {0, 0, 640, 512}, {0, 0, 640, 512}, {127, 149}, {390, 15}, false},
        {"smaller than the palette", {0, 0, 200, 400}, {0, 0, 200, 400}, {-93, 93}, {0, 0}, false},
    };
    for (const Screen &s : screens) {
        const QPoint main = platform::centredIn(s.screen, kMain);
        EXPECT_EQ(main, s.main) << s.what;
        const QRect compact(main, kMain);
        const QRect grown(main, kMainGrown);
        const QPoint palette = platform::placeBeside(s.available, compact, grown, kPalette, kOffset);
        EXPECT_EQ(palette, s.palette) << s.what;
        const QRect place(palette, kPalette);
        if (kPalette.width() <= s.available.width() && kPalette.height() <= s.available.height()) {
            EXPECT_TRUE(s.available.contains(place)) << s.what;
        }
        EXPECT_EQ(!place.intersects(grown), s.clear) << s.what;
    }
}

// Where no side is clear of the grown window but one is clear of the compact
// one, the palette keeps clear of the compact one: below it here.
TEST(WindowPlacement, ClearOfTheCompactWindowWhenTheGrownOneLeavesNoRoom)
{
    const QRect area(0, 0, 500, 768);
    const QRect compact(QPoint(0, 0), kMain);
    const QRect grown(QPoint(0, 0), kMainGrown);
    const QSize palette(250, 400);
    const QPoint corner = platform::placeBeside(area, compact, grown, palette, kOffset);
    EXPECT_EQ(corner, QPoint(250, 249));
    EXPECT_FALSE(QRect(corner, palette).intersects(compact));
}

} // namespace
