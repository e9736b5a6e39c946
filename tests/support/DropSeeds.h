#pragma once

#include "engine/Random.h"

#include <vector>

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

// A seed whose first values refuse the drops offered one after another
// (true) or let them pass (false), in that order; only offers that reach the
// refusal take a value.
inline unsigned seedWhereDrops(const std::vector<bool> &refused)
{
    for (unsigned seed = 1;; ++seed) {
        engine::RandomSource probe;
        probe.seed(seed);
        bool fits = true;
        for (const bool r : refused)
            fits = fits && (probe.next() % 50 == 0) == r;
        if (fits)
            return seed;
    }
}

// A seed whose next `count` drops all pass.
inline unsigned seedWhereNextDropsPass(int count)
{
    return seedWhereDrops(std::vector<bool>(static_cast<std::size_t>(count), false));
}
