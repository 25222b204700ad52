/*
 * Builds the platform objective's completer and, at game start, hooks it to the pressure platforms
 * in the player's stack.
 */
#include "match/objectives/boss/DisablePlatformObjectiveCompleter.h"

#include "combat/PlayerController.h"
#include "combat/PressurePlatform.h"

ObjectiveCompleter& DisablePlatformObjectiveInfo::CreateCompleter(engine::SceneObject& parent) {
    return CreateCompleterOf<DisablePlatformObjectiveCompleter>(parent);
}

void DisablePlatformObjectiveCompleter::OnFirstTick() {
    AtGameStart([this] {
        PlayerController* player = Player();
        PlatformManager* stack = player ? player->Platforms() : nullptr;
        if (!stack) return;
        // Only platforms present in the stack at this moment are hooked, and one that goes
        // inactive twice adds 2 to count.
        for (const engine::Ref<Platform>& platform : stack->platforms)
            if (auto* pressure = dynamic_cast<PressurePlatform*>(platform.Get()))
                pressure->OnInactive.Subscribe(*this, [this] { ++count; });
    });
}
