#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "combat/PlatformManager.h"
#include "combat/PressurePlatform.h"
#include "combat/PressurePlatformSpriteRendererAlpha.h"
#include "combat/level/Movement.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

using combattest::CombatTest;

// Turns one platform of the player's stack into a pressure platform with the default tuning.
PressurePlatform& Pressurise(PlatformManager& stack, Platform& platform) {
    auto* pressure = platform.Owner().AddComponent<PressurePlatform>();
    pressure->manager = &stack;
    return *pressure;
}

// With the default tuning a character drains a full platform in about 3 s, and an empty, drained
// platform refills at about 5 health per second on average and comes back at 6. Both run in one duel.
TEST_F(CombatTest, PressurePlatformDrainsUnderACharacterAndRefillsWhenEmpty) {
    struct Case {
        const char* what;
        bool occupied;
        float startHealth;
        bool switchTo;
        int frames;  // at 60 frames per second
        PressurePlatform* platform = nullptr;
        int took = -1, inactive = 0, active = 0;
    };
    Case cases[] = {
        {"occupied and full", true, 30.0f, false, 180},
        {"empty and drained", false, 0.0f, true, 72},
    };
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlatformManager& stack = *duel.player->Platforms();
    for (Case& c : cases) {
        c.platform = &Pressurise(stack, c.occupied ? *stack.Bottom() : *stack.Top());
        c.platform->health = c.startHealth;
        c.platform->OnInactive.Subscribe(*c.platform, [&c] { ++c.inactive; });
        c.platform->OnActive.Subscribe(*c.platform, [&c] { ++c.active; });
    }
    Frames(1);  // the empty one is drained at once
    for (int frame = 1, waiting = 2; waiting > 0 && frame < 400; ++frame) {
        for (Case& c : cases)
            if (c.took < 0 && c.platform->Active() == c.switchTo) {
                c.took = frame;
                --waiting;
            }
        if (waiting > 0) Frames(1);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.took, c.frames, 20);
        EXPECT_EQ(c.platform->collider->Enabled(), c.switchTo);
        EXPECT_EQ(c.inactive, 1);
        EXPECT_EQ(c.active, c.switchTo ? 1 : 0);
    }
}

// The refill runs only in the late part of each 20-frame scan window, at 20 per second.
TEST_F(CombatTest, EmptyPressurePlatformRefillsInBurstsAfterEachScan) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlatformManager& stack = *duel.player->Platforms();
    PressurePlatform& p = Pressurise(stack, *stack.Top());
    p.health = 10.0f;
    FramesUntil([] { return engine::Time::FrameCount() % 20 == 0; }, 40);
    int rising = 0;
    float before = p.health;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (p.health > before) ++rising;
        EXPECT_NEAR(p.health - before, p.health > before ? 20.0f / 60.0f : 0.0f, 1e-3f);
        before = p.health;
    }
    EXPECT_GE(rising, 15);  // five or six frames in each of three windows
    EXPECT_LE(rising, 18);
}

// Only a switch-off made by running out of health is undone by the refill; one made by other code
// holds until that code switches the platform back on.
TEST_F(CombatTest, PressurePlatformKeepsASwitchOffMadeByOtherCode) {
    struct Case {
        const char* what;
        void (*switchOff)(PressurePlatform&);
        bool backOn;
        PressurePlatform* platform = nullptr;
    };
    Case cases[] = {
        {"drained", [](PressurePlatform& p) { p.health = 0.0f; }, true},
        {"SetPlatformActive", [](PressurePlatform& p) { p.SetPlatformActive(false); }, false},
        {"field", [](PressurePlatform& p) { p.active = false; }, false},
    };
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    // One platform nobody stands on for each case.
    PlatformManager& left = *duel.player->Platforms();
    PlatformManager& right = *duel.enemy->Platforms();
    ASSERT_GE(left.Count(), 3);
    cases[0].platform = &Pressurise(left, *left.GetPlatform(1));
    cases[1].platform = &Pressurise(left, *left.GetPlatform(2));
    cases[2].platform = &Pressurise(right, *right.Top());
    for (const Case& c : cases)
        c.switchOff(*c.platform);
    Frames(200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.platform->Active(), c.backOn);
        c.platform->SetPlatformActive(true);
        EXPECT_TRUE(c.platform->Active());
        EXPECT_TRUE(c.platform->collider->Enabled());
    }
}

TEST_F(CombatTest, CharacterOnADrainedPressurePlatformLosesItsGround) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlatformManager& stack = *duel.player->Platforms();
    PressurePlatform& p = Pressurise(stack, *stack.Bottom());
    ASSERT_EQ(duel.player->CurrentCollider(), p.collider.Get());
    p.health = 1.0f;
    ASSERT_TRUE(FramesUntil([&] { return !p.Active(); }, 60));
    Frames(5);
    EXPECT_NE(duel.player->CurrentCollider(), p.collider.Get());
}

TEST_F(CombatTest, PressurePlatformSpriteFadesWithHealthAndHidesWhenOff) {
    struct Case {
        float health;
        bool on;
        float alpha;
    };
    const Case cases[] = {{30.0f, true, 1.0f}, {15.0f, true, 0.5f}, {3.0f, true, 0.1f}, {15.0f, false, 0.0f}};
    auto* o = engine::SceneObject::Create("Plate");
    o->SetActive(false);
    auto* p = o->AddComponent<PressurePlatform>();
    auto* sprite = o->AddComponent<engine::ShapeRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 0.8f};
    auto* fader = o->AddComponent<PressurePlatformSpriteRendererAlpha>();
    fader->platform = p;
    fader->sprite = sprite;
    o->SetActive(true);
    for (const Case& c : cases) {
        p->health = c.health;
        p->active = c.on;
        fader->Tick();
        EXPECT_FLOAT_EQ(sprite->color.a, c.alpha) << c.health << (c.on ? " on" : " off");
        EXPECT_FLOAT_EQ(sprite->color.b, 0.6f);
    }
}

TEST_F(CombatTest, MovementGoesFromStartToEndAndBack) {
    struct Case {
        float speed, time, progress;
    };
    const Case cases[] = {{1, 0, 0}, {1, 0.5f, 0.5f}, {1, 1, 1},   {1, 1.5f, 0.5f},
                          {1, 2, 0}, {1, 3, 1},       {2, 0.5f, 1}};
    Movement m;
    for (const Case& c : cases) {
        m.speed = c.speed;
        EXPECT_NEAR(m.Progress(c.time), c.progress, 1e-5f) << c.speed << " at " << c.time;
    }
    auto* o = engine::SceneObject::Create("Crate");
    o->SetPosition({5, 5, 3});
    auto* mover = o->AddComponent<Movement>();
    mover->start = {1, 2};
    mover->end = {3, 6};
    Frames(30);  // half a second in
    EXPECT_NEAR(o->Position().x, 1 + 2 * engine::Time::ScaledTime(), 0.05f);
    EXPECT_NEAR(o->Position().y, 2 + 4 * engine::Time::ScaledTime(), 0.1f);
    EXPECT_EQ(o->Position().z, 0.0f);
}

}  // namespace
