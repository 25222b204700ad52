/*
 * Answers questions about bounty progress by loading the saved record and resolving its stored
 * numbers against the catalogue, and hands changes on to the saver. Answers arrive through
 * callbacks, run once the load or save behind them is done. A stored world passes through WorldOf
 * before it is looked up, so a record that names a world beyond the catalogue still resolves. The
 * constructor links the saver's events to the manager's own, so listeners need not know the saver.
 */
#include "progression/bounty/BountyManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/scenes/GameValues.h"
#include "platform/core/Log.h"
#include "progression/CatalogueManagerSlot.h"
#include "progression/bounty/BountiesGenerator.h"

using Utilities::Saves::CallIfSet;

namespace {

// The slot is built on the first call, which is also when its reset step is added to the engine.
progression::CatalogueManagerSlot<BountyManager, BountiesDB>& Slot() {
    static auto& slot = *new progression::CatalogueManagerSlot<BountyManager, BountiesDB>(
        &GameValues::m_bountiesDB, "Data/Bounties/BountiesDB");
    return slot;
}

// The handler keeps a reference to `to` and is not unsubscribed here. Both events belong to one
// manager, so a manager has to stay at its address once it is built.
template <class... A>
void Forward(engine::Event<A...>& from, engine::Event<A...>& to) {
    from.Subscribe([&to](A... args) { to.Invoke(args...); });
}

}  // namespace

BountyManager& BountyManager::Instance() {
    return Slot().Instance();
}

BountyManager* BountyManager::Existing() {
    return Slot().Existing();
}

void BountyManager::Reset() {
    // The slot keeps its catalogue, so the next Instance() is built on the same one.
    Slot().Reset();
}

std::shared_ptr<BountiesDB> BountyManager::DB() {
    // Through the instance, which numbers the catalogue when it is made.
    return Instance().db_;
}

void BountyManager::SetDB(std::shared_ptr<BountiesDB> db) {
    // An instance that already exists keeps the catalogue it was made with. To take effect, this
    // has to come before the first use or be followed by Reset.
    Slot().SetDB(std::move(db));
}

BountyManager::BountyManager(std::shared_ptr<BountiesDB> db) : db_(std::move(db)) {
    // Numbering comes before any draw or question: drawn offers are stored by their Index, and
    // IsBountyCompleted compares World and Index.
    db_->Initialize();
    Forward(_saver.OnWorldChange, OnWorldChange);
    Forward(_saver.OnAvailableBountiesChange, OnAvailableBountiesChange);
    Forward(_saver.OnCurrentBountyChanged, OnCurrentBountyChanged);
    Forward(_saver.OnCurrentBountyFail, OnCurrentBountyFail);
    Forward(_saver.OnNewBountyCompleted, OnNewBountyCompleted);
    Forward(_saver.OnBountyCompleted, OnBountyCompleted);
}

int32_t BountyManager::WorldOf(const BountySaveData_v1& record) const {
    const int32_t stored = record.currentWorldIndex;
    const int32_t last = db_->WorldsCount() - 1;
    if (stored >= 0 && stored <= last) return stored;
    // With 3 worlds `last` is 2, so a stored 5 becomes 2 and a stored -4 becomes 0. An empty
    // catalogue makes `last` -1 and is handled apart, since std::clamp needs a low bound no higher
    // than the high one. The record itself is not corrected, so the warning comes back on later
    // calls.
    const int32_t used = last < 0 ? -1 : std::clamp(stored, 0, last);
    engine::Log::Warning(
        fmt::format("The stored bounty world {} is not in the catalogue; using {}", stored, used));
    return used;
}

void BountyManager::GetCompletedBountiesHash(std::function<void(const std::set<BountyId>&)> callback,
                                             Error error) {
    // The saver fills its set during Load before it calls back, so the set is read inside the
    // callback and not ahead of it.
    _saver.Load([this, callback](BountySaver::Record) { CallIfSet(callback, _saver.CompletedBounties()); },
                std::move(error));
}

void BountyManager::GetCompletedBountiesList(std::function<void(const std::vector<BountyId>&)> callback,
                                             Error error) {
    _saver.Load([callback](BountySaver::Record record) { CallIfSet(callback, record->completedBounties); },
                std::move(error));
}

void BountyManager::IsBountyCompleted(const BountyAsset& bounty, std::function<void(bool)> callback) {
    // The id is copied out now, so the asset need not live until the load answers.
    const BountyId id{bounty.World, bounty.Index};
    _saver.Load([this, id, callback](
                    BountySaver::Record) { CallIfSet(callback, _saver.CompletedBounties().contains(id)); },
                {});
}

void BountyManager::GetCurrentWorld(std::function<void(const SurvivalWorldInfo*)> callback) {
    _saver.Load(
        [this, callback](BountySaver::Record record) {
            const BountiesDB::BountyWorld* world = db_->GetWorld(WorldOf(*record));
            CallIfSet(callback, world ? world->worldInfo.Get() : nullptr);
        },
        {});
}

void BountyManager::GetRemaningTries(std::function<void(int32_t)> callback, Error error) {
    _saver.Load([callback](BountySaver::Record record) { CallIfSet(callback, record->remainingBountyTries); },
                std::move(error));
}

void BountyManager::GetCurrentBounty(std::function<void(BountyPtr)> callback) {
    _saver.Load(
        [this, callback](BountySaver::Record record) {
            // -1 is the normal mark for no current bounty and passes without a warning; another
            // index that finds nothing is logged below.
            if (record->currentBountyIndex == -1) return CallIfSet(callback, nullptr);
            BountyPtr bounty = db_->GetBounty(WorldOf(*record), record->currentBountyIndex);
            if (!bounty) {
                engine::Log::Warning(
                    fmt::format("The current bounty {} is not in the catalogue; none is current",
                                record->currentBountyIndex));
            }
            CallIfSet(callback, std::move(bounty));
        },
        {});
}

void BountyManager::GetAvailableBounties(BountiesCallback callback) {
    _saver.Load(
        [this, callback](BountySaver::Record record) {
            const int32_t world = WorldOf(*record);
            std::vector<BountyPtr> offers;
            offers.reserve(record->availableBounties.size());
            for (int32_t index : record->availableBounties) {
                BountyPtr bounty = db_->GetBounty(world, index);
                if (!bounty) {
                    engine::Log::Warning(fmt::format(
                        "The offered bounty {} is not in the catalogue; the offers are drawn again", index));
                    // One missing offer discards the ones already resolved, because the empty list
                    // is what makes GetAvailableOrGenerateBounties draw again.
                    return CallIfSet(callback, std::vector<BountyPtr>());
                }
                offers.push_back(std::move(bounty));
            }
            CallIfSet(callback, std::move(offers));
        },
        {});
}

void BountyManager::GetAvailableOrGenerateBounties(BountiesCallback callback) {
    GetAvailableBounties([this, callback](std::vector<BountyPtr> offers) {
        // Empty means that no offers are stored or that one of them no longer resolves. Selecting
        // or completing a bounty clears the stored offers, so the next call after either draws new
        // ones. A draw also drops the current bounty and its tries, as the saver's
        // SetAvailableBounties does.
        if (offers.empty()) return GenerateBounties(callback);
        CallIfSet(callback, std::move(offers));
    });
}

void BountyManager::GenerateBounties(BountiesCallback callback) {
    _saver.Load(
        [this, callback](BountySaver::Record record) {
            const BountiesDB::BountyWorld* world = db_->GetWorld(WorldOf(*record));
            // Stands in when the catalogue has no world: the draw then gives no offers, and an
            // empty list is stored.
            static const std::vector<engine::AssetRef<BountyAsset>> none;
            auto [assets, indices] =
                BountiesGenerator::Generate(world ? world->bounties : none, GeneratedBountiesCount);
            // The assets are handed out only after their indices are saved, so the offers a caller
            // shows are the ones a later load finds.
            _saver.SetAvailableBounties(
                std::move(indices), [callback, assets = std::move(assets)] { CallIfSet(callback, assets); },
                {});
        },
        {});
}

void BountyManager::SetAvailableBounties(std::vector<int32_t> bounties, Done callback) {
    _saver.Load([this, bounties = std::move(bounties),
                 callback](BountySaver::Record) { _saver.SetAvailableBounties(bounties, callback, {}); },
                {});
}

void BountyManager::SelectBounty(int32_t bountyIndex, Done callback) {
    // Each selection starts with the full MaxTries, even for the bounty that is already current.
    // With 2 tries the first failure leaves 1 and the second leaves 0, where the saver ends the
    // bounty.
    _saver.SetCurrentBounty(bountyIndex, MaxTries, std::move(callback), {});
}

void BountyManager::FailBounty(Done callback) {
    _saver.FailBounty(std::move(callback), {});
}

void BountyManager::CompleteBounty(Done callback) {
    _saver.CompleteBounty(std::move(callback), {});
}

void BountyManager::SetCurrentWorld(int32_t worldIndex, Done callback, Error onError) {
    _saver.SetCurrentWorld(worldIndex, std::move(callback), std::move(onError));
}

void BountyManager::ResetAll(Done callback, Error onError) {
    _saver.ResetAll(std::move(callback), std::move(onError));
}

void BountyManager::UndoWorldChange(const BountySaveData_v1& before, Done callback, Error onError) {
    // `before` has to be a copy made ahead of the world change, because the saver edits its loaded
    // record in place.
    _saver.PutBackWorld(before, std::move(callback), std::move(onError));
}
