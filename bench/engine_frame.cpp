// One frame of the engine: the cost per ticking component and the cost of a frame with nothing in it.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

// Three separate types whose ticks only bump one field, so a frame's time is nearly all the
// engine's cost of reaching them.
struct Spinner : engine::Component {
    float angle = 0;
    void Tick() override { angle += 0.5f; }
};
struct Counter : engine::Component {
    int ticks = 0;
    void Tick() override { ++ticks; }
};
struct Mover : engine::Component {
    float x = 0;
    void Tick() override { x += 0.01f; }
};

void BM_FrameOf1000ObjectsWith3TickingComponents(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < 1000; ++i) {
        auto* o = engine::SceneObject::Create("object");
        o->AddComponent<Spinner>();
        o->AddComponent<Counter>();
        o->AddComponent<Mover>();
    }
    // Run outside the timed loop, so one-time work for the new components stays out of the mean.
    engine::Engine::Frame();  // first ticks
    for (auto _ : state) engine::Engine::Frame();
    // 1000 objects times 3 components give 3000 ticks a frame; rate plus invert turns that into
    // seconds per tick, so a 30 us frame reports 1e-8, printed as 10n.
    state.counters["ns_per_component_tick"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 3000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameOf1000ObjectsWith3TickingComponents)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine::Reset();
    for (auto _ : state) engine::Engine::Frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
