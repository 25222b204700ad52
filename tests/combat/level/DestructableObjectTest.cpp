#include <gtest/gtest.h>

#include <vector>

#include "combat/CombatTestSupport.h"
#include "combat/level/DestructableObject.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

using combattest::CombatTest;

// A prop with `count` state objects under it, all hidden until the prop picks one, and `health` to lose.
DestructableObject* MakeProp(int count, uint64_t health, std::vector<engine::SceneObject*>& states) {
    auto* prop = engine::SceneObject::Create("Crate");
    prop->SetActive(false);
    auto* target = prop->AddComponent<DestructableObject>();
    for (int i = 0; i < count; ++i) {
        auto* state = engine::SceneObject::Create("State", prop);
        state->SetActive(false);
        states.push_back(state);
        target->states.emplace_back(state);
    }
    target->SetStartingHealth(health);
    prop->SetActive(true);
    return target;
}

std::vector<bool> Shown(const std::vector<engine::SceneObject*>& states) {
    std::vector<bool> out;
    for (auto* s : states)
        out.push_back(s->ActiveSelf());
    return out;
}

// The state follows the share of health left, halves going to the even state; with no states there is
// nothing to show and with one it always shows.
TEST_F(CombatTest, DestructablePropShowsTheStateOfItsHealth) {
    struct Case {
        int count;
        uint64_t health, damage;
        int state;
    };
    for (const Case& c : std::vector<Case>{{5, 100, 0, 4},
                                           {5, 100, 10, 4},  // 0.9 x 4 = 3.6
                                           {5, 100, 20, 3},  // 3.2
                                           {5, 100, 62, 2},  // 1.52
                                           {5, 100, 99, 0},  // 0.04
                                           {3, 100, 25, 2},  // 1.5 goes to 2
                                           {3, 100, 75, 0},  // 0.5 goes to 0
                                           {1, 100, 90, 0},
                                           {0, 100, 50, -1},
                                           {4, 0, 0, 0}}) {  // nothing to lose: the most damaged
        std::vector<engine::SceneObject*> states;
        DestructableObject* prop = MakeProp(c.count, c.health, states);
        if (c.damage) prop->TakeDamage(c.damage);
        EXPECT_EQ(prop->oldState, c.state) << c.count << " states, " << c.damage << " of " << c.health;
        EXPECT_EQ(prop->CalculateState(), c.state);
        std::vector<bool> expected(static_cast<size_t>(c.count), false);
        if (c.state >= 0) expected[static_cast<size_t>(c.state)] = true;
        EXPECT_EQ(Shown(states), expected);
        engine::Engine::Destroy(prop->Owner());
        Frames(1);
    }
}

TEST_F(CombatTest, DestructablePropSwitchesStatesAsItBreaksAndGoesAtZero) {
    std::vector<engine::SceneObject*> states;
    DestructableObject* prop = MakeProp(3, 100, states);
    EXPECT_EQ(Shown(states), (std::vector<bool>{false, false, true}));
    prop->TakeDamage(50);  // 1.0 exactly
    EXPECT_EQ(Shown(states), (std::vector<bool>{false, true, false}));
    prop->Invincible = true;
    prop->TakeDamage(50);
    EXPECT_EQ(prop->Health(), 50u);
    prop->Invincible = false;
    engine::Ref<engine::SceneObject> owner(&prop->Owner());
    prop->TakeDamage(80);
    EXPECT_EQ(Shown(states), (std::vector<bool>{true, false, false}));
    Frames(1);
    EXPECT_FALSE(owner);
}

}  // namespace
