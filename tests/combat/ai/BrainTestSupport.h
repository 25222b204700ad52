#pragma once
#include <memory>

#include "../CombatTestSupport.h"
#include "combat/ai/PlayerAIInfoBase.h"

namespace braintest {

// The arena with both characters spawned on their stacks and tuned by copies of the standard enemy's
// asset (no match manager: the brains and the damage always run).
class BrainTest : public combattest::CombatTest {
protected:
    void SetUp() override;

    // A copy of the standard enemy's tuning.
    static std::shared_ptr<PlayerAIInfoBase> StandardBrain();
    // Moves the character onto platform `index` of its stack and waits until it stands there.
    static void StandOn(PlayerController& character, int index);
    // What the stack's shot detection records when the opponent shoots across platform `index`.
    static void MarkShot(PlayerController& character, int index);
    static Platform& PlatformAt(PlayerController& character, int index);

    Duel duel;
    std::shared_ptr<PlayerAIInfoBase> brain;  // the enemy's tuning (the player has its own copy)
};

}  // namespace braintest
