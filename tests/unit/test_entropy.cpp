#include "platform/Entropy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

// Seeds from the system differ from one call to the next. A repeat among
// sixteen honest 64-bit values has a chance near 10^-17; a constant, a zero
// or a source read wrongly shows at once.
TEST(Entropy, SeedsDifferFromCallToCall)
{
    std::set<std::uint64_t> seeds;
    for (int i = 0; i < 16; ++i) {
        const auto seed = platform::systemEntropySeed();
        ASSERT_TRUE(seed.has_value());
        seeds.insert(*seed);
    }
    EXPECT_EQ(seeds.size(), 16U);
    EXPECT_EQ(seeds.count(0), 0U);
}

} // namespace
