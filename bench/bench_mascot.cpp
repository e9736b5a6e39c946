// How long the mascot's greeting and farewell really stay on the screen,
// against the 1 s and 0.3 s they are meant to: each run starts the windows
// afresh, so the greeting's time includes decoding the mascot's picture.
// Runs on whatever QT_QPA_PLATFORM says (offscreen when unset).
#include "forms/Forms.h"
#include "forms/main/Unit1.h"
#include "forms/mascot/Unit4.h"
#include "forms/state/DrawState.h"
#include "tests/support/OffscreenApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// How long each showing of a window lasted, from Show to Hide.
class ShowingClock : public QObject {
public:
    explicit ShowingClock(QWidget *window) { window->installEventFilter(this); }
    std::vector<double> showingsMs;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            clock_.start();
        } else if (event->type() == QEvent::Hide && clock_.isValid()) {
            showingsMs.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
            clock_.invalidate();
        }
        return false;
    }

private:
    QElapsedTimer clock_;
};

// Spins the event loop until `done` says so, asked whenever the state moves on.
template <typename Signal, typename Done> void runUntil(DrawState &state, Signal signal, Done done)
{
    QEventLoop loop;
    const auto moved = QObject::connect(&state, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    if (!done())
        loop.exec();
    QObject::disconnect(moved);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void BM_GreetingAndFarewell(benchmark::State &state)
{
    std::vector<double> greetings, farewells;
    for (auto _ : state) {
        Forms forms(1);
        DrawState &drawState = forms.state();
        ShowingClock clock(formQumbo);
        bool closed = false;
        QObject::connect(&drawState, &DrawState::closed, &drawState, [&closed] { closed = true; });
        QElapsedTimer run;
        run.start();
        Form1->show();
        Form1->FormActivate(Form1); // the first activation greets
        runUntil(drawState, &DrawState::activityChanged, [&drawState] { return drawState.isIdle(); });
        Form1->close(); // and the close says goodbye
        runUntil(drawState, &DrawState::closed, [&closed] { return closed; });
        state.SetIterationTime(static_cast<double>(run.nsecsElapsed()) / 1e9);
        if (clock.showingsMs.size() == 2) {
            greetings.push_back(clock.showingsMs[0]);
            farewells.push_back(clock.showingsMs[1]);
        }
    }
    if (greetings.size() != static_cast<size_t>(state.iterations()))
        state.SkipWithError("the greeting window did not show twice in every run");
    state.counters["greeting_median_ms"] = median(greetings);
    state.counters["greeting_max_ms"] = largest(greetings);
    state.counters["greeting_over_ms"] = largest(greetings) - TformQumbo::kGreetingMs;
    state.counters["farewell_median_ms"] = median(farewells);
    state.counters["farewell_max_ms"] = largest(farewells);
    state.counters["farewell_over_ms"] = largest(farewells) - TformQumbo::kFarewellMs;
}
BENCHMARK(BM_GreetingAndFarewell)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const OffscreenApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
