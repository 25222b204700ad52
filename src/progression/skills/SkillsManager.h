#pragma once
#include <functional>
#include <memory>

#include "combat/PlayerInfo.h"
#include "platform/core/Event.h"
#include "progression/skills/SkillTreeAsset.h"
#include "progression/skills/SkillsSaver.h"

// The player's skills tree: which tiers and skill levels are owned, and the player's values with them.
// One instance for the whole run, made on first use; making it links the tree. Ownership only: the
// screens check the balance and charge the price.
class SkillsManager {
public:
    using Error = std::function<void()>;
    using TierCallback = std::function<void(const SkillTierAsset*)>;
    using LevelCallback = std::function<void(std::shared_ptr<StatLevelBase>)>;
    using SkillPtr = std::shared_ptr<SkillContainerAssetBase>;

    static SkillsManager& Instance();
    // Drops the instance (tests and the engine's reset start from a fresh one).
    static void Reset();
    // The tree: the one given, else the game's registry's, else "Data/Skills/SkillTree".
    static std::shared_ptr<SkillTreeAsset> DB();
    static void SetDB(std::shared_ptr<SkillTreeAsset> tree);

    explicit SkillsManager(std::shared_ptr<SkillTreeAsset> tree);

    SkillsSaver saver;
    engine::Event<const SkillTierAsset*> OnTierPurchased;
    engine::Event<SkillPtr, std::shared_ptr<StatLevelBase>> OnContainerUpdated;
    engine::Event<> OnReset;
    // A purchase was taken back (its charge failed): whoever shows the tree reads it again.
    engine::Event<> OnRestored;

    const SkillTreeAsset& Tree() const { return *tree_; }

    // A failed load is not reported by these two.
    void GetCurrentTier(TierCallback callback, Error error);
    void GetTierToPurchase(TierCallback callback, Error error);
    void GetCurrentLevel(const SkillPtr& skill, LevelCallback callback, Error error);
    void GetLevelToPurchase(const SkillPtr& skill, LevelCallback callback, Error error);
    // None (nothing saved, no event) past the last tier or level.
    void UnlockNextTier(TierCallback callback, Error error);
    void UnlockNextLevel(const SkillPtr& skill, LevelCallback callback, Error error);
    // A copy of the values with every owned skill applied; the given ones stay as they are.
    void GetModifiedInstance(const PlayerInfo& info, std::function<void(std::shared_ptr<PlayerInfo>)> onDone,
                             Error onError);
    // Take back the purchase of that tier or skill level (its charge failed); OnRestored, then done.
    void UndoTier(const SkillTierAsset* tier, std::function<void()> callback, Error error);
    void UndoLevel(const SkillPtr& skill, const std::shared_ptr<StatLevelBase>& level,
                   std::function<void()> callback, Error error);
    void ResetSkills(std::function<void()> callback, Error error);

private:
    std::shared_ptr<SkillTreeAsset> tree_;
};
