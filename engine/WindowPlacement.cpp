#include "engine/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

namespace {

// `start` moved only as far as needed for `length` to fit in [low, high];
// when it cannot fit, the low end wins, so the window's corner (where a frame
// has its title) stays in sight.
int clampInto(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

Point inside(const Rect &area, const Point &corner, const Size &size)
{
    return {clampInto(corner.x, size.width, area.left(), area.right()),
            clampInto(corner.y, size.height, area.top(), area.bottom())};
}

// The place on each side of `clear`, `gap` away from it where the area has
// room, nearer where it has not; kept only if it lies within the area and off
// `clear`, the nearest to `wanted` chosen.
std::optional<Point> nearestClearOf(const Rect &area, const Rect &clear, const Size &size,
                                    const Point &wanted, const Point &start, int gap)
{
    const int w = size.width;
    const int h = size.height;
    const std::array<Point, 4> sides{{
        {std::min(clear.right() + 1 + gap, area.right() + 1 - w), start.y},   // right
        {std::max(clear.left() - gap - w, area.left()), start.y},             // left
        {start.x, std::min(clear.bottom() + 1 + gap, area.bottom() + 1 - h)}, // below
        {start.x, std::max(clear.top() - gap - h, area.top())},               // above
    }};
    std::optional<Point> best;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const Point &corner : sides) {
        const Rect place = rectAt(corner, size);
        if (!area.contains(place) || place.intersects(clear))
            continue;
        const long long dx = corner.x - wanted.x;
        const long long dy = corner.y - wanted.y;
        const long long distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = corner;
        }
    }
    return best;
}

} // namespace

Point centredIn(const Rect &area, const Size &outer)
{
    return {area.x + (area.width - outer.width) / 2, area.y + (area.height - outer.height) / 2};
}

Point placeBeside(const Rect &area, const Rect &owner, const Rect &ownerGrown, const Size &size,
                  const Point &offset)
{
    const Point wanted = owner.topLeft() + offset;
    const Point start = inside(area, wanted, size);
    // The room left between the two where they stand side by side, kept on
    // whichever side the window goes.
    const int gap = std::max({0, offset.x - owner.width, -offset.x - size.width});
    for (const Rect &clear : {ownerGrown, owner}) {
        if (!rectAt(start, size).intersects(clear))
            return start;
        if (const std::optional<Point> corner = nearestClearOf(area, clear, size, wanted, start, gap))
            return *corner;
    }
    return start;
}

Point keptWithin(const Rect &area, const Point &corner, const Size &size)
{
    return inside(area, corner, size);
}

PairPlaces placePair(const Rect &screen, const Rect &area, const Size &owner, const Size &ownerGrown,
                     const Size &companion, const Point &offset)
{
    const auto besideOwnerAt = [&](Point ownerCorner, Point companionOffset) {
        return PairPlaces{ownerCorner,
                          placeBeside(area, rectAt(ownerCorner, owner), rectAt(ownerCorner, ownerGrown),
                                      companion, companionOffset)};
    };
    const PairPlaces centred = besideOwnerAt(centredIn(screen, owner), offset);
    const bool companionOnTheRight = offset.x >= owner.width;
    const int room = area.width - owner.width - companion.width;
    if (!rectAt(centred.companion, companion).intersects(rectAt(centred.owner, ownerGrown)) ||
        !companionOnTheRight || room < 0)
        return centred;
    const int gap = std::min(offset.x - owner.width, room);
    return besideOwnerAt({area.x + (room - gap) / 2, centred.owner.y}, {owner.width + gap, offset.y});
}

Point keptWithinClearOf(const Rect &area, const Point &corner, const Size &size, const Rect &keepClear)
{
    const Point start = inside(area, corner, size);
    if (!rectAt(start, size).intersects(keepClear))
        return start;
    return nearestClearOf(area, keepClear, size, corner, start, 0).value_or(start);
}

Point placeClearOfAll(const Rect &area, std::span<const Rect> taken, const Size &size, int gap)
{
    if (taken.empty())
        return centredIn(area, size);
    const int w = size.width;
    const int h = size.height;
    const auto fits = [&](const Point &corner) {
        const Rect place = rectAt(corner, size);
        return area.contains(place) &&
               std::none_of(taken.begin(), taken.end(), [&](const Rect &t) { return place.intersects(t); });
    };
    for (const Rect &t : taken) {
        struct Side {
            Point corner;
            bool alongX; // the side runs across: the place may slide left or right
        };
        const std::array<Side, 4> sides{{
            {{t.left(), t.bottom() + 1 + gap}, true}, // below
            {{t.right() + 1 + gap, t.top()}, false},  // right
            {{t.left() - gap - w, t.top()}, false},   // left
            {{t.left(), t.top() - gap - h}, true},    // above
        }};
        for (const Side &side : sides) {
            if (fits(side.corner))
                return side.corner;
            Point slid = side.corner;
            if (side.alongX)
                slid.x = clampInto(slid.x, w, area.left(), area.right());
            else
                slid.y = clampInto(slid.y, h, area.top(), area.bottom());
            if (slid != side.corner && fits(slid))
                return slid;
            // Covering another window, it may clear it by going along its
            // side past that window, the shorter way first.
            for (const Rect &other : taken) {
                if (!rectAt(slid, size).intersects(other))
                    continue;
                Point before = slid;
                Point after = slid;
                if (side.alongX) {
                    before.x = other.left() - gap - w;
                    after.x = other.right() + 1 + gap;
                } else {
                    before.y = other.top() - gap - h;
                    after.y = other.bottom() + 1 + gap;
                }
                const auto distance = [&](const Point &p) {
                    return std::abs(p.x - slid.x) + std::abs(p.y - slid.y);
                };
                if (distance(after) < distance(before))
                    std::swap(before, after);
                if (fits(before))
                    return before;
                if (fits(after))
                    return after;
            }
        }
    }
    const Rect &first = taken.front();
    return inside(area, {first.left(), first.bottom() + 1 + gap}, size);
}

} // namespace engine
