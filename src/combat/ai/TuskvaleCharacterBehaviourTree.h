#pragma once
#include "combat/ai/AIBehaviourTree.h"
#include "platform/core/Ref.h"

class PlayerController;
class PlayerAIInfoBase;

// A tree that plays one character (Me) against its opponent (Enemy), tuned by Me's info asset.
class TuskvaleCharacterBehaviourTree : public Custom::AI::AIBehaviourTree {
public:
    TuskvaleCharacterBehaviourTree(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy)
        : me_(std::move(me)), enemy_(std::move(enemy)) {}

    PlayerController* Me() const { return me_.Get(); }
    PlayerController* Enemy() const { return enemy_.Get(); }
    // Me's info asset when it is an enemy tuning asset, else none.
    PlayerAIInfoBase* Info() const;

private:
    engine::Ref<PlayerController> me_;
    engine::Ref<PlayerController> enemy_;
};
