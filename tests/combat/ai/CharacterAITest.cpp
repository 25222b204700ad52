/*
 * Checks how a character's brain schedules, builds and pauses its movement and shooting trees. The
 * scheduling tests swap in trees that only write their name and the frame number to a shared log,
 * so an exact list of evaluations can be compared. The set-up tests use the real trees, and the
 * last test lets two real brains fight to the end. A brain needs its opponent assigned before
 * Setup is called, because the trees are built from both characters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrainTestSupport.h"
#include "combat/DetectPlatformManagerShots.h"
#include "combat/ai/CharacterAI.h"
#include "match/managers/GameManagerBase.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Time.h"

namespace braintest {
namespace {

// Trees that only log the frames they are evaluated on.
struct Schedule {
    std::vector<std::string> log;
};

// Derives from the real tree type so that it fits the brain's own members, yet replaces Evaluate,
// so no real node runs and no character acts.
template <class Tree>
class LoggingTree : public Tree {
public:
    LoggingTree(PlayerController* me, PlayerController* enemy, Schedule& schedule, const char* name)
        : Tree(me, enemy), schedule_(schedule), name_(name) {}
    // An evaluation on frame 12 by the tree named "move " is logged as "move 12".
    void Evaluate() override { schedule_.log.push_back(name_ + std::to_string(engine::Time::FrameCount())); }

private:
    Schedule& schedule_;
    std::string name_;
};

class LoggingBrain : public CharacterAI {
public:
    Schedule* schedule = nullptr;
    // Dereferences schedule and hands out both characters, so the log and the opponent must be set
    // before this runs.
    void Setup() override {
        movementAI = std::make_unique<LoggingTree<MovementTreeAI>>(Me.Get(), Enemy.Get(), *schedule, "move ");
        shootAI = std::make_unique<LoggingTree<ShootTreeAI>>(Me.Get(), Enemy.Get(), *schedule, "shoot ");
    }
};

class CharacterAITest : public BrainTest {
protected:
    LoggingBrain& AddLoggingBrain() {
        auto* ai = duel.enemy->Owner().AddComponent<LoggingBrain>();
        ai->schedule = &schedule;
        ai->Enemy = duel.player;
        ai->Setup();
        return *ai;
    }
    // Frame numbers of the evaluations over the next `frames` frames.
    std::vector<std::string> Run(int frames) {
        // Cleared first, so the result covers just the frames run here.
        schedule.log.clear();
        Frames(frames);
        return schedule.log;
    }
    Schedule schedule;
};

TEST_F(CharacterAITest, MovementRunsEverySecondFrameShootingEveryThirdMovementFirst) {
    AddLoggingBrain();
    // Start from a frame just before a multiple of 6.
    while ((engine::Time::FrameCount() + 1) % 6 != 0)
        Frames(1);
    // The loop leaves the next frame at a multiple of 6, where both trees are due. If it stops at
    // frame 11, f is 12, and seven frames give moves on 12, 14, 16 and 18 and shots on 12, 15 and
    // 18.
    const int64_t f = engine::Time::FrameCount() + 1;
    auto at = [&](const char* tree, int64_t offset) {
        return std::string(tree) + std::to_string(f + offset);
    };
    const std::vector<std::string> expected = {at("move ", 0),  at("shoot ", 0), at("move ", 2),
                                               at("shoot ", 3), at("move ", 4),  at("move ", 6),
                                               at("shoot ", 6)};
    EXPECT_EQ(Run(7), expected);
}

TEST_F(CharacterAITest, TheBrainIdlesWhileTheMatchIsNotPlayingOrASideIsMissing) {
    LoggingBrain& ai = AddLoggingBrain();
    EXPECT_FALSE(ai.IsNotUpdating()) << "without a match the brain runs";

    auto* match = engine::SceneObject::Create("GameManager")->AddComponent<combattest::PlainMatch>();
    match->IsPlaying = false;
    // Twelve frames hold six movement turns and four shooting turns, so an empty log can't come
    // from an unlucky starting frame.
    EXPECT_TRUE(Run(12).empty());
    match->IsPlaying = true;
    EXPECT_FALSE(Run(12).empty());

    duel.enemy->SetEnabled(false);
    EXPECT_TRUE(Run(12).empty()) << "the character is switched off";
    duel.enemy->SetEnabled(true);
    ai.Enemy = nullptr;
    EXPECT_TRUE(Run(12).empty()) << "no opponent";
    ai.Enemy = duel.player;
    EXPECT_FALSE(Run(12).empty());
}

TEST_F(CharacterAITest, SetupBuildsStartedTreesAndTakesTheCharacterOfItsObject) {
    auto* ai = duel.enemy->Owner().AddComponent<CharacterAI>();
    EXPECT_EQ(ai->Me.Get(), duel.enemy);
    ai->Enemy = duel.player;
    ai->Setup();
    ASSERT_TRUE(ai->movementAI && ai->shootAI);
    EXPECT_NE(ai->movementAI->Root(), nullptr);
    EXPECT_NE(ai->shootAI->Root(), nullptr);
    // Kept for its address alone. The second Setup replaces this tree, so it must not be
    // dereferenced afterwards.
    MovementTreeAI* first = ai->movementAI.get();
    ai->Setup();
    EXPECT_NE(ai->movementAI.get(), first) << "fresh trees on every set-up";
}

TEST_F(CharacterAITest, ACharacterWithoutEnemyTuningGetsNoTrees) {
    duel.enemy->SetInfo(engine::AssetDatabase::Load<PlayerInfo>("Data/Characters/Duelist"));
    auto* ai = duel.enemy->Owner().AddComponent<CharacterAI>();
    ai->Enemy = duel.player;
    ai->Setup();
    EXPECT_FALSE(ai->movementAI);
    EXPECT_FALSE(ai->shootAI);
    EXPECT_TRUE(Logged("not an enemy tuning asset"));
    Frames(12);  // and its ticks do nothing
}

TEST_F(CharacterAITest, TwoBrainsFightUntilOneCharacterDies) {
    for (auto [me, enemy] : {std::pair{duel.enemy, duel.player}, std::pair{duel.player, duel.enemy}}) {
        auto* ai = me->Owner().AddComponent<CharacterAI>();
        ai->Enemy = enemy;
        ai->Setup();
    }
    // Each stack has to follow the other side's weapon, or its brain would get no word of being
    // shot at.
    for (auto* c : {duel.enemy, duel.player}) {
        auto* detect =
            c->Platforms()->Module<DetectPlatformManagerShots>(PlatformManagerModulesId::DetectShots);
        detect->AddWeapon(*(c == duel.enemy ? duel.player : duel.enemy)->Weapon());
    }
    // Shooting alone could end the fight, so hops are counted to show that the enemy's movement
    // tree acted too.
    int hops = 0;
    duel.enemy->OnUp.Subscribe([&] { ++hops; });
    duel.enemy->OnDown.Subscribe([&] { ++hops; });
    // Held as Refs, since a character may be destroyed when it dies and the condition below must
    // be able to test for that.
    engine::Ref<PlayerController> enemy = duel.enemy, player = duel.player;
    // The limit is 7200 frames, two minutes at 60 frames a second.
    EXPECT_TRUE(FramesUntil(
        [&] { return !enemy || !player || enemy->Health() == 0 || player->Health() == 0; }, 60 * 120));
    EXPECT_GT(hops, 0);
}

}  // namespace
}  // namespace braintest
