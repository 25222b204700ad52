#include "progression/skills/SkillsManager.h"

#include <fmt/format.h>

#include <utility>

#include "app/scenes/GameValues.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using Utilities::Saves::CallIfSet;

namespace {

struct State {
    std::unique_ptr<SkillsManager> instance;
    std::shared_ptr<SkillTreeAsset> tree;
};

// Never destroyed at exit (its saver unsubscribes from the user root's event); the engine's reset
// empties it.
State& S() {
    static State& state = (engine::Engine::AddResetStep([] {
                               SkillsManager::Reset();
                               SkillsManager::SetDB(nullptr);
                           }),
                           *new State);
    return state;
}

}  // namespace

SkillsManager& SkillsManager::Instance() {
    State& s = S();
    if (!s.instance) s.instance = std::make_unique<SkillsManager>(DB());
    return *s.instance;
}

void SkillsManager::Reset() {
    S().instance.reset();
}

std::shared_ptr<SkillTreeAsset> SkillsManager::DB() {
    State& s = S();
    if (!s.tree) {
        if (GameValues* values = GameValues::Instance())
            s.tree = std::dynamic_pointer_cast<SkillTreeAsset>(values->m_skillTree.asset);
    }
    if (!s.tree) s.tree = engine::AssetDatabase::Load<SkillTreeAsset>("Data/Skills/SkillTree");
    return s.tree;
}

void SkillsManager::SetDB(std::shared_ptr<SkillTreeAsset> tree) {
    S().tree = std::move(tree);
}

SkillsManager::SkillsManager(std::shared_ptr<SkillTreeAsset> tree) : tree_(std::move(tree)) {
    tree_->Initialize();
}

void SkillsManager::GetCurrentTier(TierCallback callback, Error) {
    saver.GetCurrentTier(
        [this, callback](int32_t index) {
            // A stored tier past today's tree (a tree that shrank, an edited document) is its last tier.
            const int32_t last = static_cast<int32_t>(tree_->tiers.size()) - 1;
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
    auto copy = std::make_shared<PlayerInfo>(info);
    saver.Load(
        [this, copy, onDone](SkillsSaver::Record record) {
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

void SkillsManager::ResetSkills(std::function<void()> callback, Error error) {
    saver.ResetSkills(
        [this, callback] {
            OnReset.Invoke();
            OnTierPurchased.Invoke(tree_->GetTier(0));
            CallIfSet(callback);
        },
        std::move(error));
}
