// The draw as the user sees it: how much CPU a full 50-draw sequence takes
// against its wall time, and how evenly the combinations follow each other.
// Runs on whatever QT_QPA_PLATFORM says (offscreen when unset).
#include "forms/Forms.h"
#include "forms/main/Unit1.h"
#include "forms/state/DrawState.h"
#include "runtime/Prompt.h"
#include "tests/support/MainControls.h"
#include "tests/support/OffscreenApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

DrawState *drawState = nullptr;

// The draw runs from the event loop: spin it until the state has nothing
// going on, the closing remark included.
void runUntilIdle(DrawState &state)
{
    QEventLoop loop;
    const auto idle = QObject::connect(&state, &DrawState::activityChanged, &loop, [&] {
        if (state.isIdle())
            loop.quit();
    });
    if (!state.isIdle())
        loop.exec();
    QObject::disconnect(idle);
}

// CPU time of all the process's threads together, so the share of a core worked out from it can
// pass 100 percent.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_DrawSequence(benchmark::State &state)
{
    std::vector<double> periods;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        Form1->Button2Click(button("Button2"));
        std::vector<qint64> shownAtNs;
        QElapsedTimer clock;
        const auto connection = QObject::connect(drawState, &DrawState::frameShown, Form1,
                                                 [&](int) { shownAtNs.push_back(clock.nsecsElapsed()); });
        const double cpuBefore = processCpuSeconds();
        clock.start();
        Form1->Button1Click(button("Button6"));
        runUntilIdle(*drawState);
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        cpu += processCpuSeconds() - cpuBefore;
        wall += seconds;
        QObject::disconnect(connection);
        state.SetIterationTime(seconds);
        for (size_t i = 1; i < shownAtNs.size(); ++i)
            periods.push_back(static_cast<double>(shownAtNs[i] - shownAtNs[i - 1]) / 1e6);
    }
    std::sort(periods.begin(), periods.end());
    state.counters["cpu_percent_of_core"] = 100.0 * cpu / wall;
    state.counters["period_median_ms"] = periods.empty() ? 0 : periods[periods.size() / 2];
    state.counters["period_max_ms"] = periods.empty() ? 0 : periods.back();
    state.counters["combinations"] =
        static_cast<double>(periods.size() + static_cast<size_t>(state.iterations()));
}
BENCHMARK(BM_DrawSequence)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const OffscreenApplication app(argc, argv);
    Forms forms(20261215);
    drawState = &forms.state();
    Form1->show();
    // The greeting over before the first draw, not in its way.
    Form1->FormActivate(Form1);
    runUntilIdle(forms.state());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    drawState = nullptr;
    return 0;
}
