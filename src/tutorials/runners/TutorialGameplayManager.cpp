/*
 * Picks the first open step at creation, by movement control, and starts the sequence from it
 * later, so OnCreated must run before StartTutorialsSequence. While the shooting step is still
 * open, the start also blocks fire on the player's PlayerInput, and that step's OnStart lifts the
 * block.
 */
#include "tutorials/runners/TutorialGameplayManager.h"

#include "combat/PlayerController.h"
#include "combat/input/PlayerInput.h"
#include "match/managers/GameManagerBase.h"
#include "persistence/user/UserInfo.h"

namespace Utilities::Tutorial {

void TutorialGameplayManager::OnCreated() {
    TutorialBase* first = nullptr;
    // With tap control, a completed up step and an open down step give the down step; with both
    // completed the choice falls to shooting.
    if (UserInfo::TouchMovementType() == TouchMovementType::Tap) {
        first = UnlessCompleted(m_tapUpTutorial);
        if (!first) first = UnlessCompleted(m_tapDownTutorial);
    } else {
        first = UnlessCompleted(m_swipeTutorial);
    }
    if (!first) first = UnlessCompleted(m_shootTutorial);
    initialTutorial = first;
}

void TutorialGameplayManager::StartTutorialsSequence(std::function<void(bool)> hasTutorials,
                                                     std::function<void(bool)> onFinalize) {
    // Must come before StartSequence: shooting may be the first step, and an OnStart raised before
    // the subscription would leave the block in place.
    if (UnlessCompleted(m_shootTutorial)) HoldFireUntilTheShootingStep();
    StartSequence(initialTutorial.Get(), hasTutorials, onFinalize);
}

void TutorialGameplayManager::HoldFireUntilTheShootingStep() {
    GameManagerBase* match = GameManagerBase::InstanceBase();
    PlayerController* player = match ? match->Player.Get() : nullptr;
    input = player ? player->GetComponent<PlayerInput>() : nullptr;
    if (!input) return;
    input->CanShoot = false;
    // Drops the subscription of an earlier call, so repeated starts keep one listener.
    m_shootTutorial->OnStart.Unsubscribe(shootStarted_);
    engine::Ref<TutorialGameplayManager> self(this);
    shootStarted_ = m_shootTutorial->OnStart.Subscribe(*this, [self] {
        if (!self) return;
        if (self->input) self->input->CanShoot = true;
        if (self->m_shootTutorial) self->m_shootTutorial->OnStart.Unsubscribe(self->shootStarted_);
    });
}

}  // namespace Utilities::Tutorial
