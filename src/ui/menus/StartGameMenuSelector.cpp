/*
 * Hides both start screens at creation, then picks one on the next frame from the running
 * manager's dynamic type. The survival screen is also tied to the manager's fight start, which
 * hides it.
 */
#include "ui/menus/StartGameMenuSelector.h"

#include "app/RoutineExtensions.h"
#include "match/managers/GameManagerStory.h"
#include "match/managers/GameManagerSurvival.h"
#include "platform/core/SceneObject.h"
#include "ui/MenuBase.h"

void StartGameMenuSelector::OnCreated() {
    // Switched off, it leaves both screens as the scene has them.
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
    // A missing manager fails both casts, so neither screen is shown.
    if (dynamic_cast<GameManagerSurvival*>(manager)) {
        if (!survival) return;
        survival->SetActive(true);
        // The survival match starts by itself after its countdown: the banner goes as the fight starts.
        engine::Ref<engine::SceneObject> banner(survival);
        // The banner is captured as a checked reference because it may be gone when the fight
        // starts.
        manager->OnFightStart.Subscribe(*this, [banner] {
            if (!banner) return;
            if (auto* menu = banner->GetComponent<MenuBase>()) menu->Hide();
        });
    } else if (dynamic_cast<GameManagerStory*>(manager)) {
        if (story) story->SetActive(true);
    }
}
