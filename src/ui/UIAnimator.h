#pragma once
#include <vector>

#include "app/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/UIAnimation.h"

// The show/hide state of a group of UI animations. Show and Hide start every member (each after its own
// delay); the group has finished when its longest member (duration + delay) finishes. On an inactive
// object a change jumps to the end at once. `objectToDisable` is active from the start of a show until
// the end of a hide.
class UIAnimator : public engine::Component {
public:
    std::vector<engine::Ref<UIAnimation>> animations;
    bool initialValue = false;
    bool toggle = false;                  // set: the next tick toggles the group and clears it
    Events::BoolEvent OnStartAnimation;   // the target state, when a show or hide starts
    Events::BoolEvent OnAnimationFinish;  // the state, when the group has finished
    engine::Ref<engine::SceneObject> objectToDisable;

    bool Showing() const { return showing_; }
    bool Animating() const { return animating_; }
    UIAnimation* LongestAnimation() const { return longest_.Get(); }

    void Show() { Animate(true); }
    void Hide() { Animate(false); }
    void Toggle() { Animate(!showing_); }
    // Jumps every member to the end state of `show` and raises both events; nothing when already there.
    // Movements under way and starts still waiting for their delay are dropped.
    void SkipAnimation(bool show);
    // The same, even when already in that state.
    void ForceSkipAnimation(bool show);
    void Initialize();
    void InitAnimation(UIAnimation& animation);
    // Reruns the wiring now, or one frame later.
    void Refresh(bool waitOneFrame);
    // Builder set-up: gathers the animations of this object and its children.
    void OnEditorReset();
    // A member leaving the group (its removal); the longest member is chosen again when it was that one.
    void RemoveAnimation(UIAnimation& animation);

    void OnCreated() override { Initialize(); }
    void Tick() override;

private:
    void Animate(bool show);
    void Init();
    void WireLongest();

    bool showing_ = false;
    bool animating_ = false;
    bool hasEvents_ = false;
    bool isInitialized_ = false;
    engine::Ref<UIAnimation> longest_;
    engine::Subscription longestFinish_;
    engine::Subscription ownStart_, ownFinish_;
    std::vector<engine::RoutineHandle> starts_;
};
