/*
 * Reads the tuning asset through Me at every call, giving null without Me or on another asset
 * type.
 */
#include "combat/ai/TuskvaleCharacterBehaviourTree.h"

#include "combat/PlayerController.h"
#include "combat/ai/PlayerAIInfoBase.h"

PlayerAIInfoBase* TuskvaleCharacterBehaviourTree::Info() const {
    const PlayerController* me = Me();
    return me ? dynamic_cast<PlayerAIInfoBase*>(me->Info()) : nullptr;
}
