#pragma once
#include <memory>
#include <optional>

#include "combat/ai/CooldownNode.h"
#include "combat/ai/TuskvaleCharacterBehaviourTree.h"
#include "combat/ai/UsesNode.h"
#include "combat/bosses/BossAbility.h"

// What every ability tree shares, whatever its record's kind: the gates in front of the ability's node
// (uses left, health below the threshold, on the ground when the ability needs it, its own cooldown
// over) and the bookkeeping of a completed use. Only the ability node's Success counts a use and
// restarts the cooldown, so both follow completed uses, never attempts.
class BossAbilityBehaviourTreeBase : public TuskvaleCharacterBehaviourTree {
public:
    using TuskvaleCharacterBehaviourTree::TuskvaleCharacterBehaviourTree;

    void Start() override;
    // Whether the boss must stand on a platform to use the ability.
    virtual bool HasToBeOnGround() const = 0;
    // The node that performs the ability (set by the kind's constructor).
    Custom::AI::AINode* AbilityNode() const { return abilityNode_; }
    // The record the tree was built for, or none when the given record was of another kind.
    virtual const BossAbility* Record() const = 0;

    Custom::AI::CooldownNode* cooldown = nullptr;
    Custom::AI::UsesNode* uses = nullptr;

protected:
    void SetAbilityNode(std::unique_ptr<Custom::AI::AINode> node);
    // Makes the ability node and sets it; returns it for the kind to keep.
    template <class N, class... Args>
    N* EmplaceAbilityNode(Args&&... args) {
        auto node = std::make_unique<N>(std::forward<Args>(args)...);
        N* made = node.get();
        SetAbilityNode(std::move(node));
        return made;
    }
    std::unique_ptr<Custom::AI::AINode> ConstructTree() override;
    void HandleAbilitySuccess();

private:
    std::unique_ptr<Custom::AI::AINode> ownedAbilityNode_;  // until the tree is built around it
    Custom::AI::AINode* abilityNode_ = nullptr;
};

// The tree of one ability whose record is a T. A record of another kind arrives as none: the tree
// then never passes its gates.
template <class T>
class BossAbilityBehaviourTree : public BossAbilityBehaviourTreeBase {
public:
    BossAbilityBehaviourTree(engine::Ref<PlayerController> me, engine::Ref<PlayerController> enemy,
                             const BossAbility* record)
        : BossAbilityBehaviourTreeBase(std::move(me), std::move(enemy)) {
        if (const T* typed = dynamic_cast<const T*>(record)) ability = *typed;
    }

    const BossAbility* Record() const override { return ability ? &*ability : nullptr; }

    std::optional<T> ability;
};
