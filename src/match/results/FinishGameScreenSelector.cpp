#include "match/results/FinishGameScreenSelector.h"

#include "match/managers/GameManagerStory.h"
#include "match/results/FinishGameStory.h"

// The story screen shows each record through its own subscription (with its slowed second), so the
// selector only switches it on: two relays would show one record twice.
void FinishGameScreenSelector::OnFirstTick() {
    if (Story) Story->Owner().SetActive(false);
    if (dynamic_cast<GameManagerStory*>(GameManagerBase::InstanceBase()) && Story)
        Story->Owner().SetActive(true);
}
