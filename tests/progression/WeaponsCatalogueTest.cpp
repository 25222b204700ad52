/*
 * Exercises the weapon catalogue with small hand-built databases, then checks the game's own
 * asset. Weapon(), Line() and Catalogue() nest: weapons go into levels, levels into a line, lines
 * and loose weapons into a database. The tests then ask that database for plain or upgraded
 * weapons by id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/WeaponInfo.h"
#include "combat/weapons/WeaponInfoShotgun.h"
#include "platform/core/AssetDatabase.h"
#include "progression/weapons/WeaponsDB.h"

namespace {

using Type = WeaponImprovementFactory::ImprovementType;

// Gives every weapon the same base values, so expected results can be worked out by hand. Bullet
// speed and the shotgun's spread and pellets keep their class defaults unless a test sets them.
template <class W>
std::shared_ptr<W> Weapon(const std::string& id) {
    auto w = std::make_shared<W>();
    w->id = id;
    w->damagePerBullet = 100.0;
    w->shootCooldown = 0.5f;
    w->reloadTime = 2.0f;
    w->capacity = 6;
    return w;
}

// Entry i of improvements belongs to weapon i, so there must be at least one entry per weapon; an
// empty one means no improvement.
std::shared_ptr<WeaponContainerAsset> Line(
    const std::string& id, std::vector<std::shared_ptr<WeaponInfoBase>> weapons,
    std::vector<std::vector<WeaponImprovementFactory::ImprovementInfo>> improvements) {
    auto line = std::make_shared<WeaponContainerAsset>();
    line->id = id;
    for (size_t i = 0; i < weapons.size(); ++i) {
        auto level = std::make_shared<WeaponPurchasableLevel>();
        level->weapon.asset = weapons[i];
        level->improvements = improvements[i];
        line->purchasables.push_back(level);
    }
    return line;
}

// Weapons in loose belong to no line and therefore have no levels or improvements.
std::shared_ptr<WeaponsDB> Catalogue(std::vector<std::shared_ptr<WeaponContainerAsset>> lines,
                                     std::vector<std::shared_ptr<WeaponInfoBase>> loose = {}) {
    auto db = std::make_shared<WeaponsDB>();
    for (auto& line : lines)
        db->purchasables.push_back({"", line});
    for (auto& w : loose)
        db->list.push_back({"", w});
    return db;
}

// Level n's weapon is a copy with the improvements of levels 0..n applied in order.
TEST(WeaponsCatalogue, UpgradedWeaponsAreFreshCopiesWithEveryLevelsImprovements) {
    auto line =
        Line("gun", {Weapon<WeaponInfo>("gun.0"), Weapon<WeaponInfo>("gun.1"), Weapon<WeaponInfo>("gun.2")},
             {{{0.1f, Type::Damage}}, {{0.1f, Type::Damage}}, {{0.2f, Type::Fire_Rate}}});
    auto db = Catalogue({line});
    auto first = db->Get("gun.2", true);
    auto second = db->Get("gun.2", true);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Two 10% damage steps compound: 100 * 1.1 * 1.1 = 121. The 20% fire rate step shortens the
    // cooldown: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(first->damagePerBullet, 121.0, 1e-4);
    EXPECT_NEAR(first->shootCooldown, 0.4f, 1e-6);
    EXPECT_EQ(first->id, "gun.2");
    EXPECT_NEAR(db->Get("gun.0", true)->damagePerBullet, 110.0, 1e-4);
    // Fire rate improves only at level 2, so level 1 keeps the base cooldown exactly.
    EXPECT_EQ(db->Get("gun.1", true)->shootCooldown, 0.5f);
    // The catalogue's assets stay as authored after any number of requests.
    for (int i = 0; i < 5; ++i)
        db->Get("gun.2", true);
    EXPECT_EQ(db->Get("gun.2", false)->damagePerBullet, 100.0);
    EXPECT_EQ(db->Get("gun.2", false)->shootCooldown, 0.5f);
    // The weapon holds its line weakly, so something else, here the local variable, has to keep
    // the line alive.
    EXPECT_EQ(db->Get("gun.2", false)->container.lock(), line);
    EXPECT_EQ(db->Get("missing", true), nullptr);
    EXPECT_EQ(db->GetContainer("gun"), line);
    EXPECT_EQ(db->GetContainer("missing"), nullptr);
}

// Percentage kinds scale the base: reload 2 * 0.75 = 1.5, speed 10 * 1.1 = 11. Capacity and
// pellets are added as whole numbers, with the fraction dropped: 6 and 2.7 give 8, not 9.
TEST(WeaponsCatalogue, EachImprovementKindChangesItsValue) {
    // The fields after shotgun are the expected results; those an improvement should not touch
    // repeat the base value.
    struct Case {
        Type type;
        float value;
        bool shotgun;
        float reload, cooldown, speed, spread;
        double damage;
        int32_t capacity, pellets;
    };
    // Base: reload 2, cooldown 0.5, speed 10, spread 1, damage 100, capacity 6, pellets 4.
    const std::vector<Case> cases = {
        {Type::Reload_Time, 0.25f, false, 1.5f, 0.5f, 10.0f, 1.0f, 100.0, 6, 4},
        {Type::Fire_Rate, 0.2f, false, 2.0f, 0.4f, 10.0f, 1.0f, 100.0, 6, 4},
        {Type::Damage, 0.5f, false, 2.0f, 0.5f, 10.0f, 1.0f, 150.0, 6, 4},
        {Type::Bullet_Speed, 0.1f, false, 2.0f, 0.5f, 11.0f, 1.0f, 100.0, 6, 4},
        {Type::Spread, 0.5f, true, 2.0f, 0.5f, 10.0f, 0.5f, 100.0, 6, 4},
        {Type::Spread, 0.5f, false, 2.0f, 0.5f, 10.0f, 1.0f, 100.0, 6, 4},  // not a shotgun: nothing
        {Type::Capacity, 2.7f, false, 2.0f, 0.5f, 10.0f, 1.0f, 100.0, 8, 4},
        {Type::Pellets_Count, 2.0f, true, 2.0f, 0.5f, 10.0f, 1.0f, 100.0, 6, 6},
        {static_cast<Type>(9), 5.0f, false, 2.0f, 0.5f, 10.0f, 1.0f, 100.0, 6, 4},  // unknown: nothing
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        std::shared_ptr<WeaponInfoBase> base;
        if (c.shotgun)
            base = Weapon<WeaponInfoShotgun>("w");
        else
            base = Weapon<WeaponInfo>("w");
        base->bulletSpeed = 10.0f;
        // A line of one level applies the improvement exactly once, and a new catalogue per row
        // keeps the cases independent.
        auto w = Catalogue({Line("l", {base}, {{{c.value, c.type}}})})->Get("w", true);
        EXPECT_NEAR(w->reloadTime, c.reload, 1e-6);
        EXPECT_NEAR(w->shootCooldown, c.cooldown, 1e-6);
        EXPECT_NEAR(w->bulletSpeed, c.speed, 1e-5);
        EXPECT_NEAR(w->damagePerBullet, c.damage, 1e-9);
        EXPECT_EQ(w->capacity, c.capacity);
        // Plain weapons have no spread or pellets to compare, so their rows rest on the checks
        // above.
        if (auto* s = dynamic_cast<WeaponInfoShotgun*>(w.get())) {
            EXPECT_NEAR(s->spread, c.spread, 1e-6);
            EXPECT_EQ(s->pelletsCount, c.pellets);
        }
    }
}

TEST(WeaponsCatalogue, LooseWeaponsAndDuplicateIds) {
    auto loose = Weapon<WeaponInfo>("loose");
    auto db = Catalogue({Line("l", {Weapon<WeaponInfo>("a")}, {{}})}, {loose});
    EXPECT_EQ(db->Get("loose", true), loose);  // outside any line: the asset itself
    auto twice = Catalogue({Line("l", {Weapon<WeaponInfo>("a")}, {{}})}, {Weapon<WeaponInfo>("a")});
    // Catalogue() accepts the repeated id; the exception comes when the id table is requested.
    EXPECT_THROW(twice->DB(), std::invalid_argument);
}

// The shipped catalogue: four lines of three or more levels, one shown only when unlocked.
TEST(WeaponsCatalogue, TheGamesCatalogueHasFourLines) {
    // Reads the real asset, so the game's data must be reachable from where the test runs.
    auto db = engine::AssetDatabase::Load<WeaponsDB>("Data/WeaponLines/WeaponsDB");
    ASSERT_EQ(db->Purchasables().size(), 4u);
    int onlyWhenUnlocked = 0;
    for (const auto& line : db->Purchasables()) {
        EXPECT_GE(line->Levels().size(), 3u) << line->id;
        // The comparison adds 1 for a match and 0 otherwise.
        onlyWhenUnlocked += line->showInStoreType == WeaponContainerAsset::ShowInStoreType::OnlyWhenUnlocked;
        // Level ids must follow position: the second level of "rifle" is "rifle.1". Reordering
        // levels without renaming them fails here.
        for (size_t j = 0; j < line->Levels().size(); ++j)
            EXPECT_EQ(line->Levels()[j]->Id(), line->id + "." + std::to_string(j));
    }
    EXPECT_EQ(onlyWhenUnlocked, 1);
    EXPECT_TRUE(db->Get(WeaponsDB::DefaultWeaponId, true));
}

}  // namespace
