// Whole bounties headless, played by the playthrough driver through the real screens from a fresh data
// folder: one bounty (the menu's play tap to the last reward screen and back), and twenty in a row.
// Counters: the frames and game seconds played, and how many times faster than real time the game
// time went (the aim for twenty: at least 200).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "GameMain.h"
#include "app/startup/StartupReset.h"
#include "devtools/autoplay/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

using Clock = std::chrono::steady_clock;

void Bounties(benchmark::State& state, int bounties) {
    engine::Log::SetEcho(false);
    const std::string data = (std::filesystem::temp_directory_path() / "tuskvale-bench-bounty").string();
    double frames = 0, gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        engine::Files::CreateDirectories(data);
        engine::Engine::Reset();
        StartupReset::All();
        game::LaunchOptions options;
        options.dataPath = engine::Files::Join(data, "data");
        options.guest = true;
        options.seed = 7;
        if (game::StartGame(true, options)) state.SkipWithError("the game did not start");
        int n = 0;
        while (engine::SceneManager::ActiveScene().Name() != "Game" && n < 600) {
            engine::Engine::Frame();
            ++n;
        }
        engine::Ref<devtools::Autoplay> driver = &devtools::Autoplay::Start(bounties, {});
        const int64_t startFrame = engine::Time::FrameCount();
        const double startTime = engine::Time::ScaledTimeAsDouble();
        state.ResumeTiming();

        const auto start = Clock::now();
        while (driver && !driver->finished)
            engine::Engine::Frame();
        const auto end = Clock::now();

        state.PauseTiming();
        if (!driver || !driver->succeeded) state.SkipWithError("the driver did not play every bounty");
        frames += static_cast<double>(engine::Time::FrameCount() - startFrame);
        gameSeconds += engine::Time::ScaledTimeAsDouble() - startTime;
        wallSeconds += std::chrono::duration<double>(end - start).count();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["x_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
    engine::Engine::Reset();
    std::filesystem::remove_all(data);
}

void BM_OneBountyFromTheMenuTap(benchmark::State& state) {
    Bounties(state, 1);
}
void BM_TwentyBountiesByTheDriver(benchmark::State& state) {
    Bounties(state, 20);
}

}  // namespace

BENCHMARK(BM_OneBountyFromTheMenuTap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TwentyBountiesByTheDriver)->Unit(benchmark::kMillisecond)->Iterations(1);
