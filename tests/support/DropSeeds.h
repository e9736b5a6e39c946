#pragma once

#include "engine/Random.h"

#include <initializer_list>

// A seed whose first value refuses a drop (a multiple of 50) or lets it pass.
inline unsigned seedWhereNextDrop(bool refused)
{
    for (unsigned seed = 1;; ++seed) {
        engine::RandomSource probe;
        probe.seed(seed);
        if ((probe.next() % 50 == 0) == refused)
            return seed;
    }
}

inline unsigned seedWhereNextDropPasses()
{
    return seedWhereNextDrop(false);
}

// A seed whose first `count` values all let a drop pass: that many offers in
// a row are judged by the rules alone.
inline unsigned seedWhereNextDropsPass(int count)
{
    for (unsigned seed = 1;; ++seed) {
        engine::RandomSource probe;
        probe.seed(seed);
        bool passes = true;
        for (int i = 0; i < count && passes; ++i)
            passes = probe.next() % 50 != 0;
        if (passes)
            return seed;
    }
}

// A seed whose first values refuse (true) or let pass (false) the drops
// offered, in order.
inline unsigned seedWhereDrops(std::initializer_list<bool> refusals)
{
    for (unsigned seed = 1;; ++seed) {
        engine::RandomSource probe;
        probe.seed(seed);
        bool matches = true;
        for (auto it = refusals.begin(); it != refusals.end() && matches; ++it)
            matches = (probe.next() % 50 == 0) == *it;
        if (matches)
            return seed;
    }
}
