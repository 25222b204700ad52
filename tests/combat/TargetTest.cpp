/*
 * Checks what damage does to targets, from a bare crate up to a spawned character with a revive
 * offer. Witness records the order of health writes, death handling and the death event, while the
 * character tests count events and read health after each hit. Two tests bring in a match manager,
 * whose single instance decides whether characters can be hurt and which ignores a cancel or pause
 * once the match is complete. The revive test keeps the callback handed out with an offer and
 * calls it later, as a dialog would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/Target.h"
#include "combat/TargetWithHit.h"
#include "match/managers/GameManagerBase.h"
#include "match/spawning/CharacterSpawner.h"
#include "platform/core/Engine.h"

using combattest::CombatTest;

namespace {

// A target that writes down, in order, every health write, death handling and death event.
struct Witness : Target {
    // Entries read "health old->new", "handle" and "death", so one comparison covers both the
    // values and their order.
    std::vector<std::string> log;
    void OnCreated() override {
        Target::OnCreated();
        OnHealthChange.Subscribe([this](uint64_t old, uint64_t now) {
            log.push_back("health " + std::to_string(old) + "->" + std::to_string(now));
        });
        OnDeath.Subscribe([this] { log.push_back("death"); });
    }
    // Does not call the base handling, so the crate outlives its death and can be given health
    // again.
    void HandleDeath() override { log.push_back("handle"); }
};

// The base health is set after the listeners are attached, yet the expected logs begin with the
// first hit: setting it is not reported as a health change.
Witness* MakeWitness(uint64_t health) {
    auto* o = engine::SceneObject::Create("Crate");
    auto* w = o->AddComponent<Witness>();
    w->SetBaseHealth(health);
    return w;
}

}  // namespace

TEST_F(CombatTest, ExactlyLethalHitWritesZeroThenHandlesDeathThenRaisesDeathOnce) {
    Witness* w = MakeWitness(100);
    w->TakeDamage(60);
    w->TakeDamage(40);
    EXPECT_EQ(w->log, (std::vector<std::string>{"health 100->40", "health 40->0", "handle", "death"}));
}

TEST_F(CombatTest, DamageBeyondHealthStopsAtZeroAndADeadTargetIsHandledOncePerLife) {
    Witness* w = MakeWitness(50);
    // Plain unsigned subtraction of UINT64_MAX from 50 would wrap round to 51 and heal the target
    // by one.
    w->TakeDamage(UINT64_MAX);  // never wraps
    EXPECT_EQ(w->Health(), 0u);
    w->TakeDamage(10);
    w->SetHealth(0);
    // Every write is reported, but the dead target is not destroyed or scheduled again.
    EXPECT_EQ(w->log,
              (std::vector<std::string>{"health 50->0", "handle", "death", "health 0->0", "health 0->0"}));
    w->SetHealth(20);  // back to life
    w->TakeDamage(20);
    EXPECT_EQ(w->log.back(), "death");
    // One handling for each life: the first at the huge hit, the second after the health of 20 was
    // taken away. The two writes of 0 in between added none.
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "handle"), 2);
}

TEST_F(CombatTest, InvincibleAndDamageProofTargetsChangeNothing) {
    Witness* w = MakeWitness(50);
    w->Invincible = true;
    w->TakeDamage(500);
    EXPECT_EQ(w->Health(), 50u);
    EXPECT_TRUE(w->log.empty());

    auto* prop = engine::SceneObject::Create("Anvil")->AddComponent<TargetWithHit>();
    prop->SetBaseHealth(10);
    prop->TakeDamage(500);
    prop->SetHealth(0);  // a write of 0 does not remove it either
    Frames(1);
    EXPECT_NE(engine::Engine::Find("Anvil"), nullptr);
}

TEST_F(CombatTest, CharacterTakesDamageOnlyWithoutAMatchOrWhileTheMatchIsPlaying) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    struct Case {
        const char* name;
        bool withMatch;
        bool playing;
        bool damaged;
    };
    const Case cases[] = {
        {"no match", false, false, true},
        {"match playing", true, true, true},
        {"countdown, pause or after the end", true, false, false},
    };
    engine::SceneObject* matchObject = nullptr;
    // The order of the cases matters: the manager is made for the first case that needs one and
    // then stays, so the case without a match has to come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withMatch && !matchObject) {
            matchObject = engine::SceneObject::Create("GameManager");
            matchObject->AddComponent<combattest::PlainMatch>();
        }
        if (matchObject) GameManagerBase::InstanceBase()->IsPlaying = c.playing;
        // Refills the enemy, so each case starts at 800 and a hit that counts leaves 700.
        duel.enemy->SetBaseHealth(800);
        duel.enemy->TakeDamage(100);
        EXPECT_EQ(duel.enemy->Health(), c.damaged ? 700u : 800u);
    }
}

TEST_F(CombatTest, SecondMatchManagerRemovesItselfAndTheFirstKeepsServing) {
    auto* first = engine::SceneObject::Create("A")->AddComponent<combattest::PlainMatch>();
    auto* second = engine::SceneObject::Create("B")->AddComponent<combattest::PlainMatch>();
    EXPECT_EQ(GameManagerBase::InstanceBase(), first);
    EXPECT_TRUE(second->IsBeingDestroyed());
    first->Complete(true);
    int cancels = 0;
    first->OnCancelGame.Subscribe([&] { ++cancels; });
    first->CancelGame();
    // Switched on by hand after completion, so that a pause which got through would be visible as
    // false.
    first->IsPlaying = true;
    first->PauseGame();
    EXPECT_EQ(cancels, 0);          // no cancel after completion
    EXPECT_TRUE(first->IsPlaying);  // and no pause either
}

TEST_F(CombatTest, LethalHitOnThePlayerWaitsForTheReviveAnswer) {
    for (const bool revived : {true, false}) {
        SCOPED_TRACE(revived ? "revived" : "declined");
        engine::Engine::Reset();
        const Duel duel = SpawnDuel(TestPistol(), TestPistol());
        auto* player = dynamic_cast<PlayerControllerWithRevive*>(duel.player);
        ASSERT_NE(player, nullptr);
        // Holds the callback of the latest offer; the listener below overwrites it each time a new
        // offer is made.
        std::function<void(bool)> answer;
        int revives = 0, deaths = 0;
        player->OnTryToRevive.Subscribe([&](std::function<void(bool)> a) { answer = std::move(a); });
        player->OnRevive.Subscribe([&] { ++revives; });
        player->OnDeath.Subscribe([&] { ++deaths; });

        player->TakeDamage(300);
        EXPECT_EQ(player->Health(), 500u);  // not lethal: plain damage
        // Exactly the 500 that are left after 800 - 300. Instead of dying, the player is held at 1
        // health until the answer comes.
        player->TakeDamage(500);
        ASSERT_TRUE(answer);
        EXPECT_EQ(player->Health(), 1u);
        EXPECT_TRUE(player->waitingForRevive);
        player->TakeDamage(50);  // ignored while the offer is open
        EXPECT_EQ(player->Health(), 1u);

        answer(revived);
        EXPECT_FALSE(player->waitingForRevive);
        EXPECT_EQ(player->Health(), revived ? 800u : 0u);
        EXPECT_EQ(revives, revived ? 1 : 0);
        EXPECT_EQ(deaths, revived ? 0 : 1);

        // An answer acts once: given again, either way, it neither heals nor kills.
        const uint64_t after = revived ? 500u : 0u;
        // Brings the revived player down from 800 to 500, so that a second heal by the old answer
        // would show.
        if (revived) player->TakeDamage(300);
        answer(true);
        answer(false);
        EXPECT_EQ(player->Health(), after);
        EXPECT_EQ(revives, revived ? 1 : 0);
        EXPECT_EQ(deaths, revived ? 0 : 1);
        if (!revived) continue;
        // Nor does it answer the next offer.
        std::function<void(bool)> first = answer;
        // Lethal again for the 500 left, so a second offer opens and replaces answer, while first
        // still holds the spent callback of the earlier one.
        player->TakeDamage(800);
        ASSERT_TRUE(player->waitingForRevive);
        first(true);
        EXPECT_TRUE(player->waitingForRevive);
        EXPECT_EQ(player->Health(), 1u);
        answer(false);
        EXPECT_EQ(deaths, 1);
    }
}

TEST_F(CombatTest, LethalHitWithoutReviveListenerKillsAndTheControllerGoesAfterAFifthOfASecond) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    // Taken before the hit, because the controller is removed later while its object lives on;
    // duel.player must not be used after that.
    engine::SceneObject& character = duel.player->Owner();
    int deaths = 0;
    duel.player->OnDeath.Subscribe([&] { ++deaths; });
    duel.player->TakeDamage(5000);
    duel.player->SetHealth(0);  // written again: nothing more is scheduled
    EXPECT_EQ(deaths, 1);
    // The character leaves the stack's list at once, without waiting for the controller to be
    // removed.
    EXPECT_TRUE(duel.environment->playerSpawner->Current()->Platforms()->Characters.empty());
    // 6 frames are 0.1 s, before the removal is due; the 12 that follow make 0.3 s, past the 0.2
    // s.
    Frames(6);
    EXPECT_NE(character.GetComponent<PlayerController>(), nullptr);
    Frames(12);
    EXPECT_EQ(character.GetComponent<PlayerController>(), nullptr);
    EXPECT_NE(engine::Engine::Find(character.Name()), nullptr);  // the object stays for the match to remove
}
