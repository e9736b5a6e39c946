// Fair draws with and without marks: the time per line, and over millions
// of lines how often each number came up against its exact share.
#include "engine/LineRules.h"
#include "engine/UniformRandom.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

using namespace engine;

namespace {

constexpr std::int64_t kLines = 5'000'000;

enum Marks { NoMarks, LightMarks, HeavyMarks };

LineRules rulesFor(Marks marks)
{
    LineRules rules;
    if (marks == LightMarks) {
        rules.required = {7};
        rules.excluded = {13};
        rules.fixed[3] = 25;
    } else if (marks == HeavyMarks) {
        rules.required = {7, 40};
        for (int n = 11; n <= 23; ++n)
            rules.excluded.add(n);
        rules.fixed[3] = 30;
    }
    return rules;
}

const char *label(Marks marks)
{
    switch (marks) {
    case NoMarks:
        return "no marks";
    case LightMarks:
        return "7 required, 13 left out, 25 in slot 4";
    case HeavyMarks:
        return "7 and 40 required, 11..23 left out, 30 in slot 4";
    }
    return "";
}

// The chance that a chi-square with 2a degrees of freedom exceeds 2x: the
// upper regularized gamma function, by its series below a + 1 and its
// continued fraction above.
double upperGamma(double a, double x)
{
    const double front = std::exp(-x + a * std::log(x) - std::lgamma(a));
    if (x < a + 1) {
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < 1000 && term > sum * 1e-15; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1 - sum * front;
    }
    constexpr double tiny = 1e-300;
    double b = x + 1 - a;
    double c = 1 / tiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::fabs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::fabs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-15)
            break;
    }
    return front * h;
}

LineRules withRequired(LineRules rules, int n, int m = 0)
{
    rules.required.add(n);
    if (m != 0)
        rules.required.add(m);
    return rules;
}

// Each number's count against its exact share of the agreeing lines, and
// Pearson's statistic over them. The numbers of a line are not independent,
// so the statistic's mean under fair draws is not its degrees of freedom:
// both are printed, with a p-value from a chi-square scaled to the
// statistic's exact mean and variance (Satterthwaite).
void report(Marks marks, const std::array<std::int64_t, kHighestBall + 1> &seen, std::int64_t lines)
{
    const LineRules rules = rulesFor(marks);
    const auto total = static_cast<double>(countLines(rules));
    std::array<double, kHighestBall + 1> share{};
    std::vector<int> free;
    std::printf("\n%s: %lld lines drawn of %.0f agreeing\n", label(marks), static_cast<long long>(lines),
                total);
    std::printf("%6s %10s %10s %10s %8s\n", "number", "seen", "expected", "share", "z");
    for (int n = 1; n <= kHighestBall; ++n) {
        share[n] = rules.excluded.contains(n)
                       ? 0.0
                       : static_cast<double>(countLines(withRequired(rules, n))) / total;
        const double expected = share[n] * static_cast<double>(lines);
        const double spread = std::sqrt(expected * (1 - share[n]));
        const double z = spread > 0 ? (static_cast<double>(seen[n]) - expected) / spread : 0.0;
        std::printf("%6d %10lld %10.0f %10.6f %8.2f\n", n, static_cast<long long>(seen[n]), expected,
                    share[n], z);
        if (share[n] > 0 && share[n] < 1)
            free.push_back(n);
    }
    double statistic = 0;
    double trace = 0;
    double traceOfSquare = 0;
    for (const int n : free) {
        const double expected = share[n] * static_cast<double>(lines);
        const double off = static_cast<double>(seen[n]) - expected;
        statistic += off * off / expected;
        for (const int m : free) {
            const double both =
                n == m ? share[n] : static_cast<double>(countLines(withRequired(rules, n, m))) / total;
            const double scaled = (both - share[n] * share[m]) / std::sqrt(share[n] * share[m]);
            traceOfSquare += scaled * scaled;
            if (n == m)
                trace += scaled;
        }
    }
    const double scale = traceOfSquare / trace;
    const double freedom = trace * trace / traceOfSquare;
    std::printf("chi-square %.2f over %zu numbers free to vary, %zu degrees of freedom; "
                "mean under fair draws %.2f; p = %.3f (scaled chi-square, %.1f degrees)\n\n",
                statistic, free.size(), free.size() - 1, trace,
                upperGamma(freedom / 2, statistic / scale / 2), freedom);
    std::fflush(stdout);
}

// Lines drawn from counts made once, as a sheet drawing many lines would.
void BM_FairLines(benchmark::State &bench)
{
    const auto marks = static_cast<Marks>(bench.range(0));
    const LineCounts counts(rulesFor(marks));
    UniformRandom random(20240607);
    std::array<std::int64_t, kHighestBall + 1> seen{};
    for (auto _ : bench) {
        const Line line = counts.draw(random);
        for (const int n : line)
            ++seen[n];
        benchmark::DoNotOptimize(line);
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.SetLabel(label(marks));
    report(marks, seen, bench.iterations());
}
BENCHMARK(BM_FairLines)->Arg(NoMarks)->Arg(LightMarks)->Arg(HeavyMarks)->Iterations(kLines);

// One line straight from the rules, the counts made again for it.
void BM_LineFromRules(benchmark::State &bench)
{
    const auto marks = static_cast<Marks>(bench.range(0));
    const LineRules rules = rulesFor(marks);
    UniformRandom random(20240607);
    for (auto _ : bench)
        benchmark::DoNotOptimize(drawLine(rules, random));
    bench.SetItemsProcessed(bench.iterations());
    bench.SetLabel(label(marks));
}
BENCHMARK(BM_LineFromRules)->Arg(NoMarks)->Arg(LightMarks)->Arg(HeavyMarks);

// The bounded value a line is drawn with, alone.
void BM_UniformBelow(benchmark::State &bench)
{
    UniformRandom random(20240607);
    for (auto _ : bench)
        benchmark::DoNotOptimize(random.uniformBelow(6096454));
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_UniformBelow);

} // namespace
