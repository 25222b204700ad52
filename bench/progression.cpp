// What a bounty screen does on each refresh: draw a world's three offers and rate every bounty of the
// world for a player with the whole skills tree and the top level of a weapon line, through the game's
// own managers and the shipped catalogues (a fresh data folder, local saves). One iteration is one world.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "progression/bounty/BountiesGenerator.h"
#include "progression/bounty/BountyManager.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "progression/skills/SkillsManager.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"

namespace {

// A player with every tier and skill level and the last level of the first weapon line.
void SetUpPlayer() {
    static bool registered = false;
    if (!registered) {
        game::RegisterContent();
        registered = true;
    }
    engine::Engine::Reset();
    const auto folder =
        std::filesystem::temp_directory_path() / ("tuskvale-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    GameValues::Initialize();
    UserInfo::LoadData();
    SkillsManager& skills = SkillsManager::Instance();
    for (const auto& tier : skills.Tree().tiers) {
        skills.UnlockNextTier({}, {});
        for (const auto& entry : tier->DB) {
            for (bool more = true; more;)
                skills.UnlockNextLevel(entry.second,
                                       [&](std::shared_ptr<StatLevelBase> l) { more = l != nullptr; }, {});
        }
    }
    auto lines = WeaponsManager::DB()->Purchasables();
    const auto& top = lines.back()->Levels().back();
    UserInfo::UserSelection().SetCurrentWeapon(top->Id(), {}, {});
}

void TearDownPlayer() {
    engine::Engine::Reset();
    std::filesystem::remove_all(std::filesystem::path(engine::Application::PersistentDataPath()));
}

// Offers drawn from a world's catalogue and every bounty of it rated: the work of one refresh.
void BM_OffersAndRatingsOfAWorld(benchmark::State& state) {
    SetUpPlayer();
    const BountiesDB& catalogue = BountyManager::Instance().Catalogue();
    const int32_t worlds = catalogue.WorldsCount();
    int32_t world = 0;
    int64_t rated = 0;
    size_t bountiesRated = 0;
    for (auto _ : state) {
        const auto& bounties = catalogue.GetWorld(world)->bounties;
        auto offers = BountiesGenerator::Generate(bounties, BountyManager::GeneratedBountiesCount);
        benchmark::DoNotOptimize(offers);
        for (const auto& bounty : bounties)
            PlayerInfoSaver::CalculateBountyDifficulty(*bounty, [&](int32_t r) { rated += r; }, {});
        bountiesRated += bounties.size();
        world = (world + 1) % worlds;
    }
    benchmark::DoNotOptimize(rated);
    state.counters["bounties_per_world"] =
        benchmark::Counter(static_cast<double>(bountiesRated) / static_cast<double>(state.iterations()));
    TearDownPlayer();
}
BENCHMARK(BM_OffersAndRatingsOfAWorld)->Unit(benchmark::kMicrosecond);

// The same offers drawn through the bounty manager, which stores them in the save document (a file
// written atomically each time): what a refresh costs on the rare frame that draws new offers.
void BM_StoredOffers(benchmark::State& state) {
    SetUpPlayer();
    BountyManager& manager = BountyManager::Instance();
    for (auto _ : state)
        manager.GenerateBounties(
            [](std::vector<BountyManager::BountyPtr> offers) { benchmark::DoNotOptimize(offers); });
    TearDownPlayer();
}
BENCHMARK(BM_StoredOffers)->Unit(benchmark::kMicrosecond);

}  // namespace
