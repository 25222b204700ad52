// From the start of the game to the first frame of the scene "Game", headless, as the executable runs
// it (the start-up hook, the sign-in scene, the guest's sign-in, the three-frame wait, the document,
// the loading overlay). On a fresh data folder (the recovery pass runs) and on one with a full
// document (about 9 KB of records, recovery done). Counters give the split in milliseconds: the
// start-up hook, the sign-in (to the document load), the document with "game_info" and recovery, and
// the switch to "Game" behind the overlay; and the frames it took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "GameMain.h"
#include "app/startup/StartupReset.h"
#include "persistence/BigJSONBase.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/RecordTypes.h"
#include "persistence/SaveDataBase.h"
#include "persistence/user/GameInfoSaver.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// A record standing for the game's bigger ones (lists of ids and levels).
struct FillerRecord : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Bench.FillerRecord";
    std::vector<std::string> ids;
    std::vector<int32_t> levels;
    template <class V>
    void Fields(V& v) {
        v("ids", ids);
        v("levels", levels);
        SaveDataBase::Fields(v);
    }
};

std::string FullDocument() {
    Utilities::Saves::RecordTypes::Register<FillerRecord>();
    Utilities::Saves::RecordTypes::Register<GameInfoSaveData_v1>();
    Utilities::Saves::BigJSONBase document;
    auto info = std::make_shared<GameInfoSaveData_v1>();
    info->dataHasBeenRecovered = true;
    document.Write("game_info", info);
    for (int r = 0; r < 15; ++r) {
        auto filler = std::make_shared<FillerRecord>();
        for (int i = 0; i < 20; ++i) {
            filler->ids.push_back("item." + std::to_string(r) + "." + std::to_string(i));
            filler->levels.push_back(i % 7);
        }
        document.Write("bench_" + std::to_string(r), filler);
    }
    document.Stamp();
    return Utilities::Saves::JSONStringSerializer::Serialize(document);
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Startup(benchmark::State& state, bool full) {
    engine::Log::SetEcho(false);
    const std::string data = (std::filesystem::temp_directory_path() / "tuskvale-bench-startup").string();
    const std::string document = full ? FullDocument() : std::string();
    double hook = 0, signIn = 0, load = 0, toGame = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        engine::Files::CreateDirectories(engine::Files::Join(data, "saves"));
        if (full) engine::Files::WriteAtomic(engine::Files::Join(data, "saves/save.json"), document);
        engine::Engine::Reset();
        StartupReset::All();
        Clock::time_point dataStep{}, gameAsked{};
        auto steps = engine::Log::OnMessage().Subscribe([&](engine::LogLevel, const std::string& line) {
            if (line == "Start-up step: loading.data") dataStep = Clock::now();
        });
        auto scenes = engine::SceneManager::OnSceneLoaded().Subscribe([&](const std::string& name) {
            if (name == "Game") gameAsked = Clock::now();
        });
        game::LaunchOptions options;
        options.dataPath = data;
        options.guest = true;
        state.ResumeTiming();

        const auto start = Clock::now();
        if (game::StartGame(true, options)) state.SkipWithError("the game did not start");
        const auto hooked = Clock::now();
        int n = 0;
        while (engine::SceneManager::ActiveScene().Name() != "Game" && n < 600) {
            engine::Engine::Frame();
            ++n;
        }
        engine::Engine::Frame();  // the first frame of "Game"
        const auto end = Clock::now();

        state.PauseTiming();
        hook += Ms(hooked - start);
        signIn += Ms(dataStep - hooked);
        load += Ms(gameAsked - dataStep);
        toGame += Ms(end - gameAsked);
        frames += n + 1;
        engine::Log::OnMessage().Unsubscribe(steps);
        engine::SceneManager::OnSceneLoaded().Unsubscribe(scenes);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["hook_ms"] = hook / runs;
    state.counters["signin_ms"] = signIn / runs;
    state.counters["document_ms"] = load / runs;
    state.counters["switch_ms"] = toGame / runs;
    state.counters["frames"] = frames / runs;
    std::filesystem::remove_all(data);
}

void BM_StartupFreshFolder(benchmark::State& state) {
    Startup(state, false);
}
void BM_StartupFullDocument(benchmark::State& state) {
    Startup(state, true);
}

}  // namespace

BENCHMARK(BM_StartupFreshFolder)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupFullDocument)->Unit(benchmark::kMillisecond)->Iterations(20);
