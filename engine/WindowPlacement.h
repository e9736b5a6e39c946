#pragma once

#include "engine/Geometry.h"

#include <span>

namespace engine {

// Plain arithmetic of where windows stand, in logical pixels, free of any
// window so that it can be checked on screens no test machine has.

// The corner of a window of `outer` size centred on `area`.
Point centredIn(const Rect &area, const Size &outer);

// The corner of a window of `size` wanted at `corner`, moved only as far as it
// must to lie wholly within `area`; where it cannot fit, its upper-left part
// stays in sight.
Point keptWithin(const Rect &area, const Point &corner, const Size &size);

// The corner of a companion window of `size` that belongs beside `owner`
// (the owner's outer frame) at `offset` from the owner's corner: moved only as
// far as it must to lie wholly within `area`. Where that would cover the
// owner, it goes to the nearest place beside the owner that lies within the
// area, clear of `ownerGrown` (the owner at its tallest) if such a place
// exists, else clear of `owner`. Where the area has no such place at all,
// the place within the area stands, covering part of the owner.
Point placeBeside(const Rect &area, const Rect &owner, const Rect &ownerGrown, const Size &size,
                  const Point &offset);

// Where an owner and its companion (see placeBeside) stand at start.
struct PairPlaces {
    Point owner;
    Point companion;
};

// The owner centred on `screen`, the companion beside it on `area`. Where that
// leaves the companion over the owner at its tallest but the two fit side by
// side on the area, the pair stands centred on the area instead, the gap
// between them narrowed as far as it must be; the heights stay where they were.
PairPlaces placePair(const Rect &screen, const Rect &area, const Size &owner, const Size &ownerGrown,
                     const Size &companion, const Point &offset);

// As keptWithin; where that covers `keepClear`, the nearest place beside it
// (right, left, below or above) that lies within the area, if there is one.
Point keptWithinClearOf(const Rect &area, const Point &corner, const Size &size, const Rect &keepClear);

// Where another window of `size` stands beside windows already placed
// (`taken`, their outer frames, the first the main one): the first place, in
// the order below / right of / left of / above each taken window in turn
// (edges aligned with that window's left or top edge, a gap of `gap`), that
// lies within `area` and clear of every taken window. A place sticking out of
// the area is also tried moved along its side just far enough to come within
// it, and one covering another taken window moved along its side just past
// that window (the gap beyond it), the shorter way first. Where none is, the
// place below the first window kept within the area; with no window taken,
// the middle of the area.
Point placeClearOfAll(const Rect &area, std::span<const Rect> taken, const Size &size, int gap);

} // namespace engine
