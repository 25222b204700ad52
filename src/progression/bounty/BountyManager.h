#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/Event.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountySaver.h"

// The bounty loop's one front: the catalogue, the current world, the offers, the current bounty with
// its tries and the completed bounties. One instance for the whole run, made on first use; making it
// numbers the catalogue. Its events repeat the saver's, after the record is saved.
class BountyManager {
public:
    static constexpr int32_t MaxTries = 2;
    static constexpr int32_t GeneratedBountiesCount = 3;

    using Error = std::function<void()>;
    using Done = std::function<void()>;
    using BountyPtr = std::shared_ptr<BountyAsset>;
    using BountiesCallback = std::function<void(std::vector<BountyPtr>)>;

    static BountyManager& Instance();
    // The instance when there is one; nothing is made.
    static BountyManager* Existing();
    // Drops the instance (tests and the engine's reset start from a fresh one).
    static void Reset();
    // The numbered catalogue of the instance (made here when there is none): the one given to SetDB
    // before, else the game registry's, else "Data/Bounties/BountiesDB".
    static std::shared_ptr<BountiesDB> DB();
    static void SetDB(std::shared_ptr<BountiesDB> db);

    explicit BountyManager(std::shared_ptr<BountiesDB> db);

    BountySaver _saver;
    engine::Event<int32_t, int32_t> OnWorldChange;
    engine::Event<const std::vector<int32_t>&> OnAvailableBountiesChange;
    engine::Event<int32_t, int32_t> OnCurrentBountyChanged;
    engine::Event<int32_t, int32_t> OnCurrentBountyFail;
    engine::Event<int32_t, int32_t> OnNewBountyCompleted;
    engine::Event<int32_t, int32_t> OnBountyCompleted;

    const BountiesDB& Catalogue() const { return *db_; }

    void GetCompletedBountiesHash(std::function<void(const std::set<BountyId>&)> callback, Error error);
    void GetCompletedBountiesList(std::function<void(const std::vector<BountyId>&)> callback, Error error);
    void IsBountyCompleted(const BountyAsset& bounty, std::function<void(bool)> callback);
    // A stored world outside today's catalogue is its nearest world (logged); none for an empty one.
    void GetCurrentWorld(std::function<void(const SurvivalWorldInfo*)> callback);
    void GetRemaningTries(std::function<void(int32_t)> callback, Error error);
    // None when no bounty is current, or when the stored one is not in today's catalogue (logged).
    void GetCurrentBounty(std::function<void(BountyPtr)> callback);
    // The stored offers in stored order; none at all when one of them is not in today's catalogue
    // (logged), so that fresh ones are drawn.
    void GetAvailableBounties(BountiesCallback callback);
    void GetAvailableOrGenerateBounties(BountiesCallback callback);
    void GenerateBounties(BountiesCallback callback);
    void SetAvailableBounties(std::vector<int32_t> bounties, Done callback);
    void SelectBounty(int32_t bountyIndex, Done callback);
    void FailBounty(Done callback);
    void CompleteBounty(Done callback);
    void SetCurrentWorld(int32_t worldIndex, Done callback, Error onError);
    void ResetAll(Done callback, Error onError);
    // The saver's PutBackWorld.
    void UndoWorldChange(const BountySaveData_v1& before, Done callback, Error onError);

private:
    // The stored world clamped into the catalogue; -1 for an empty catalogue.
    int32_t WorldOf(const BountySaveData_v1& record) const;

    std::shared_ptr<BountiesDB> db_;
};
