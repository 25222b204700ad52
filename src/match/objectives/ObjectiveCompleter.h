#pragma once
#include <functional>
#include <memory>

#include "app/Helper.h"
#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class BulletSuperBase;
class PlayerController;

// Tracks one objective during a story match. The level's completion asks it, once the level is won,
// whether its objective was met; a completer reports its objective completed once, whichever path
// completes it first. The player it watches is the current match's.
class ObjectiveCompleter : public engine::Component {
public:
    engine::Event<> OnComplete;
    std::shared_ptr<ObjectiveBaseInfo> Objective;

    virtual ObjectiveCompleter& Setup(std::shared_ptr<ObjectiveBaseInfo> objective);
    virtual bool IsCompleted() const { return isCompleted_; }
    virtual void SetIsCompleted(bool value) { isCompleted_ = value; }
    // Whether the objective is met (and then completes it); `win` is the level's outcome.
    virtual bool TryToComplete(bool win) = 0;
    virtual void Complete();

protected:
    // The current match's player, or none.
    static PlayerController* Player();
    // Completes when `met`, and says so.
    bool CompleteWhen(bool met);
    // From the match's start, every bullet the player's weapon fires (one per pellet) goes to
    // OnBulletFired; nothing when the player or its weapon is missing then.
    void WatchPlayerShots();
    virtual void OnBulletFired(BulletSuperBase&) {}
    // Calls `handler` once the current match starts (nothing without a match).
    void AtGameStart(std::function<void()> handler);

private:
    bool isCompleted_ = false;
};

template <class C>
ObjectiveCompleter& ObjectiveBaseInfo::CreateCompleterOf(engine::SceneObject& parent) {
    engine::SceneObject* object = Utilities::Helper::CreateChild(&parent, id);
    return Utilities::Helper::GetAddComponent<C>(*object)->Setup(shared_from_this());
}
