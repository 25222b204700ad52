#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "combat/weapons/WeaponInfo.h"
#include "combat/weapons/WeaponInfoShotgun.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "progression/BountyTestSupport.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "progression/skills/SkillsManager.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"

namespace {

template <class W>
std::shared_ptr<W> Gun(double damage, float cooldown) {
    auto w = std::make_shared<W>();
    w->damagePerBullet = damage;
    w->shootCooldown = cooldown;
    return w;
}

// Pellets x damage x the holder's multiplier / cooldown; nothing without a weapon.
TEST(PlayerInfoDPS, DamagePerSecond) {
    auto shotgun = Gun<WeaponInfoShotgun>(10, 0.5f);
    shotgun->pelletsCount = 4;
    struct Case {
        const WeaponInfoBase* weapon;
        double multiplier;
        double dps;
    };
    auto pistol = Gun<WeaponInfo>(10, 0.5f);
    const std::vector<Case> cases = {{shotgun.get(), 1.0, 80.0},
                                     {pistol.get(), 1.0, 20.0},
                                     {pistol.get(), 1.5, 30.0},
                                     {nullptr, 1.0, 0.0}};
    for (const Case& c : cases) {
        PlayerInfo holder;
        holder.damageMultiplier = c.multiplier;
        EXPECT_DOUBLE_EQ(PlayerInfoSaver::CalculateDPS(c.weapon, holder), c.dps);
    }
}

// r = (enemy health / player DPS) / (player health / enemy DPS): up to 5 is 1, up to 10 is 2, above 3;
// no damage at all or no number is 3.
TEST(PlayerInfoDPS, DifficultyBoundaries) {
    struct Case {
        double playerDPS;
        uint64_t playerHealth;
        double enemyDPS;
        uint64_t enemyHealth;
        int32_t rating;
    };
    const std::vector<Case> cases = {
        {100, 5000, 50, 1000, 1},   // r = 0.1
        {100, 1000, 50, 10000, 1},  // r = 5 exactly
        {100, 1000, 50, 10001, 2},  // just above 5
        {100, 1000, 50, 20000, 2},  // r = 10 exactly
        {100, 1000, 50, 20001, 3},  // just above 10
        {0, 5000, 50, 1000, 3},     // the player deals nothing
        {100, 5000, 0, 1000, 1},    // the enemy deals nothing
        {0, 5000, 0, 1000, 3},      // not a number
        {100, 0, 50, 1000, 3},      // a player without health
        {std::numeric_limits<double>::infinity(), 5000, 50, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", c.playerDPS, c.playerHealth, c.enemyDPS, c.enemyHealth));
        EXPECT_EQ(PlayerInfoSaver::Difficulty(c.playerDPS, c.playerHealth, c.enemyDPS, c.enemyHealth),
                  c.rating);
    }
}

class PlayerInfoTest : public testprogression::BountyTest {
protected:
    void SetUp() override {
        BountyTest::SetUp();
        game::RegisterContent();
        GameValues::Initialize();
        UserInfo::LoadData();
    }
    void TearDown() override {
        PlayerInfoSaver::Reset();
        SkillsManager::Reset();
        WeaponsManager::Reset();
        GameValues::Clear();
        BountyTest::TearDown();
    }
    std::shared_ptr<PlayerInfo> Player() {
        std::shared_ptr<PlayerInfo> out;
        PlayerInfoSaver::GetModifiedPlayer([&](std::shared_ptr<PlayerInfo> p) { out = p; }, {});
        return out;
    }
    double CurrentDPS() {
        double out = -1;
        PlayerInfoSaver::CalculateCurrentDPS([&](double d, std::shared_ptr<PlayerInfo>) { out = d; }, {});
        return out;
    }
    int32_t Rating(const BountyAsset& bounty) {
        int32_t out = -1;
        PlayerInfoSaver::CalculateBountyDifficulty(bounty, [&](int32_t r) { out = r; }, {});
        return out;
    }
    void SelectWeapon(const std::string& id) { WeaponsManager::SetCurrentWeapon(id, {}, {}); }
    // Every tier and every level of every skill.
    static void BuyWholeTree() {
        SkillsManager& skills = SkillsManager::Instance();
        for (const auto& tier : skills.Tree().tiers) {
            skills.UnlockNextTier({}, {});
            for (const auto& [id, skill] : tier->DB) {
                for (bool more = true; more;)
                    skills.UnlockNextLevel(
                        skill, [&](std::shared_ptr<StatLevelBase> l) { more = l != nullptr; }, {});
            }
        }
    }
};

// A new player has the stored base values over the character's own; owned skills raise them, each call
// is a fresh copy and the character's asset keeps its values; bought levels and a weapon change are
// announced.
TEST_F(PlayerInfoTest, TheModifiedPlayer) {
    auto first = Player();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->health, 5000u);
    EXPECT_DOUBLE_EQ(first->damageMultiplier, 1.0);
    EXPECT_FLOAT_EQ(first->movementSpeed, 30.0f);
    EXPECT_FLOAT_EQ(first->bulletSpeedMultiplier, 0.75f);
    EXPECT_FLOAT_EQ(first->reloadTimeMultiplier, 0.75f);

    int changes = 0;
    PlayerInfoSaver::OnPlayerChanged().Subscribe(*engine::SceneObject::Create("listener"),
                                                 [&] { ++changes; });
    BuyWholeTree();
    EXPECT_GT(changes, 0);
    changes = 0;
    SelectWeapon("rifle.0");
    EXPECT_EQ(changes, 1);
    auto upgraded = Player();
    EXPECT_GT(upgraded->health, 5000u);
    EXPECT_GT(upgraded->damageMultiplier, 1.0);
    EXPECT_NE(upgraded, Player());
    EXPECT_EQ(first->health, 5000u);
    const PlayerInfo& asset = *GameValues::Instance()->PlayerCreator()->info;
    EXPECT_EQ(asset.health, 800u);
    EXPECT_DOUBLE_EQ(asset.damageMultiplier, 1.0);
}

// The player's DPS comes from the selected weapon's upgraded copy; an id the catalogue lacks gives 0 and
// rates every bounty 3.
TEST_F(PlayerInfoTest, CurrentDPSAndAnUnknownWeapon) {
    auto pistol = WeaponsManager::DB()->Get(UserSelectionsSaver::DefaultWeaponId, true);
    ASSERT_TRUE(pistol);
    EXPECT_DOUBLE_EQ(CurrentDPS(), pistol->damagePerBullet / pistol->shootCooldown);
    SelectWeapon("no_such_weapon");
    EXPECT_EQ(CurrentDPS(), 0.0);
    EXPECT_EQ(Rating(*BountyManager::DB()->GetBounty(0, 0)), 3);
}

// The bounty's enemy: its character's info tuned, the bounty's weapon modified, its style and skin; the
// catalogue's assets are the same after any number of requests.
TEST_F(PlayerInfoTest, TheBountyEnemy) {
    auto info = std::make_shared<PlayerAIInfoBase>();
    info->health = 1000;
    info->damageMultiplier = 1.5;
    auto creator = std::make_shared<CharacterCreatorInfo>();
    creator->info.asset = info;
    creator->skin.asset = std::make_shared<SkinInfo>();
    BountyAsset bounty;
    bounty.character.asset = creator;
    auto shotgun = Gun<WeaponInfoShotgun>(10, 0.5f);
    shotgun->pelletsCount = 4;
    bounty.weapon.asset = shotgun;
    bounty.weaponModifier.active = true;
    bounty.weaponModifier.damagePerBullet = {true, 20.0};
    bounty.style.asset = std::make_shared<SkinStyleAsset>();

    for (int i = 0; i < 3; ++i) {
        auto enemy = bounty.GenerateCharacter();
        ASSERT_TRUE(enemy);
        EXPECT_NE(enemy, creator);
        EXPECT_EQ(enemy->style.Get(), bounty.style.Get());
        EXPECT_EQ(enemy->skin.Get(), creator->skin.Get());
        auto* tuned = dynamic_cast<PlayerAIInfoBase*>(enemy->info.Get());
        ASSERT_TRUE(tuned);
        EXPECT_NE(tuned, info.get());
        ASSERT_TRUE(tuned->defaultWeapon);
        EXPECT_NE(tuned->defaultWeapon.Get(), shotgun.get());
        double dps = -1;
        PlayerInfoSaver::CalculateBountyDPS(
            bounty, [&](double d, std::shared_ptr<PlayerAIInfoBase>) { dps = d; }, {});
        EXPECT_DOUBLE_EQ(dps, 4 * 20.0 * 1.5 / 0.5);
    }
    EXPECT_DOUBLE_EQ(shotgun->damagePerBullet, 10.0);
    EXPECT_FALSE(info->defaultWeapon);
    EXPECT_FALSE(creator->style);

    // A character without enemy values gives no enemy and is rated hard.
    creator->info.asset = std::make_shared<PlayerInfo>();
    EXPECT_EQ(Rating(bounty), 3);
}

// A world is rated by its first bounty; a world the catalogue lacks answers the error.
TEST_F(PlayerInfoTest, AWorldIsRatedByItsFirstBounty) {
    auto db = BountyManager::DB();
    for (int32_t w = 0; w < db->WorldsCount(); ++w) {
        SCOPED_TRACE(w);
        int32_t rating = -1;
        PlayerInfoSaver::CalculateWorldDifficulty(w, [&](int32_t r) { rating = r; }, {});
        EXPECT_EQ(rating, Rating(*db->GetBounty(w, 0)));
    }
    int errors = 0;
    PlayerInfoSaver::CalculateWorldDifficulty(
        db->WorldsCount(), [](int32_t) { FAIL(); }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Logged("has no first bounty to rate"));
}

// The game's catalogue: a new player outguns every bounty of the first world, is outgunned by every
// bounty of the later ones (the last one rated 2 or 3), and after the whole skills tree and the best
// upgraded weapon outguns the second world and rates the last one 1.
TEST_F(PlayerInfoTest, TheCatalogueAsksForUpgrades) {
    auto db = BountyManager::DB();
    ASSERT_EQ(db->WorldsCount(), 3);
    for (int32_t w = 0; w < db->WorldsCount(); ++w) {
        SCOPED_TRACE(w);
        const auto& bounties = db->GetWorld(w)->bounties;
        EXPECT_GE(bounties.size(), size_t{BountyManager::GeneratedBountiesCount} + 3);
        EXPECT_TRUE(std::any_of(bounties.begin(), bounties.end(), [](const auto& b) { return b->IsEasy(); }));
        EXPECT_TRUE(bounties.front()->IsEasy());
    }
    EXPECT_GE(db->GetWorld(0)->bounties.size(), 20u);  // the bounty tutorial offers 0, 19 and 17

    // (enemy health x enemy DPS) / (player health x player DPS): below 1 the player outguns the enemy.
    struct Rated {
        double worst = 0;
        double best = 1e300;
        std::set<int32_t> ratings;
    };
    auto rate = [&](int32_t world) {
        Rated out;
        double playerDPS = 0;
        std::shared_ptr<PlayerInfo> player;
        PlayerInfoSaver::CalculateCurrentDPS(
            [&](double d, std::shared_ptr<PlayerInfo> p) {
                playerDPS = d;
                player = p;
            },
            {});
        for (const auto& bounty : db->GetWorld(world)->bounties) {
            PlayerInfoSaver::CalculateBountyDPS(
                *bounty,
                [&](double enemyDPS, std::shared_ptr<PlayerAIInfoBase> enemy) {
                    const double r = static_cast<double>(enemy->health) * enemyDPS /
                                     (static_cast<double>(player->health) * playerDPS);
                    out.worst = std::max(out.worst, r);
                    out.best = std::min(out.best, r);
                },
                {});
            out.ratings.insert(Rating(*bounty));
        }
        return out;
    };
    EXPECT_LT(rate(0).worst, 1.0);
    EXPECT_EQ(rate(0).ratings, std::set<int32_t>{1});
    EXPECT_GT(rate(1).best, 1.0);
    EXPECT_GT(rate(2).best, 1.0);
    EXPECT_EQ(*rate(2).ratings.begin(), 2);

    BuyWholeTree();
    std::string best;
    double bestDPS = 0;
    for (const auto& line : WeaponsManager::DB()->Purchasables()) {
        SelectWeapon(line->Levels().back()->Id());
        if (CurrentDPS() > bestDPS) {
            bestDPS = CurrentDPS();
            best = line->Levels().back()->Id();
        }
    }
    SelectWeapon(best);
    EXPECT_LT(rate(1).worst, 1.0);
    EXPECT_EQ(rate(2).ratings, std::set<int32_t>{1});
}

}  // namespace
