#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/Event.h"

// A bounty by its world and its index in that world.
struct BountyId {
    static constexpr std::string_view TypeName = "BountySaver+BountyId";
    int32_t worldIndex = 0;
    int32_t index = 0;
    bool operator==(const BountyId&) const = default;
    auto operator<=>(const BountyId&) const = default;
    template <class V>
    void Fields(V& v) {
        v("worldIndex", worldIndex);
        v("index", index);
    }
};

// The bounty loop of one player: the world, the offers or the current bounty with its tries, and every
// bounty ever beaten (each once, in order of first completion).
struct BountySaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "BountySaver+SaveData_v1";
    int32_t currentWorldIndex = 0;
    int32_t unlockedWorldIndex = 0;
    int32_t remainingBountyTries = 0;
    int32_t currentBountyIndex = -1;  // -1: none
    std::vector<int32_t> availableBounties;
    int32_t newBountiesRefreshedTimes = 0;  // kept as stored
    std::optional<std::string> extraData;   // kept as stored
    std::vector<BountyId> completedBounties;
    template <class V>
    void Fields(V& v) {
        v("currentWorldIndex", currentWorldIndex);
        v("unlockedWorldIndex", unlockedWorldIndex);
        v("remainingBountyTries", remainingBountyTries);
        v("currentBountyIndex", currentBountyIndex);
        v("availableBounties", availableBounties);
        v("newBountiesRefreshedTimes", newBountiesRefreshedTimes);
        v("extraData", extraData);
        v("completedBounties", completedBounties);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "bounty" with the set of completed bounties beside it. Each command loads,
// changes and saves the record, and only after the save raises its events and calls back; a failed save
// puts the record back as it was and raises nothing.
class BountySaver : public Utilities::Saves::DocumentSaver<BountySaveData_v1> {
public:
    using SaveData_v1 = BountySaveData_v1;
    using BountyId = ::BountyId;

    BountySaver();

    engine::Event<int32_t, int32_t> OnWorldChange;  // previous, current world
    engine::Event<const std::vector<int32_t>&> OnAvailableBountiesChange;
    engine::Event<int32_t, int32_t> OnCurrentBountyChanged;  // world, index (-1: none)
    engine::Event<int32_t, int32_t> OnCurrentBountyFail;     // index, tries left
    engine::Event<int32_t, int32_t> OnNewBountyCompleted;    // world, index
    engine::Event<int32_t, int32_t> OnBountyCompleted;       // world, index

    // Built on the first load after creation or after the cache was dropped.
    const std::set<BountyId>& CompletedBounties() const { return completed_; }

    void Load(LoadCallback onDone, ErrorCallback onError) override;
    void ClearCache() override;

    void SetCurrentWorld(int32_t worldIndex, DoneCallback callback, ErrorCallback onError);
    void SetAvailableBounties(std::vector<int32_t> availableBounties, DoneCallback callback,
                              ErrorCallback onError);
    void SetCurrentBounty(int32_t bountyIndex, int32_t tries, DoneCallback callback, ErrorCallback onError);
    void FailBounty(DoneCallback callback, ErrorCallback onError);
    // Without a current bounty nothing is recorded or raised.
    void CompleteBounty(DoneCallback callback, ErrorCallback onError);
    void ResetAll(DoneCallback callback, ErrorCallback onError);
    // Takes a world change back: the world, the highest world reached, the current bounty with its tries
    // and the offers are those of `before` again (a world bought but not paid for).
    void PutBackWorld(const SaveData_v1& before, DoneCallback callback, ErrorCallback onError);

private:
    // Changes the loaded record, saves it and then runs `afterSave` and `callback`.
    void Change(std::function<void(SaveData_v1&)> change, std::function<void(const SaveData_v1&)> afterSave,
                DoneCallback callback, ErrorCallback onError);

    std::set<BountyId> completed_;
    bool completedBuilt_ = false;
};
