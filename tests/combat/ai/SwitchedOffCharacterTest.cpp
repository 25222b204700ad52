#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "BrainTestSupport.h"
#include "combat/ai/MovementTreeAI.h"
#include "combat/ai/ShootTreeAI.h"
#include "combat/weapons/WeaponBase.h"

namespace braintest {
namespace {

using Custom::AI::NodeState;

// A character's timed routines end when its object is switched off (a pause of the object, a cut
// scene, a boss ability). Each case starts something such a routine finishes and returns the test that
// it did finish once the character is switched on again.
struct SwitchCase {
    std::string name;
    std::function<std::function<bool()>(PlayerController& enemy, PlayerController& player)> start;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchedOffCharacterTest : public BrainTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedOffCharacterTest, GoesOnWhenSwitchedOnAgain) {
    const std::function<bool()> finished = GetParam().start(*duel.enemy, *duel.player);
    Frames(2);
    duel.enemy->Owner().SetActive(false);
    Frames(3);
    duel.enemy->Owner().SetActive(true);
    EXPECT_TRUE(FramesUntil(finished, 60 * 5));
}

struct Timed : CharacterAINodes::CharacterNodeWithDuration {
    using CharacterNodeWithDuration::CharacterNodeWithDuration;
    void HandleStart() override {}
    void HandleStop() override {}
};

std::function<bool()> Reload(PlayerController& enemy, PlayerController&) {
    WeaponBase& weapon = *enemy.Weapon();
    weapon.currentBullets = 0;
    weapon.Shoot({-1.0f, 0.0f});  // starts the reload
    EXPECT_TRUE(weapon.Reloading);
    return [&weapon] { return !weapon.Reloading && weapon.IsFull(); };
}

std::function<bool()> Hop(PlayerController& enemy, PlayerController& player) {
    auto tree = std::make_shared<MovementTreeAI>(&enemy, &player);
    auto node = std::make_shared<MovementTreeAI::MovementNode>(tree.get(), &enemy);
    auto hops = std::make_shared<int>(0);
    enemy.OnUp.Subscribe([hops] { ++*hops; });
    EXPECT_EQ(node->Evaluate(), NodeState::Success);  // the hop waits for the reaction time
    return [tree, node, hops] {
        node->Evaluate();
        return *hops > 0;
    };
}

std::function<bool()> TimedRun(PlayerController& enemy, PlayerController&) {
    auto node = std::make_shared<Timed>(nullptr, &enemy, 0.5f);
    EXPECT_EQ(node->Evaluate(), NodeState::Running);
    return [node] { return node->Evaluate() == NodeState::Success; };
}

std::function<bool()> Sampling(PlayerController& enemy, PlayerController& player) {
    auto tree = std::make_shared<ShootTreeAI>(&enemy, &player);
    auto node = std::make_shared<ShootTreeAI::ShootNode>(tree.get(), &enemy, &player);
    engine::Ref<PlayerController> opponent = &player;
    player.Invincible = true;  // the node fires at every evaluation
    auto moved = std::make_shared<bool>(false);
    return [tree, node, opponent, moved] {
        if (!*moved) {  // the opponent moves once the enemy is back
            *moved = true;
            opponent->Owner().SetPosition(opponent->Owner().Position() + glm::vec3(0.5f, 0.0f, 0.0f));
        }
        node->Evaluate();
        return std::abs(node->oldTargetPosition.x - opponent->Owner().Position().x) < 0.05f;
    };
}

std::function<bool()> Death(PlayerController& enemy, PlayerController&) {
    enemy.TakeDamage(enemy.Health());  // the controller goes 0.2 s later
    engine::Ref<PlayerController> controller = &enemy;
    return [controller] { return !controller; };
}

INSTANTIATE_TEST_SUITE_P(Table, SwitchedOffCharacterTest,
                         testing::Values(SwitchCase{"TheWeaponFinishesItsReload", Reload},
                                         SwitchCase{"TheEnemyHopsAgain", Hop},
                                         SwitchCase{"ATimedNodeEndsItsRun", TimedRun},
                                         SwitchCase{"TheEnemyWatchesItsOpponentAgain", Sampling},
                                         SwitchCase{"ADeadCharactersControllerStillGoes", Death}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

}  // namespace
}  // namespace braintest
