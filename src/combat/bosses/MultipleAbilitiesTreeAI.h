#pragma once
#include <vector>

#include "combat/ai/TuskvaleCharacterBehaviourTree.h"

// Several ability trees behind one shared cooldown: whenever it has passed, it restarts and the
// abilities are tried in list (priority) order; the first whose tree does not fail takes the turn. An
// ability under way is therefore only evaluated again, and only reports its completion, at a later
// turn. The trees must be started before this tree is built (their roots are taken then); they stay
// owned by the brain, which keeps them alive as long as this tree.
class MultipleAbilitiesTreeAI : public TuskvaleCharacterBehaviourTree {
public:
    MultipleAbilitiesTreeAI(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                            std::vector<Custom::AI::AIBehaviourTree*> trees, float cooldown)
        : TuskvaleCharacterBehaviourTree(std::move(me), std::move(enemy)),
          cooldown(cooldown),
          trees(std::move(trees)) {}

    float cooldown;  // least seconds between two turns
    std::vector<Custom::AI::AIBehaviourTree*> trees;

protected:
    std::unique_ptr<Custom::AI::AINode> ConstructTree() override;
};
