#pragma once
#include "match/managers/GameManagerSurvival.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class FinishGameStory;
class FinishGameSurvival;

// In a result-screen template that serves several kinds of match: switches on the result screen of the
// current manager's kind and switches the others off.
class FinishGameScreenSelector : public engine::Component {
public:
    engine::Ref<FinishGameSurvival> Survival;
    engine::Ref<FinishGameStory> Story;

    void OnFirstTick() override;

private:
    engine::Routine ShowSurvivalLater(GameManagerSurvival::CompletionData record);
};
