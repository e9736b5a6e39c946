#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Plain arithmetic of where windows stand, in logical pixels, free of any
// window so that it can be checked on screens no test machine has.

// The corner of a window of `outer` size centred on `area`.
QPoint centredIn(const QRect &area, const QSize &outer);

// The corner of a companion window of `size` that belongs beside `owner`
// (the owner's outer frame) at `offset` from the owner's corner: moved only as
// far as it must to lie wholly within `area`. Where that would cover the
// owner, it goes to the nearest place beside the owner that lies within the
// area, clear of `ownerGrown` (the owner at its tallest) if such a place
// exists, else clear of `owner`. Where the area has no such place at all,
// the place within the area stands, covering part of the owner.
QPoint placeBeside(const QRect &area, const QRect &owner, const QRect &ownerGrown, const QSize &size,
                   const QPoint &offset);

} // namespace platform
