#pragma once
#include "match/managers/GameManagerBase.h"

// The kind of match manager of story levels (its matches are built by the match flow). Without a
// cut-scene controller, PlayCinematic sets up and starts at once.
class GameManagerStory : public GameManagerBase {
public:
    static GameManagerStory* InstanceStory() { return dynamic_cast<GameManagerStory*>(InstanceBase()); }
    engine::Event<float> OnCountdownStart;  // the countdown's seconds
    void PlayCinematic(bool setup, bool start);
    void RestartGame() override {}
};

// A kind of story manager with a static Instance of its own: the newest of the kind, set whenever a
// match manager exists.
template <class T>
class GameManagerStoryKind : public GameManagerStory {
public:
    static T* Instance() { return instance_.Get(); }
    void OnCreated() override {
        GameManagerStory::OnCreated();
        if (InstanceBase()) instance_ = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> instance_;
};
