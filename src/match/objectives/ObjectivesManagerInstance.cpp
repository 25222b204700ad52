/*
 * Runs the open level's objectives through a match. Setup makes completers for the unfinished
 * ones, their events collect ids in CompletedThisTime, and a won level saves those ids through the
 * manager.
 */
#include "match/objectives/ObjectivesManagerInstance.h"

#include "app/Helper.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/objectives/ObjectiveCompleter.h"
#include "match/objectives/ObjectivesManager.h"

void ObjectivesManagerInstance::OnCreated() {
    LevelManagerInfo* registry = LevelManagerInfo::Instance();
    if (!registry || !registry->PlayingLevel()) return;
    const LevelManagerInfo::LevelPtr& level = registry->PlayingLevel();
    Setup(std::shared_ptr<ObjectivesManager>(level, &level->objectives));
}

void ObjectivesManagerInstance::Setup(std::shared_ptr<ObjectivesManager> manager) {
    // Completers of an earlier Setup are child objects, so they go before new ones are made.
    Utilities::Helper::DestroyAllChildren(Owner());
    Completers.clear();
    CompletedThisTime.clear();
    Manager = std::move(manager);
    if (!Manager) return;
    engine::Ref<ObjectivesManagerInstance> self(this);
    std::shared_ptr<ObjectivesManager> loading = Manager;
    loading->Initialize([self, loading] {
        // Drops a late answer when another Setup has replaced the manager meanwhile.
        if (!self || self->Manager != loading) return;
        for (const auto& objective : loading->Objectives()) {
            if (!objective || loading->IsCompleted(objective->id)) continue;
            ObjectiveCompleter& completer = objective->CreateCompleter(self->Owner());
            self->Completers.emplace_back(&completer);
            const std::string objectiveId = objective->id;
            ObjectivesManagerInstance* host = self.Get();
            completer.OnComplete.Subscribe(
                *host, [host, objectiveId] { host->HandleObjectiveCompletion(objectiveId); });
        }
    });
}

void ObjectivesManagerInstance::HandleLevelCompletion(bool win) {
    // After a loss nothing is saved, not even ids already collected.
    if (!win || !Manager) return;
    for (const engine::Ref<ObjectiveCompleter>& completer : Completers)
        if (completer) completer->TryToComplete(true);
    // Must follow the loop: TryToComplete raises OnComplete, which appends to CompletedThisTime.
    // Objectives completed earlier in the match are already in it and do not report twice.
    Manager->Complete(CompletedThisTime, [] {});
}

void ObjectivesManagerInstance::HandleObjectiveCompletion(const std::string& objectiveId) {
    if (Manager && Manager->IsCompleted(objectiveId)) return;
    CompletedThisTime.push_back(objectiveId);
}
