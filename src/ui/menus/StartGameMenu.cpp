/*
 * Schedules HandleStartClick through a reference checked when the delay ends; being virtual, the
 * call reaches a derived screen's own version.
 */
#include "ui/menus/StartGameMenu.h"

#include "app/ComponentExtensions.h"
#include "match/managers/GameManagerBase.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

void StartGameMenu::OnFirstTick() {
    engine::Ref<StartGameMenu> self(this);
    ComponentExtensions::ExecuteLater(
        *this,
        [self] {
            if (self) self->HandleStartClick();
        },
        0.5f);
}

void StartGameMenu::HandleStartClick() {
    // Focus moves only if a match manager exists.
    if (GameManagerBase::InstanceBase() && !alreadyStarted) InputManager::Select(InputHelper::GameFocus());
}
