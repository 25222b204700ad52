#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/PlayerInfo.h"
#include "persistence/Lifetime.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Event.h"
#include "progression/purchasable/PurchasableSaver.h"

namespace Stats {

// An older linear stat: a chain of levels of kind T bought one after the other with money, each owned
// through the stat's one-shot purchases record. The cache (current level, the levels' loaded status)
// lives for the run and is dropped whenever the record is read again (a change of user, a reset).
template <class T>
class StatBase : public engine::DataAsset {
public:
    using Error = std::function<void()>;
    using Done = std::function<void()>;
    using LevelCallback = std::function<void(std::shared_ptr<T>)>;
    using InfoCallback = std::function<void(std::shared_ptr<PlayerInfo>)>;

    std::vector<std::shared_ptr<T>> Levels;
    std::shared_ptr<T> m_CurrentLevel;
    bool levelsInitialized = false;
    // The new level's index after a purchase, -1 after a reset.
    engine::Event<int32_t> OnLevelChange;

    StatBase() = default;
    // A copy gets levels of its own (linking them leaves the original's alone), and no cache or saver.
    StatBase(const StatBase& other);
    StatBase& operator=(const StatBase&) = delete;

    const std::shared_ptr<T>& CurrentLevel() const { return m_CurrentLevel; }
    Utilities::Shopping::PurchasableSaver* Saver() const { return saver_.get(); }

    // The document key of the stat's purchases record.
    virtual std::string FileName() const = 0;

    void InitializeSaver();
    void InitializeLevels(Done onDone, Error onError);
    // The last level of the owned run from the first; none when the first is not owned.
    void GetCurrentLevel(LevelCallback onDone, Error onError);
    // The level after the current one, the first when nothing is owned; none past the last.
    void GetLevelToPurchase(LevelCallback onDone, Error onError);
    // Buys the next level with money (owned first, charged second); nothing left to buy is no error.
    void PurchaseNextLevel(Done onDone, Error onError);
    // The given values with the current level applied (changed in place).
    void Modify(std::shared_ptr<PlayerInfo> info, InfoCallback onDone, Error onError);
    // Resets, then owns the first `count` levels without changing the balance.
    void SetLevelWithoutPurchasing(int32_t count, Done onDone, Error onError);
    // Deletes the record and reads everything again.
    void ResetLevels(Done onDone, Error onError);
    // Forgets everything cached and reads again.
    void HandleReset(Done onDone, Error onError);
    // Drops the saver and everything cached (the engine's reset: a new run starts with its own data).
    void Forget();

    template <class V>
    void Fields(V& v) {
        v("Levels", Levels);
        DataAsset::Fields(v);
    }

private:
    void OwnFreeLevels(int32_t left, Done onDone, Error onError);

    std::unique_ptr<Utilities::Shopping::PurchasableSaver> saver_;
    engine::Subscription refresh_;
    Utilities::Saves::Lifetime life_;
};

}  // namespace Stats
