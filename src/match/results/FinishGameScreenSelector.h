#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FinishGameStory;

// In a result-screen template that serves several kinds of match: switches on the result screen of the
// current manager's kind and switches the others off.
class FinishGameScreenSelector : public engine::Component {
public:
    engine::Ref<FinishGameStory> Story;

    void OnFirstTick() override;
};
