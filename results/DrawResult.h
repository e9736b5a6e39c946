#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace results {

inline constexpr int kMainNumbers = 6;
inline constexpr int kTiers = 5;
inline constexpr int kLowestNumber = 1;
inline constexpr int kHighestNumber = 43;

enum class PayoutKind {
    NotGiven, // the file says nothing of it
    NoWinner, // 該当なし: nobody won the tier
    Yen,
};

struct TierPayout {
    PayoutKind kind = PayoutKind::NotGiven;
    std::int64_t yen = 0; // above zero for PayoutKind::Yen, else zero

    friend bool operator==(const TierPayout &, const TierPayout &) = default;
};

// One draw's result as a results file gives it.
struct DrawResult {
    int drawNumber = 0;
    // As the file writes it: an era date, digits full-width, and so on.
    std::u16string dateText;
    // In the file's order; 1..43, distinct.
    std::array<int, kMainNumbers> mainNumbers{};
    // 1..43, not among the main numbers.
    int bonus = 0;
    // payouts[0] is 1等, payouts[4] is 5等.
    std::array<TierPayout, kTiers> payouts{};

    friend bool operator==(const DrawResult &, const DrawResult &) = default;
};

} // namespace results
