#include "engine/Combinations.h"
#include "engine/DrawTable.h"
#include "engine/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace engine;

namespace {

constexpr int kRunLength = 50;

enum State { NothingFixed, SixAtSlotSix, OneToFiveFixed };

std::unique_ptr<DrawTable> makeTable(State state)
{
    auto table = std::make_unique<DrawTable>();
    std::vector<std::pair<int, int>> fixes; // slot, number
    if (state == SixAtSlotSix) {
        fixes = {{6, 6}};
    } else if (state == OneToFiveFixed) {
        fixes = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    }
    for (const auto &[slot, number] : fixes) {
        table->FixedFlags[slot - 1] = 1;
        table->FixedNumbers[slot - 1] = number;
    }
    table->FixedCount = static_cast<std::int32_t>(fixes.size());
    return table;
}

const char *label(State state)
{
    switch (state) {
    case NothingFixed:
        return "nothing fixed";
    case SixAtSlotSix:
        return "6 at slot 6";
    case OneToFiveFixed:
        return "1..5 at slots 1..5";
    }
    return "";
}

// A whole draw run as the draw button makes it: count, then up to 50 draws, each drawn
// again while it repeats an earlier one. Items are accepted draws.
void BM_DrawRun(benchmark::State &bench)
{
    const auto which = static_cast<State>(bench.range(0));
    auto table = makeTable(which);
    RandomSource random;
    random.seed(20240607);
    std::int64_t draws = 0;
    std::int64_t attempts = 0;
    for (auto _ : bench) {
        const int count = std::min<std::int32_t>(kRunLength, CountCombinations(*table));
        for (int d = 0; d < count; ++d) {
            do {
                GenerateCombination(*table, d, random);
                ++attempts;
            } while (RepeatsEarlierDraw(*table, d));
        }
        draws += count;
        benchmark::DoNotOptimize(table->Results.data());
    }
    bench.SetItemsProcessed(draws);
    bench.counters["attempts/draw"] = static_cast<double>(attempts) / static_cast<double>(draws);
    bench.SetLabel(label(which));
}
BENCHMARK(BM_DrawRun)->Arg(NothingFixed)->Arg(SixAtSlotSix)->Arg(OneToFiveFixed);

// One generated column plus its repeat test against the earlier columns of a 50-column
// run, without the retry, so that every state is timed over full runs.
void BM_GenerateAndTest(benchmark::State &bench)
{
    const auto which = static_cast<State>(bench.range(0));
    auto table = makeTable(which);
    RandomSource random;
    random.seed(20240607);
    for (auto _ : bench) {
        for (int d = 0; d < kRunLength; ++d) {
            GenerateCombination(*table, d, random);
            benchmark::DoNotOptimize(RepeatsEarlierDraw(*table, d));
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kRunLength);
    bench.SetLabel(label(which));
}
BENCHMARK(BM_GenerateAndTest)->Arg(NothingFixed)->Arg(SixAtSlotSix)->Arg(OneToFiveFixed);

} // namespace
