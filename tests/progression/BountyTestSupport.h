/*
 * Builds small bounty catalogues from lists of difficulties and gives tests a fixture that runs
 * the bounty manager on them. A derived test hands a catalogue to SetUpCatalogue, which installs
 * it, fetches the manager and subscribes handlers that turn its events into text lines. The test
 * then calls the manager and compares what Take returns with the lines it expects. Offers and
 * Record read state back through callbacks, which have to run before the call returns. TearDown
 * resets the manager and removes the catalogue.
 */
#pragma once
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "progression/ProgressionTest.h"
#include "progression/bounty/BountyManager.h"

namespace testprogression {

// A bounty of the given designer difficulty.
inline std::shared_ptr<BountyAsset> MakeBounty(int32_t difficulty, int32_t xp = 1, int32_t fame = 1) {
    auto bounty = std::make_shared<BountyAsset>();
    bounty->difficulty = difficulty;
    bounty->xp = xp;
    bounty->famePoints = fame;
    return bounty;
}

// The index of the current bounty world as the manager answers it; -1 without an answer, -2 for none.
inline int32_t CurrentWorldIndex() {
    int32_t index = -1;
    BountyManager::Instance().GetCurrentWorld(
        [&](const SurvivalWorldInfo* w) { index = w ? w->Index() : -2; });
    return index;
}

// A catalogue of worlds, each given as the difficulties of its bounties in catalogue order.
inline std::shared_ptr<BountiesDB> MakeCatalogue(const std::vector<std::vector<int32_t>>& worlds) {
    // No Index is assigned here; a test that uses the catalogue without the manager calls
    // Initialize on it first.
    auto db = std::make_shared<BountiesDB>();
    for (const auto& difficulties : worlds) {
        BountiesDB::BountyWorld world;
        world.worldInfo.asset = std::make_shared<SurvivalWorldInfo>();
        for (int32_t d : difficulties)
            world.bounties.push_back({"", MakeBounty(d)});
        db->_list.push_back(std::move(world));
    }
    return db;
}

// The savers test with a bounty catalogue of its own and the bounty manager's events written as lines.
class BountyTest : public ProgressionTest {
protected:
    // The handlers belong to the instance fetched here, so a test that resets the manager calls
    // this again.
    void SetUpCatalogue(std::shared_ptr<BountiesDB> db) {
        UserInfo::LoadData();
        BountyManager::SetDB(std::move(db));
        manager = &BountyManager::Instance();
        // Keeps the bare name pointer, so pass a literal; "fail" with 3 and 1 gives "fail 3 1".
        auto line = [this](const char* name) {
            return
                [this, name](int32_t a, int32_t b) { lines.push_back(fmt::format("{} {} {}", name, a, b)); };
        };
        manager->OnWorldChange.Subscribe(line("world"));
        manager->OnCurrentBountyChanged.Subscribe(line("current"));
        manager->OnCurrentBountyFail.Subscribe(line("fail"));
        manager->OnNewBountyCompleted.Subscribe(line("new"));
        manager->OnBountyCompleted.Subscribe(line("completed"));
        manager->OnAvailableBountiesChange.Subscribe([this](const std::vector<int32_t>& offers) {
            lines.push_back(fmt::format("offers {}", Join(offers)));
        });
    }
    void TearDown() override {
        BountyManager::Reset();
        BountyManager::SetDB(nullptr);
        ProgressionTest::TearDown();
    }

    static std::string Join(const std::vector<int32_t>& values) {
        return fmt::format("{}", fmt::join(values, ","));
    }
    static std::vector<int32_t> Indices(const std::vector<BountyManager::BountyPtr>& bounties) {
        std::vector<int32_t> out;
        // A null bounty becomes -1, keeping the positions aligned.
        for (const auto& b : bounties)
            out.push_back(b ? b->Index : -1);
        return out;
    }
    std::vector<int32_t> Offers() {
        // -99 stays only when no answer comes, which tells that apart from an empty offer list.
        std::vector<int32_t> out = {-99};
        manager->GetAvailableOrGenerateBounties(
            [&](std::vector<BountyManager::BountyPtr> b) { out = Indices(b); });
        return out;
    }
    BountySaver::Record Record() {
        BountySaver::Record out;
        manager->_saver.Load([&](BountySaver::Record r) { out = r; }, {});
        return out;
    }
    // Empties the log as it returns it, so each call gives only the events since the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    BountyManager* manager = nullptr;
    std::vector<std::string> lines;
};

}  // namespace testprogression
