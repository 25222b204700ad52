/*
 * Builds the rows of the objectives list once the level's completed ids are loaded, so that the
 * check marks are right from the start.
 */
#include "match/objectives/ObjectiveUIManager.h"

#include <memory>
#include <stdexcept>

#include "app/Helper.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/objectives/ObjectiveUI.h"
#include "match/objectives/ObjectivesManager.h"

void ObjectiveUIManager::OnCreated() {
    const LevelManagerInfo::LevelPtr& level = LevelManagerInfo::Require().PlayingLevel();
    if (!level) throw std::logic_error("The objectives list needs an open level");
    // Points at the objectives inside the level but shares the level's ownership, so rows holding
    // it keep the level alive and never delete the member on its own.
    std::shared_ptr<ObjectivesManager> manager(level, &level->objectives);
    engine::Ref<ObjectiveUIManager> self(this);
    manager->Initialize([self, manager] {
        if (!self) return;
        for (const auto& objective : manager->Objectives()) {
            if (!objective) continue;
            auto* row = Utilities::Helper::CreateFromTemplate<ObjectiveUI>(&self->Owner(), self->uiTemplate,
                                                                           objective->id);
            if (row) row->Setup(manager, objective.asset);
        }
    });
}
