/*
 * Answers what the player owns in the skills tree and carries out unlocks, undos and resets. The
 * saver holds ownership as bare indexes and ids; this class turns them into tiers and levels of
 * tree_, where null stands for none. An unlock first looks up the next tier or level, saves only
 * if it exists, then raises its event and last calls back. Undo and reset keep the same order of
 * save, event, callback. GetModifiedInstance applies the owned levels to a copy of the player's
 * values.
 */
#include "progression/skills/SkillsManager.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/Log.h"
#include "progression/CatalogueManagerSlot.h"

using Utilities::Saves::CallIfSet;

namespace {

// The slot is made on first use and never destroyed, so code that runs during static destruction
// can still reach it.
progression::CatalogueManagerSlot<SkillsManager, SkillTreeAsset>& Slot() {
    static auto& slot = *new progression::CatalogueManagerSlot<SkillsManager, SkillTreeAsset>(
        &GameValues::m_skillTree, "Data/Skills/SkillTree");
    return slot;
}

}  // namespace

SkillsManager& SkillsManager::Instance() {
    return Slot().Instance();
}

void SkillsManager::Reset() {
    Slot().Reset();
}

std::shared_ptr<SkillTreeAsset> SkillsManager::DB() {
    return Slot().DB();
}

void SkillsManager::SetDB(std::shared_ptr<SkillTreeAsset> catalogue) {
    Slot().SetDB(std::move(catalogue));
}

SkillsManager::SkillsManager(std::shared_ptr<SkillTreeAsset> tree) : tree_(std::move(tree)) {
    // The DB maps are filled here, so skill lookups in the tree depend on this having run.
    tree_->Initialize();
}

void SkillsManager::GetCurrentTier(TierCallback callback, Error) {
    saver.GetCurrentTier(
        [this, callback](int32_t index) {
            // A stored tier past today's tree (a tree that shrank, an edited document) is its last tier.
            const int32_t last = static_cast<int32_t>(tree_->tiers.size()) - 1;
            // With four tiers, a stored 6 becomes 3 and a stored -1 becomes 0. With an empty tree
            // last is -1, so a stored 0 ends up as a null tier.
            if (index > last || index < 0) {
                engine::Log::Warning(fmt::format("The stored skills tier {} is out of range; using {}", index,
                                                 index < 0 ? 0 : last));
                index = index < 0 ? 0 : last;
            }
            CallIfSet(callback, tree_->GetTier(index));
        },
        {});
}

void SkillsManager::GetTierToPurchase(TierCallback callback, Error) {
    saver.GetTierToPurchase([this, callback](int32_t index) { CallIfSet(callback, tree_->GetTier(index)); },
                            {});
}

void SkillsManager::GetCurrentLevel(const SkillPtr& skill, LevelCallback callback, Error error) {
    saver.GetContainerLevel(
        skill->Id(),
        [this, skill, callback](int32_t level) {
            // Level -1, for a skill not owned, gives null here.
            CallIfSet(callback, tree_->GetLevel(skill->TierIndex, skill->Id(), level));
        },
        std::move(error));
}

void SkillsManager::GetLevelToPurchase(const SkillPtr& skill, LevelCallback callback, Error error) {
    saver.GetContainerLevelToPurchase(
        skill->Id(),
        [this, skill, callback](int32_t level) {
            CallIfSet(callback, tree_->GetLevel(skill->TierIndex, skill->Id(), level));
        },
        std::move(error));
}

void SkillsManager::UnlockNextTier(TierCallback callback, Error error) {
    saver.GetTierToPurchase(
        [this, callback, error](int32_t index) {
            const SkillTierAsset* tier = tree_->GetTier(index);
            if (!tier) return CallIfSet(callback, nullptr);
            // The saver raises the tier index in its record by one itself; the tier found above
            // serves the check, the event and the callback.
            saver.UnlockNextTier(
                [this, tier, callback] {
                    OnTierPurchased.Invoke(tier);
                    CallIfSet(callback, tier);
                },
                error);
        },
        error);
}

void SkillsManager::UnlockNextLevel(const SkillPtr& skill, LevelCallback callback, Error error) {
    GetLevelToPurchase(
        skill,
        [this, skill, callback, error](std::shared_ptr<StatLevelBase> level) {
            if (!level) return CallIfSet(callback, nullptr);
            saver.UnlockNextContainerLevel(
                skill->TierIndex, skill->Id(),
                [this, skill, level, callback] {
                    OnContainerUpdated.Invoke(skill, level);
                    CallIfSet(callback, level);
                },
                error);
        },
        error);
}

void SkillsManager::GetModifiedInstance(const PlayerInfo& info,
                                        std::function<void(std::shared_ptr<PlayerInfo>)> onDone,
                                        Error onError) {
    // Copied before the load, so the caller's info need not outlive the call.
    auto copy = std::make_shared<PlayerInfo>(info);
    saver.Load(
        [this, copy, onDone](SkillsSaver::Record record) {
            // An entry holds only the highest owned level, so one level per skill is applied, in
            // order of first purchase.
            for (const SkillData& entry : record->purchasedContainers) {
                // An entry whose skill left its tier (or the tree) is kept in the record, not applied.
                if (auto level = tree_->GetLevel(entry.tier, entry.containerId, entry.levelIndex))
                    level->ModifyCharacter(*copy);
                else
                    engine::Log::Warning(
                        fmt::format("The owned skill {} (tier {}, level {}) is not in the tree",
                                    entry.containerId, entry.tier, entry.levelIndex));
            }
            CallIfSet(onDone, copy);
        },
        std::move(onError));
}

void SkillsManager::UndoTier(const SkillTierAsset* tier, std::function<void()> callback, Error error) {
    // Tiers are owned up to an index, so undoing tier 3 makes 2 the current one.
    saver.RestoreTier(
        tier->Index() - 1,
        [this, callback] {
            OnRestored.Invoke();
            CallIfSet(callback);
        },
        std::move(error));
}

void SkillsManager::UndoLevel(const SkillPtr& skill, const std::shared_ptr<StatLevelBase>& level,
                              std::function<void()> callback, Error error) {
    // For a level with Index 0 this passes -1, which makes the saver drop the skill's entry.
    saver.RestoreContainerLevel(
        skill->Id(), level->Index - 1,
        [this, callback] {
            OnRestored.Invoke();
            CallIfSet(callback);
        },
        std::move(error));
}

void SkillsManager::ResetSkills(std::function<void()> callback, Error error) {
    saver.ResetSkills(
        [this, callback] {
            OnReset.Invoke();
            // The new record starts at tier 0, so that tier is announced as purchased, after
            // OnReset.
            OnTierPurchased.Invoke(tree_->GetTier(0));
            CallIfSet(callback);
        },
        std::move(error));
}
