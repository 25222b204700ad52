/*
 * Sets the menu target at once when there is no game manager; otherwise it sets nothing until the
 * manager's start or completion event.
 */
#include "app/display/FPSController.h"

#include "match/managers/GameManagerBase.h"
#include "platform/core/Application.h"

void FPSController::SetTarget(int target) {
    // Vertical sync is always off here: the target alone paces the frames.
    engine::Application::SetTargetFrameRate(target);
}

void FPSController::Setup() {
    GameManagerBase* manager = GameManagerBase::InstanceBase();
    if (!manager) {
        SetTarget(menuFPSTarget);
        return;
    }
    // Copied by value, so later edits to the fields don't reach these handlers.
    const int gameplay = gameplayFPSTarget, menu = menuFPSTarget;
    manager->OnGameStart.Subscribe(*this, [gameplay] { SetTarget(gameplay); });
    manager->OnComplete.Subscribe(*this, [menu](bool) { SetTarget(menu); });
}
