#pragma once
#include <cstdint>

#include "combat/ai/AINode.h"

namespace Custom::AI {

// Succeeds while uses remain (-1: unlimited) and, unless AutoDecreaseUses is off, spends one on success.
class UsesNode : public AINode {
public:
    static constexpr int32_t kUnlimited = -1;

    UsesNode(AIBehaviourTree* tree, int32_t uses, bool autoDecreaseUses = true)
        : AINode(tree), RemainingUses(uses), AutoDecreaseUses(autoDecreaseUses) {}

    NodeState Evaluate() override;
    // Spends one use; never below 0, and nothing when unlimited.
    void DecreaseUse();

    int32_t RemainingUses;
    bool AutoDecreaseUses;
};

}  // namespace Custom::AI
