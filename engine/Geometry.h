#pragma once

namespace engine {

// Points, sizes and rectangles in logical pixels, for the placement
// arithmetic. They count as the toolkit does: a rectangle's right and bottom
// are its last column and row.

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

inline Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

inline Point operator-(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(const Size &, const Size &) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int left() const { return x; }
    int top() const { return y; }
    int right() const { return x + width - 1; }
    int bottom() const { return y + height - 1; }
    Point topLeft() const { return {x, y}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Every pixel of `other` lies within this one. An empty rectangle holds
    // nothing and lies nowhere.
    bool contains(const Rect &other) const
    {
        return !isEmpty() && !other.isEmpty() && other.left() >= left() && other.right() <= right() &&
               other.top() >= top() && other.bottom() <= bottom();
    }

    // The two share at least one pixel.
    bool intersects(const Rect &other) const
    {
        return !isEmpty() && !other.isEmpty() && other.left() <= right() && left() <= other.right() &&
               other.top() <= bottom() && top() <= other.bottom();
    }

    friend bool operator==(const Rect &, const Rect &) = default;
};

// The rectangle of `size` with its top-left corner at `corner`.
inline Rect rectAt(Point corner, Size size)
{
    return {corner.x, corner.y, size.width, size.height};
}

} // namespace engine
