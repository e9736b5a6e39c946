// Where the palette stands beside the main window, and the mascot's remark
// beside the slots, on screens of every size.
#include "engine/WindowPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace engine {

// Failures name the places.
void PrintTo(const Point &p, std::ostream *out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}

} // namespace engine

namespace {

using engine::Point;
using engine::Rect;
using engine::rectAt;
using engine::Size;

// The main window's outer sizes, compact and grown for the picture view,
// and the palette's; the palette's distance from the main window's corner as
// on the 1024 x 768 screen (740, 203 beside a window centred at 319, 277).
const Size kMain{386, 214};
const Size kMainGrown{386, 406};
const Size kPalette{250, 497};
const Point kOffset{421, -74};

struct Screen {
    const char *what;
    Rect screen;    // where the main window is centred
    Rect available; // where windows may stand: the screen less its panels
    Point main;     // expected
    Point palette;  // expected
    bool clear;     // the palette leaves the main window, grown too, uncovered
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
        // Centred, the main window leaves no room beside it, but the two fit
        // side by side: the pair centred, heights as before.
        {"800x600", {0, 0, 800, 600}, {0, 0, 800, 600}, {64, 193}, {485, 103}, true},
        // The palette taller than the screen: its top in sight.
        {"1280x720 at scale 1.5", {0, 0, 853, 480}, {0, 0, 853, 480}, {91, 133}, {512, 0}, true},
        // Room for the pair only with the gap narrowed to 4 px.
        {"1280x1024 at scale 2", {0, 0, 640, 512}, {0, 0, 640, 512}, {0, 149}, {390, 15}, true},
        {"800x600 under a 40 px panel on the left",
         {0, 0, 800, 600},
         {40, 0, 760, 600},
         {84, 193},
         {505, 103},
         true},
        // Too small for both side by side: on the screen, over the main window's edge.
        {"1280x1024 at scale 2.5", {0, 0, 512, 410}, {0, 0, 512, 410}, {63, 98}, {262, 0}, false},
        {"smaller than the palette", {0, 0, 200, 400}, {0, 0, 200, 400}, {-93, 93}, {0, 0}, false},
    };
    for (const Screen &s : screens) {
        const engine::PairPlaces places =
            engine::placePair(s.screen, s.available, kMain, kMainGrown, kPalette, kOffset);
        const Point main = places.owner;
        EXPECT_EQ(main, s.main) << s.what;
        const Rect grown = rectAt(main, kMainGrown);
        const Point palette = places.companion;
        EXPECT_EQ(palette, s.palette) << s.what;

        const Rect place = rectAt(palette, kPalette);
        if (kPalette.width <= s.available.width && kPalette.height <= s.available.height) {
            EXPECT_TRUE(s.available.contains(place)) << s.what;
        }
        EXPECT_EQ(!place.intersects(grown), s.clear) << s.what;
    }
}

// Where no side is clear of the grown window but one is clear of the compact
// one, the palette keeps clear of the compact one: below it here.
TEST(WindowPlacement, ClearOfTheCompactWindowWhenTheGrownOneLeavesNoRoom)
{
    const Rect area{0, 0, 500, 768};
    const Rect compact = rectAt({0, 0}, kMain);
    const Rect grown = rectAt({0, 0}, kMainGrown);
    const Size palette{250, 400};
    const Point corner = engine::placeBeside(area, compact, grown, palette, kOffset);
    EXPECT_EQ(corner, (Point{250, 249}));
    EXPECT_FALSE(rectAt(corner, palette).intersects(compact));
}

// The rectangles count their last column and row as the windows' toolkit
// does; an edge off by one would let the palette touch the main window or
// stand one pixel off the screen.
TEST(Geometry, EdgesAreTheLastColumnAndRowInside)
{
    const Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.right(), 39);
    EXPECT_EQ(r.bottom(), 59);
    EXPECT_EQ((rectAt(Point{10, 20}, Size{30, 40})), r);
    EXPECT_EQ((r.topLeft() + Point{5, -5}), (Point{15, 15}));
}

TEST(Geometry, RectanglesSideBySideDoNotIntersect)
{
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.intersects(r));
    EXPECT_TRUE(r.intersects({9, 9, 5, 5}));     // one shared pixel
    EXPECT_FALSE(r.intersects({10, 0, 5, 10}));  // right beside
    EXPECT_FALSE(r.intersects({0, 10, 10, 5}));  // right below
    EXPECT_FALSE(r.intersects({-5, 0, 5, 10}));  // right before
    EXPECT_TRUE(r.intersects({-5, -5, 20, 20})); // round it
    EXPECT_FALSE(r.intersects({2, 2, 0, 5}));    // empty
}

TEST(Geometry, ContainsOnlyWhatLiesWhollyWithin)
{
    const Rect area{0, 0, 100, 50};
    EXPECT_TRUE(area.contains(area));
    EXPECT_TRUE(area.contains({90, 40, 10, 10}));
    EXPECT_FALSE(area.contains({91, 40, 10, 10}));
    EXPECT_FALSE(area.contains({90, 41, 10, 10}));
    EXPECT_FALSE(area.contains({-1, 0, 10, 10}));
    EXPECT_FALSE(area.contains({0, -1, 10, 10}));
    EXPECT_FALSE(area.contains({-10, -10, 200, 200}));
    EXPECT_FALSE(area.contains({5, 5, 0, 0}));
}

} // namespace

// The mascot's windows stand at their offsets from the main window (speech
// +130, -210; greeting +68, -140) unless that leaves the free area: then they
// move just enough to be seen whole, as on a high scale's small logical
// screen, where the main window centred leaves too little room above it.
TEST(WindowPlacement, MascotWindowsKeptOnTheScreenAtEveryScale)
{
    const Size kMascot{292, 273};
    struct Row {
        const char *what;
        Rect available;
        Point main;
        Point speech;   // expected
        Point greeting; // expected
    };
    const std::vector<Row> rows{
        {"1024 x 768, scale 1: as designed", {0, 0, 1024, 768}, {319, 277}, {449, 67}, {387, 137}},
        {"1366 x 768, scale 1.5 (911 x 512)", {0, 0, 911, 512}, {262, 149}, {392, 0}, {330, 9}},
        {"1920 x 1080, scale 2 (960 x 540)", {0, 0, 960, 540}, {287, 163}, {417, 0}, {355, 23}},
        {"the same under a 27 px top panel", {0, 27, 960, 513}, {287, 176}, {417, 27}, {355, 36}},
        {"main window at the right edge", {0, 0, 800, 600}, {600, 300}, {508, 90}, {508, 160}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(engine::keptWithin(row.available, {row.main.x + 130, row.main.y - 210}, kMascot),
                  row.speech);
        EXPECT_EQ(engine::keptWithin(row.available, {row.main.x + 68, row.main.y - 140}, kMascot),
                  row.greeting);
    }
}

// The remark window keeps her offset (+130, -210) where it leaves the slots
// in sight, as on the 1024 x 768 screen; where the screen pushes her down
// over them, she goes beside them instead.
TEST(WindowPlacement, RemarkLeavesTheSlotsInSight)
{
    const Size kMascot{292, 273};
    // The slots and their numbers, from the main window's outer corner.
    const Point kSlotsFromCorner{27, 78};
    const Size kSlots{324, 63};
    struct Row {
        const char *what;
        Rect available;
        Point main;
        Point speech; // expected
    };
    const std::vector<Row> rows{
        {"1024 x 768: as designed", {0, 0, 1024, 768}, {319, 277}, {449, 67}},
        {"800 x 600: beside the slots", {0, 0, 800, 600}, {64, 193}, {415, 0}},
        {"1366 x 768 at scale 1.5", {0, 0, 911, 512}, {262, 149}, {613, 0}},
        {"1280 x 720 at scale 1.5", {0, 0, 853, 480}, {91, 133}, {442, 0}},
        // No clear place on the screen: kept in sight over them.
        {"640 x 360", {0, 0, 640, 360}, {127, 73}, {257, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const Rect slots = rectAt(row.main + kSlotsFromCorner, kSlots);
        const Point speech =
            engine::keptWithinClearOf(row.available, {row.main.x + 130, row.main.y - 210}, kMascot, slots);
        EXPECT_EQ(speech, row.speech);
        EXPECT_TRUE(row.available.contains(rectAt(speech, kMascot)));
    }
}

// The card window beside the main window and the palette: below the main
// window where there is room, else the first clear side of one window or the
// next, slid along that side to stay on the screen or to clear another
// window; where nothing is clear, below the main window as far as the screen
// lets it.
TEST(WindowPlacement, CardClearOfEveryWindowAlreadyPlaced)
{
    const int kGap = 8;
    struct Row {
        const char *what;
        Rect area;
        std::vector<Rect> taken; // the main window first
        Size card;
        Point expected;
        bool clear; // within the area, clear of every window
    };
    const std::vector<Row> rows{
        {"1024x768, main centred, palette on its right",
         {0, 0, 1024, 768},
         {{322, 234, 380, 300}, {740, 160, 250, 497}},
         {380, 200},
         {322, 542},
         true},
        {"1024x768, a card wider than the room left of the palette: below, slid left clear of it",
         {0, 0, 1024, 768},
         {{319, 277, 378, 210}, {740, 203, 250, 497}},
         {432, 224},
         {300, 495},
         true},
        {"800x600, no room below, palette on the right: the left",
         {0, 0, 800, 600},
         {{210, 150, 380, 300}, {598, 50, 200, 497}},
         {180, 160},
         {22, 150},
         true},
        {"main near the bottom: on its right, slid up",
         {0, 0, 1024, 768},
         {{100, 460, 380, 300}, {800, 0, 200, 497}},
         {300, 400},
         {488, 368},
         true},
        {"main blocked all round: below the palette",
         {0, 0, 1024, 768},
         {{0, 0, 380, 760}, {388, 0, 250, 497}},
         {300, 200},
         {388, 505},
         true},
        {"1024x768, main grown for its picture view, palette beside: above, clear of the palette",
         {0, 0, 1024, 768},
         {{319, 277, 380, 400}, {740, 203, 250, 497}},
         {439, 222},
         {293, 47},
         true},
                {"no clear place: below the main window, kept within",
         {0, 0, 400, 300},
         {{10, 0, 380, 300}},
         {200, 100},
         {10, 200},
         false},
        {"no window yet: centred", {0, 0, 800, 600}, {}, {200, 100}, {300, 250}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const Point corner = engine::placeClearOfAll(row.area, row.taken, row.card, kGap);
        EXPECT_EQ(corner, row.expected);
        const Rect place = rectAt(corner, row.card);
        EXPECT_TRUE(row.area.contains(place));
        const bool clear = std::none_of(row.taken.begin(), row.taken.end(),
                                        [&](const Rect &t) { return t.intersects(place); });
        EXPECT_EQ(clear, row.clear);
    }
}
