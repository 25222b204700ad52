#pragma once
#include "match/managers/GameManagerBase.h"

// The kind of match manager of story levels (its matches are built by the match flow). Without a
// cut-scene controller, PlayCinematic sets up and starts at once.
class GameManagerStory : public GameManagerBase {
public:
    static GameManagerStory* InstanceStory() { return dynamic_cast<GameManagerStory*>(InstanceBase()); }
    void PlayCinematic(bool setup, bool start);
    void RestartGame() override {}
};
