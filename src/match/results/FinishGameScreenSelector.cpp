#include "match/results/FinishGameScreenSelector.h"

#include "match/managers/GameManagerStory.h"
#include "match/results/FinishGameStory.h"
#include "match/results/FinishGameSurvival.h"

// The story screen shows each record through its own subscription (with its slowed second), so the
// selector only switches it on: two relays would show one record twice. The survival screen is shown
// a second after each record by the selector.
void FinishGameScreenSelector::OnFirstTick() {
    if (Survival) Survival->Owner().SetActive(false);
    if (Story) Story->Owner().SetActive(false);
    if (GameManagerSurvival* survival = dynamic_cast<GameManagerSurvival*>(GameManagerBase::InstanceBase())) {
        if (Survival) Survival->Owner().SetActive(true);
        engine::Ref<FinishGameScreenSelector> self(this);
        survival->OnCompleteData.Subscribe(*this, [self](const GameManagerSurvival::CompletionData& record) {
            if (self) self->StartRoutine(self->ShowSurvivalLater(record));
        });
    }
    if (dynamic_cast<GameManagerStory*>(GameManagerBase::InstanceBase()) && Story)
        Story->Owner().SetActive(true);
}

engine::Routine FinishGameScreenSelector::ShowSurvivalLater(GameManagerSurvival::CompletionData record) {
    co_await engine::WaitForSeconds(1.0f);
    if (Survival) Survival->Show(record);
}
