/*
 * Checks the skill tree manager against a small hand-made tree, and the shipped tree's content in
 * one test without the fixture. A purchase goes through the manager to its saver; once the save
 * succeeds, the manager raises its event and then calls the caller back, and the fixture records
 * both in one list. Owned levels are applied to a copy of the player's base values on request. The
 * fixture sets the catalogue before it takes the manager instance.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"
#include "progression/ProgressionTest.h"
#include "progression/skills/SkillsManager.h"

namespace {

// The value type comes from the level's own m_value, so one helper takes whole numbers, floats and
// doubles. A value's position in the list becomes the level's index, and each level costs 100.
template <class Skill, class Level>
std::shared_ptr<Skill> MakeSkill(const std::string& id, const std::vector<decltype(Level::m_value)>& values) {
    auto skill = std::make_shared<Skill>();
    skill->id = id;
    for (auto value : values) {
        auto level = std::make_shared<Level>();
        level->m_value = value;
        level->costStr = "100";
        skill->skills.push_back(level);
    }
    return skill;
}

// Holds the skill as its base type, which lets skills of different kinds share a tier's list.
template <class Skill>
engine::AssetRef<SkillContainerAssetBase> Ref(std::shared_ptr<Skill> skill) {
    engine::AssetRef<SkillContainerAssetBase> ref;
    ref.asset = std::move(skill);
    return ref;
}

// Tier 0: health 100/150/200, reload 0.1, movement 0.1, damage four levels; tier 1: movement 0.2.
std::shared_ptr<SkillTreeAsset> SmallTree() {
    auto tree = std::make_shared<SkillTreeAsset>();
    auto t0 = std::make_shared<SkillTierAsset>();
    t0->costStr = "0";
    t0->containers = {
        Ref(MakeSkill<HealthSkillContainerAsset, HealthStatLevel>("health", {100, 150, 200})),
        Ref(MakeSkill<ReloadTimeContainerAsset, ReloadTimeStatLevel>("reload", {0.1f})),
        Ref(MakeSkill<MovementSpeedContainerAsset, MovementSpeedStatLevel>("move", {0.1f})),
        Ref(MakeSkill<DamageSkillContainerAsset, DamageStatLevel>("damage", {0.1, 0.1, 0.2, 0.25}))};
    auto t1 = std::make_shared<SkillTierAsset>();
    t1->costStr = "5k";
    t1->containers = {Ref(MakeSkill<MovementSpeedContainerAsset, MovementSpeedStatLevel>("move2", {0.2f}))};
    tree->tiers = {t0, t1};
    return tree;
}

class SkillsTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        // Set before Instance is called, so that the manager works on the small tree.
        SkillsManager::SetDB(SmallTree());
        manager = &SkillsManager::Instance();
        manager->OnTierPurchased.Subscribe([this](const SkillTierAsset* t) {
            lines.push_back(fmt::format("tier {}", t ? t->Index() : -1));
        });
        manager->OnContainerUpdated.Subscribe(
            [this](SkillsManager::SkillPtr s, std::shared_ptr<StatLevelBase> l) {
                lines.push_back(fmt::format("skill {} {}", s->id, l->Id()));
            });
        manager->OnReset.Subscribe([this] { lines.push_back("reset"); });
    }
    void TearDown() override {
        SkillsManager::Reset();
        SkillsManager::SetDB(nullptr);
        ProgressionTest::TearDown();
    }

    SkillsManager::SkillPtr Skill(int32_t tier, const std::string& id) {
        // Skills are looked up by tier and by the hash of their id; the stored record uses the
        // same hash.
        return manager->Tree().GetContainer(tier, SkillContainerAssetBase::HashId(id));
    }
    void Buy(int32_t tier, const std::string& id, int times = 1) {
        for (int i = 0; i < times; ++i) {
            manager->UnlockNextLevel(
                Skill(tier, id),
                [this](std::shared_ptr<StatLevelBase> l) {
                    // A null level is a success with nothing left to buy, and is kept apart from
                    // "error".
                    lines.push_back(l ? fmt::format("got {}", l->Id()) : "got none");
                },
                [this] { lines.push_back("error"); });
        }
    }
    std::string TierAnswer(bool toPurchase) {
        std::string answer = "<no answer>";
        auto cb = [&](const SkillTierAsset* t) { answer = t ? std::to_string(t->Index()) : "none"; };
        toPurchase ? manager->GetTierToPurchase(cb, {}) : manager->GetCurrentTier(cb, {});
        return answer;
    }
    std::shared_ptr<PlayerInfo> Modified(const PlayerInfo& base) {
        std::shared_ptr<PlayerInfo> out;
        // out stays null when the success callback does not run, so callers check the pointer
        // first.
        manager->GetModifiedInstance(base, [&](std::shared_ptr<PlayerInfo> p) { out = p; }, {});
        return out;
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    SkillsManager* manager = nullptr;
    std::vector<std::string> lines;
};

// Owned levels change a copy of the base values by each chain's total; the base is left alone.
TEST_F(SkillsTest, OwnedLevelsModifyACopyOfTheBaseValues) {
    struct Case {
        // Purchases add up over the cases, since nothing is reset between them: the third case
        // buys one more health level on top of the second's two.
        std::vector<std::pair<int, std::string>> buys;  // (tier, skill), one level each
        uint64_t health;
        float reload;
        float movement;
        double damage;
    };
    // Health adds the owned levels: 100 + 150 + 200 = 450. Reload time goes down, 0.75 - 0.1 =
    // 0.65. Movement multiplies by one factor per chain, 30 * 1.1 * 1.2 = 39.6. Damage adds 0.1 +
    // 0.1 + 0.2 to 1.0 and gives 1.4, as the fourth level is not owned.
    const std::vector<Case> cases = {
        {{}, 800, 0.75f, 30.0f, 1.0},
        {{{0, "health"}, {0, "health"}}, 800 + 250, 0.75f, 30.0f, 1.0},
        {{{0, "health"}}, 800 + 450, 0.75f, 30.0f, 1.0},  // now owned up to level index 2
        {{{0, "reload"}}, 800 + 450, 0.65f, 30.0f, 1.0},
        {{{0, "move"}, {1, "move2"}}, 800 + 450, 0.65f, 30.0f * 1.1f * 1.2f, 1.0},
        {{{0, "damage"}, {0, "damage"}, {0, "damage"}}, 800 + 450, 0.65f, 30.0f * 1.1f * 1.2f, 1.4},
    };
    PlayerInfo base;
    base.health = 800;
    base.reloadTimeMultiplier = 0.75f;
    base.movementSpeed = 30.0f;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (auto& [tier, id] : cases[i].buys)
            Buy(tier, id);
        auto p = Modified(base);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->health, cases[i].health);
        EXPECT_NEAR(p->reloadTimeMultiplier, cases[i].reload, 1e-5);
        EXPECT_NEAR(p->movementSpeed, cases[i].movement, 1e-4);
        EXPECT_NEAR(p->damageMultiplier, cases[i].damage, 1e-9);
    }
    EXPECT_EQ(base.health, 800u);
    EXPECT_EQ(base.movementSpeed, 30.0f);
    // The catalogue's levels are untouched by any number of requests.
    EXPECT_EQ(Skill(0, "health")->LevelsBase()[2]->Id(), "health.2");
    EXPECT_EQ(static_cast<HealthStatLevel&>(*Skill(0, "health")->LevelsBase()[2]).m_value, 200u);
}

TEST_F(SkillsTest, TiersAreBoughtInOrderAndNoneAfterTheLast) {
    EXPECT_EQ(TierAnswer(false), "0");
    EXPECT_EQ(TierAnswer(true), "1");
    std::vector<std::string> got;
    for (int i = 0; i < 2; ++i)
        manager->UnlockNextTier(
            [&](const SkillTierAsset* t) { got.push_back(t ? std::to_string(t->Index()) : "none"); },
            [&] { got.push_back("error"); });
    // Asking past the last tier is answered with a null tier, not an error, and raises no event,
    // so the event list below has one entry.
    EXPECT_EQ(got, (std::vector<std::string>{"1", "none"}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"tier 1"}));
    EXPECT_EQ(TierAnswer(false), "1");
    EXPECT_EQ(TierAnswer(true), "none");
    EXPECT_EQ(manager->saver.Cache()->currentTierIndex, 1);
}

TEST_F(SkillsTest, LevelPurchasesKeepTheFirstPurchaseOrderAndStopAtTheLastLevel) {
    Buy(0, "reload");
    Buy(0, "health", 2);
    Buy(0, "reload");  // past its only level
    // Level ids are built from the kind's prefix and the index, as in "reload time.0", not from
    // the skill's id. The event comes before the callback, and the purchase past the end gives
    // "got none" without an event.
    EXPECT_EQ(Take(), (std::vector<std::string>{"skill reload reload time.0", "got reload time.0",
                                                "skill health health.0", "got health.0",
                                                "skill health health.1", "got health.1", "got none"}));
    const auto& list = manager->saver.Cache()->purchasedContainers;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].containerId, SkillContainerAssetBase::HashId("reload"));
    EXPECT_EQ(list[1].containerId, SkillContainerAssetBase::HashId("health"));
    // Two health purchases end at index 1, counting from zero; the second one updates the entry
    // instead of adding another.
    EXPECT_EQ(list[1].levelIndex, 1);
    EXPECT_EQ(list[1].tier, 0);
    // Stored, not just cached.
    auto stored = StoredRecord<SkillsSaver::SaveData_v1>("skills");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->purchasedContainers.size(), 2u);
}

TEST_F(SkillsTest, AFailedSaveOwnsNothingAndRaisesNothing) {
    FailWrites();
    Buy(0, "health");
    manager->UnlockNextTier({}, [&] { lines.push_back("tier error"); });
    FailWrites(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"error", "tier error"}));
    EXPECT_TRUE(manager->saver.Cache()->purchasedContainers.empty());
    EXPECT_EQ(manager->saver.Cache()->currentTierIndex, 0);
    // The retry gets level 0, so the failed attempt did not use up a level.
    Buy(0, "health");
    EXPECT_EQ(Take(), (std::vector<std::string>{"skill health health.0", "got health.0"}));
}

TEST_F(SkillsTest, ResetLeavesADefaultRecordAndAnnouncesTierZeroAfterTheReset) {
    Buy(0, "health");
    manager->UnlockNextTier({}, {});
    Take();
    bool done = false;
    manager->ResetSkills([&] { done = true; }, {});
    EXPECT_TRUE(done);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reset", "tier 0"}));
    EXPECT_EQ(manager->saver.Cache()->currentTierIndex, 0);
    EXPECT_TRUE(manager->saver.Cache()->purchasedContainers.empty());
    Buy(0, "health");
    EXPECT_EQ(Take(), (std::vector<std::string>{"skill health health.0", "got health.0"}));
}

// A record from a larger tree (or edited by hand): the tier is clamped, unknown levels are skipped.
TEST_F(SkillsTest, StoredIndicesOutOfRangeAreClampedOrSkippedWithAWarning) {
    auto record = std::make_shared<SkillsSaver::SaveData_v1>();
    // Tier 9 is beyond the small tree's last index, 1. Each entry below is a tier, a hashed id and
    // a level index: level 7 is beyond health's last index, 2, and "gone" is not in the tree.
    record->currentTierIndex = 9;
    record->purchasedContainers = {{0, SkillContainerAssetBase::HashId("health"), 7},
                                   {0, SkillContainerAssetBase::HashId("reload"), 0},
                                   {5, SkillContainerAssetBase::HashId("gone"), 0}};
    manager->saver.Save(record, {}, {});
    // Cleared here so that the count below covers just the reads that follow.
    engine::Log::ClearRecent();
    EXPECT_EQ(TierAnswer(false), "1");
    PlayerInfo base;
    auto p = Modified(base);
    ASSERT_TRUE(p);
    // The health entry is left out altogether, not cut down to level 2, while the valid reload
    // entry beside it still takes 0.1 off.
    EXPECT_EQ(p->health, base.health);
    EXPECT_NEAR(p->reloadTimeMultiplier, base.reloadTimeMultiplier - 0.1f, 1e-6);
    int warnings = 0;
    for (const auto& line : engine::Log::Recent())
        warnings += line.level == engine::LogLevel::Warning;
    // As many as the bad values: tier 9, level 7 and the unknown skill.
    EXPECT_EQ(warnings, 3);
}

TEST_F(SkillsTest, LevelIdsAndEffectTexts) {
    EXPECT_EQ(Skill(0, "damage")->LevelsBase()[3]->Id(), "damage.3");
    EXPECT_EQ(Skill(0, "move")->LevelsBase()[0]->Id(), "stat.0");
    EXPECT_EQ(Skill(0, "health")->LevelsBase()[1]->Cost(), 100);
    ImprovementInfo info("skills.test_health", "SKILL_HEALTH", 250.0f);
    EXPECT_EQ(info.Text(), "skills.test_health") << "without a translation, the id";
    engine::Localization::AddLanguage("English",
                                      {{"skills.test_health", "+{SKILL_HEALTH} health, {SKILL_HEALTH}!"}});
    engine::Localization::SetLanguage("English");
    // 250.0f is shown as 250, and both uses of the placeholder are replaced.
    EXPECT_EQ(info.Text(), "+250 health, 250!");
    // The stored fraction 0.25 is shown as a percentage.
    EXPECT_EQ(Skill(0, "damage")->LevelsBase()[3]->GetImprovementInfo().ValueSTR(), "25");
    // The language is global state, so it is dropped for the tests that follow.
    engine::Localization::Reset();
}

// The shipped tree: every tier has a skill of each kind with three to five levels, ids all distinct.
TEST(SkillsContent, TheGamesTreeHasEveryKindInEveryTier) {
    auto tree = engine::AssetDatabase::Load<SkillTreeAsset>("Data/Skills/SkillTree");
    ASSERT_NO_THROW(tree->Initialize());
    ASSERT_GE(tree->tiers.size(), 3u);
    // Shared by the tiers, so an id that appears in two tiers fails just like one repeated within
    // a tier.
    std::set<int32_t> ids;
    for (const auto& tier : tree->tiers) {
        std::set<std::string> kinds;
        for (const auto& ref : tier->containers) {
            const auto& levels = ref.asset->LevelsBase();
            EXPECT_GE(levels.size(), 3u);
            EXPECT_LE(levels.size(), 5u);
            // The prefix of the first level's id tells the kind. The set merges skills of the same
            // kind, so five entries mean five different kinds.
            kinds.insert(levels.front()->IdPrefix());
            EXPECT_TRUE(ids.insert(ref.asset->Id()).second) << ref.asset->id;
        }
        EXPECT_EQ(kinds.size(), 5u);
    }
    EXPECT_EQ(tree->GetTier(0)->Cost(), 0);
}

}  // namespace
