#include "ui/menus/StartGameMenuSelector.h"

#include "app/RoutineExtensions.h"
#include "match/managers/GameManagerStory.h"
#include "match/managers/GameManagerSurvival.h"

void StartGameMenuSelector::OnCreated() {
    if (!active) return;
    if (story) story->SetActive(false);
    if (survival) survival->SetActive(false);
    engine::Ref<StartGameMenuSelector> self(this);
    RoutineExtensions::ExecuteNextFrame(*this, [self] {
        if (self) self->Choose();
    });
}

void StartGameMenuSelector::Choose() {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    if (dynamic_cast<GameManagerSurvival*>(manager)) {
        if (survival) survival->SetActive(true);
    } else if (dynamic_cast<GameManagerStory*>(manager)) {
        if (story) story->SetActive(true);
    }
}
