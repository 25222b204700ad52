#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/weapons/WeaponInfo.h"
#include "persistence/SaveKeys.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "progression/ProgressionTest.h"
#include "progression/purchasable/PurchasableLevelsSaveData.h"
#include "progression/unlockables/UnlockableSaver.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"

namespace {

using Utilities::Shopping::PurchasableLevelsSaver;

class WeaponsManagerTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        WeaponsManager::Reset();
        UnlockablesManager::Reset();
        UserInfo::LoadData();
    }
    void TearDown() override {
        WeaponsManager::Reset();
        WeaponsManager::SetDB(nullptr);
        UnlockablesManager::Reset();
        ProgressionTest::TearDown();
    }
    static WeaponsManager& Weapons() { return WeaponsManager::Instance(); }

    // The current weapon's id ("error" for a failure), and the weapon itself in `weapon`.
    static std::string Current(bool upgraded = false, std::shared_ptr<WeaponInfoBase>* weapon = nullptr) {
        std::string id = "<no answer>";
        WeaponsManager::GetCurrentWeapon(
            [&](std::shared_ptr<WeaponInfoBase> w) {
                id = w ? w->id : "none";
                if (weapon) *weapon = w;
            },
            [&] { id = "error"; }, upgraded);
        return id;
    }
    static void Buy(const std::string& line) {
        bool bought = false;
        Weapons().PurchaseManager.Saver()->UnlockNextLevel(
            line, [&](PurchasableLevelsSaver::Container, PurchasableLevelsSaver::Level) { bought = true; },
            {});
        ASSERT_TRUE(bought) << line;
    }
    // Each change as "old -> new", each answer as "done" or "error".
    void Follow() {
        Weapons().OnWeaponChange.Subscribe(
            [this](std::shared_ptr<WeaponInfoBase> old, std::shared_ptr<WeaponInfoBase> now) {
                lines.push_back(fmt::format("{} -> {}", old ? old->id : "none", now ? now->id : "none"));
            });
    }
    auto Done() {
        return [this] { lines.push_back("done"); };
    }
    auto Failed() {
        return [this] { lines.push_back("error"); };
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

// A new player holds level 0 of the default line; the upgraded form is a fresh copy each time, and the
// catalogue's weapons are never changed by any number of requests.
TEST_F(WeaponsManagerTest, ANewPlayerHoldsTheDefaultWeaponAsAFreshCopy) {
    std::shared_ptr<WeaponInfoBase> plain, first, second;
    EXPECT_EQ(Current(false, &plain), "default_weapon.0");
    EXPECT_EQ(Current(true, &first), "default_weapon.0");
    Current(true, &second);
    EXPECT_EQ(plain, WeaponsManager::DB()->Get(WeaponsDB::DefaultWeaponId, false));
    EXPECT_NE(first, plain);
    EXPECT_NE(first, second);
    EXPECT_EQ(StoredRecord<PurchasableLevelsSaver::SaveData_v1>(SaveKeys::Weapons), nullptr)
        << "the default is not stored";

    // Every line's every level, asked for upgraded many times, leaves the catalogue as it was.
    struct Authored {
        double damage;
        float cooldown, reload, speed;
        int32_t capacity;
    };
    std::vector<Authored> before;
    const auto& table = WeaponsManager::DB()->DB();
    for (const auto& [id, w] : table)
        before.push_back({w->damagePerBullet, w->shootCooldown, w->reloadTime, w->bulletSpeed, w->capacity});
    for (int round = 0; round < 3; ++round) {
        for (const auto& [id, w] : table) {
            auto copy = WeaponsManager::DB()->Get(id, true);
            copy->damagePerBullet *= 10.0;  // the requester's own copy
        }
    }
    size_t i = 0;
    for (const auto& [id, w] : table) {
        SCOPED_TRACE(id);
        EXPECT_EQ(w->damagePerBullet, before[i].damage);
        EXPECT_EQ(w->shootCooldown, before[i].cooldown);
        EXPECT_EQ(w->reloadTime, before[i].reload);
        EXPECT_EQ(w->bulletSpeed, before[i].speed);
        EXPECT_EQ(w->capacity, before[i].capacity);
        ++i;
    }
}

// A selection the catalogue does not hold (a retired weapon, an edited document) stands for the owned
// level of the default line, upgraded as owned.
TEST_F(WeaponsManagerTest, AnUnknownSelectionHoldsTheOwnedDefaultLevel) {
    Buy("default_weapon");
    bool stored = false;
    UserInfo::UserSelection().SetCurrentWeapon("musket.3", [&] { stored = true; }, {});
    ASSERT_TRUE(stored);
    std::shared_ptr<WeaponInfoBase> held;
    EXPECT_EQ(Current(true, &held), "default_weapon.1");
    EXPECT_NE(held, WeaponsManager::DB()->Get("default_weapon.1", false)) << "an upgraded copy";

    // A record that owns nothing of the default line falls back to its first level.
    Weapons().PurchaseManager.Saver()->RemoveContainer("default_weapon", {}, {});
    EXPECT_EQ(Current(), "default_weapon.0");
}

TEST_F(WeaponsManagerTest, ChangingTheWeaponStoresItAndAnnouncesOldAndNew) {
    Follow();
    WeaponsManager::SetCurrentWeapon("rifle.0", Done(), Failed());
    WeaponsManager::SetCurrentWeapon("rifle.0", Done(), Failed());
    EXPECT_EQ(Take(), (std::vector<std::string>{"default_weapon.0 -> rifle.0", "done", "rifle.0 -> rifle.0",
                                                "done"}));
    EXPECT_EQ(Current(), "rifle.0") << "the selection is not checked for ownership";
    auto selections = StoredRecord<UserSelectionsSaver::SaveData_v1>(SaveKeys::UserSelection);
    ASSERT_TRUE(selections);
    EXPECT_EQ(selections->selectedWeaponId, "rifle.0");

    FailWrites();
    WeaponsManager::SetCurrentWeapon("shotgun.0", Done(), Failed());
    FailWrites(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"error"});
    EXPECT_EQ(Current(), "rifle.0");
}

// Only the default weapon or an owned level becomes current with the confirmation.
TEST_F(WeaponsManagerTest, TheConfirmationTakesOnlyOwnedLevels) {
    Follow();
    struct Step {
        const char* buy;  // a line to buy the next level of first, or null
        const char* id;
        std::vector<std::string> expected;
    };
    const std::vector<Step> steps = {
        {nullptr, "rifle.0", {"error"}},
        {nullptr, "musket.0", {"error"}},
        {"rifle", "rifle.0", {"default_weapon.0 -> rifle.0", "done"}},
        {nullptr, "rifle.1", {"error"}},  // the owned level does not reach it
        {"rifle", "rifle.1", {"rifle.0 -> rifle.1", "done"}},
        {nullptr, "rifle.0", {"rifle.1 -> rifle.0", "done"}},  // a lower level is owned too
        {nullptr, "default_weapon.0", {"rifle.0 -> default_weapon.0", "done"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        if (step.buy) Buy(step.buy);
        WeaponsManager::SetCurrentWithPurchaseConfirmation(step.id, Done(), Failed());
        EXPECT_EQ(Take(), step.expected);
    }
    auto record = StoredRecord<PurchasableLevelsSaver::SaveData_v1>(SaveKeys::Weapons);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->items.size(), 2u);
    EXPECT_EQ(record->items[1].containerId, "rifle");
    EXPECT_EQ(record->items[1].currentLevel, 1);
}

// Losing the line of the current weapon puts the owned default level in the hands; losing another line
// changes nothing.
TEST_F(WeaponsManagerTest, LosingTheCurrentLineFallsBackToTheDefault) {
    Buy("rifle");
    Buy("shotgun");
    Buy("default_weapon");
    WeaponsManager::SetCurrentWeapon("rifle.0", {}, {});
    Follow();
    Weapons().PurchaseManager.Saver()->RemoveContainer("shotgun", {}, {});
    EXPECT_TRUE(Take().empty());
    Weapons().PurchaseManager.Saver()->RemoveContainer("rifle", {}, {});
    EXPECT_EQ(Take(), std::vector<std::string>{"rifle.0 -> default_weapon.1"});
    EXPECT_EQ(Current(), "default_weapon.1");
}

// A line is in the shop always, never, or once unlocked; the unlockables' changes are relayed for
// every id, weapon line or not.
TEST_F(WeaponsManagerTest, ShopVisibilityAndTheUnlockRelay) {
    auto catalogue = std::make_shared<WeaponsDB>();
    catalogue->purchasables = WeaponsManager::DB()->purchasables;
    auto hidden = std::make_shared<WeaponContainerAsset>();
    hidden->id = "hidden";
    hidden->showInStoreType = WeaponContainerAsset::ShowInStoreType::Never;
    auto level = std::make_shared<WeaponPurchasableLevel>();
    level->weapon.asset = std::make_shared<WeaponInfo>();
    level->weapon->id = "hidden.0";
    hidden->purchasables.push_back(level);
    catalogue->purchasables.push_back({"", hidden});
    WeaponsManager::SetDB(catalogue);
    WeaponsManager::Reset();

    Weapons().OnPurchaseUnlocked.Subscribe(
        [this](const std::string& id) { lines.push_back(fmt::format("unlocked {}", id)); });
    Weapons().OnPurchaseLocked.Subscribe(
        [this](const std::string& id) { lines.push_back(fmt::format("locked {}", id)); });
    auto shown = [](const std::string& line) {
        std::string answer = "<no answer>";
        Weapons().IsWeaponPurchasable(
            line, [&](bool yes) { answer = yes ? "shown" : "not shown"; }, [&] { answer = "error"; });
        return answer;
    };
    EXPECT_EQ(shown("rifle"), "shown");  // always
    EXPECT_EQ(shown("bazooka"), "not shown");
    EXPECT_EQ(shown("musket"), "not shown");
    Weapons().UnlockWeaponToPurchase("bazooka", Done(), Failed());
    Weapons().UnlockWeaponsToPurchase({"hidden", "skin.pirate"}, Done(), Failed());
    EXPECT_EQ(shown("bazooka"), "shown");
    EXPECT_EQ(shown("hidden"), "not shown") << "never, even unlocked";
    UnlockablesManager::Instance().Saver.Lock("bazooka", {}, {});
    EXPECT_EQ(shown("bazooka"), "not shown");
    EXPECT_EQ(Take(), (std::vector<std::string>{"unlocked bazooka", "done", "unlocked hidden",
                                                "unlocked skin.pirate", "done", "locked bazooka"}));
}

}  // namespace
