// From the play request to the first frame of the fight, headless: the frames it takes and the wall
// time of the work; and the live objects after many loaded and ended matches against after one.
#include <benchmark/benchmark.h>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/managers/GameManagerBounty.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"

namespace {

std::shared_ptr<LevelInfo> Prepare() {
    static bool registered = false;
    if (!registered) {
        game::RegisterContent();
        registered = true;
    }
    engine::Engine::Reset();
    if (!GameValues::Instance()) GameValues::Initialize();
    return engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty");
}

// Frames from the request until the fight is on; -1 when it never came.
int PlayToTheFight(LevelManagerInfo& registry, const std::shared_ptr<LevelInfo>& level) {
    registry.LoadLevel(level);
    for (int frames = 0; frames < 600; ++frames) {
        if (GameManagerBounty* m = GameManagerBounty::Instance(); m && m->startTime >= 0.0f) return frames;
        engine::Engine::Frame(1.0 / 60.0);
    }
    return -1;
}

void End() {
    if (OnGameReadyEvents* events = OnGameReadyEvents::Instance()) events->Clear();
    engine::Engine::Frame(1.0 / 60.0);
}

// The set-up frames and the 1.5 s countdown, so about 8 + 90 frames.
void BM_PlayRequestToFirstFightFrame(benchmark::State& state) {
    auto level = Prepare();
    LevelManagerInfo& registry = LevelManagerInfo::Require();
    int frames = 0;
    for (auto _ : state) {
        frames = PlayToTheFight(registry, level);
        state.PauseTiming();
        End();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PlayRequestToFirstFightFrame)->Unit(benchmark::kMillisecond);

void BM_HundredMatchesLeaveWhatOneLeaves(benchmark::State& state) {
    auto level = Prepare();
    LevelManagerInfo& registry = LevelManagerInfo::Require();
    for (auto _ : state) {
        PlayToTheFight(registry, level);
        End();
        const double afterOne = static_cast<double>(engine::Engine::ObjectCount());
        for (int i = 1; i < 100; ++i) {
            PlayToTheFight(registry, level);
            End();
        }
        state.counters["objects_after_1"] = afterOne;
        state.counters["objects_after_100"] = static_cast<double>(engine::Engine::ObjectCount());
    }
}
BENCHMARK(BM_HundredMatchesLeaveWhatOneLeaves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
