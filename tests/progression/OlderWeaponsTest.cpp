#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/GameValues.h"
#include "combat/weapons/WeaponInfo.h"
#include "match/levels/LevelInfo.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBase.h"
#include "persistence/SavesFileNames.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/Files.h"
#include "platform/core/SceneObject.h"
#include "progression/ProgressionTest.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/unlockables/UnlockerManagerInstance.h"
#include "progression/unlockables/WeaponUnlockableInfo.h"
#include "progression/unlockables/WeaponUnlocker.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"
#include "progression/weapons/WeaponsUserManager.h"

namespace {

std::shared_ptr<WeaponInfoBase> Weapon(const std::string& id, int32_t cost) {
    auto weapon = std::make_shared<WeaponInfo>();
    weapon->id = id;
    weapon->cost = cost;
    return weapon;
}

// The older ownership of single weapons over a catalogue of a revolver, a pistol and a rifle.
class OlderWeaponsTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        auto catalogue = std::make_shared<WeaponsDB>();
        for (auto weapon : {revolver, pistol, rifle})
            catalogue->list.push_back({"", weapon});
        WeaponsManager::SetDB(catalogue);
        WeaponsUserManager::Reset();
        UserInfo::LoadData();
        WeaponsUserManager::OnWeaponUnlocked.Subscribe(
            [this](const std::string& id) { events.push_back(fmt::format("unlocked {}", id)); });
        WeaponsUserManager::OnWeaponChange.Subscribe([this](const std::string& from, const std::string& to) {
            events.push_back(fmt::format("changed {} {}", from, to));
        });
    }
    void TearDown() override {
        WeaponsUserManager::Reset();
        WeaponsManager::SetDB(nullptr);
        ProgressionTest::TearDown();
    }
    static WeaponsUserManager& Older() { return WeaponsUserManager::Instance(); }
    static std::vector<std::string> Unlocked() {
        std::vector<std::string> ids{"<no answer>"};
        Older().GetUnlockedWeapons([&](const std::vector<std::string>& list) { ids = list; });
        return ids;
    }
    static std::string Selected() {
        std::string id = "<no answer>";
        UserInfo::UserSelection().GetCurrentWeapon([&](const std::string& w) { id = w; },
                                                   [&] { id = "error"; });
        return id;
    }

    std::shared_ptr<WeaponInfoBase> revolver = Weapon("default_revolver", 0);
    std::shared_ptr<WeaponInfoBase> pistol = Weapon("pistol", 300);
    std::shared_ptr<WeaponInfoBase> rifle = Weapon("rifle", 900);
    std::vector<std::string> events;
};

// A fresh player owns the revolver only; a level's weapon unlockable adds its weapon to the one-file
// save once and makes it the selected weapon; a weapon that is not unlocked cannot be selected.
TEST_F(OlderWeaponsTest, AWeaponUnlockableAddsItsWeaponOnceAndSelectsIt) {
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"default_revolver"});
    const std::string before = Selected();

    auto unlockable = std::make_shared<Unlockables::WeaponUnlockableInfo>();
    unlockable->toUnlock = {"", pistol};
    EXPECT_FALSE(unlockable->IsUnlocked());
    auto unlocker = unlockable->CreateUnlocker();
    ASSERT_NE(dynamic_cast<Unlockables::WeaponUnlocker*>(unlocker.get()), nullptr);
    EXPECT_EQ(unlocker->UnlockableBase, unlockable);
    unlocker->Unlock();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"default_revolver", "pistol"}));
    EXPECT_TRUE(engine::Files::Exists(SavesPath(SavesFileNames::Weapons)));
    EXPECT_EQ(Selected(), "pistol");
    EXPECT_EQ(WeaponsUserManager::CurrentWeaponId, "pistol");
    EXPECT_EQ(events,
              (std::vector<std::string>{"unlocked pistol", fmt::format("changed {} pistol", before)}));

    events.clear();
    unlocker->Unlock();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"default_revolver", "pistol"}));
    EXPECT_EQ(events, std::vector<std::string>{"changed pistol pistol"}) << "no second unlock";

    events.clear();
    int done = 0;
    Older().SetCurrentWeapon(rifle, [&] { ++done; }, {});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Selected(), "pistol") << "the rifle is not unlocked";
    EXPECT_TRUE(events.empty());

    // A new run reads the list back from the file.
    WeaponsUserManager::Reset();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"default_revolver", "pistol"}));
}

// A weapon bought once with money: granted, then charged, then current; one the money cannot pay is
// refused and granted nothing; a failed save unlocks nothing.
TEST_F(OlderWeaponsTest, AWeaponIsBoughtOnceWithMoney) {
    auto& money = *UserInfo::MoneyManagement();
    money.SetMoney(1000, {}, {});
    auto item = Older().GetPurchasable(rifle);
    ASSERT_TRUE(item);
    EXPECT_EQ(item, Older().GetPurchasable(rifle)) << "one item per weapon";
    EXPECT_EQ(item->Id(), "rifle");
    EXPECT_EQ(item->Cost(), 900);
    EXPECT_EQ(item->PremiumCost(), -1);
    EXPECT_TRUE(item->CanBePurchased());

    int done = 0, errors = 0;
    money.Purchase(
        *item, [&] { ++done; }, [&] { ++errors; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UserInfo::Money(), 100);
    EXPECT_EQ(Selected(), "rifle");
    EXPECT_EQ(Unlocked().back(), "rifle");

    auto dear = Older().GetPurchasable(pistol);
    money.SetMoney(100, {}, {});
    EXPECT_FALSE(dear->CanBePurchased());
    money.Purchase(
        *dear, [&] { ++done; }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Unlocked().back(), "rifle");

    money.SetMoney(1000, {}, {});
    FailWrites();
    money.Purchase(
        *dear, [&] { ++done; }, [&] { ++errors; });
    FailWrites(false);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(UserInfo::Money(), 1000);
    EXPECT_EQ(Unlocked().back(), "rifle");
    EXPECT_EQ(Selected(), "rifle");
}

class PlainMatch : public GameManagerBase {
public:
    void RestartGame() override {}
};

// In a match of an open level that lists the pistol's unlockable, a win unlocks and selects the pistol;
// a loss changes nothing.
TEST_F(OlderWeaponsTest, AWonMatchOfALevelUnlocksItsWeapons) {
    GameValues::Initialize();
    auto level = std::make_shared<LevelInfo>();
    level->unlockables = {"Data/Unlockables/PistolUnlockable"};
    LevelManagerInfo::Require().LoadLevel(level);
    for (bool win : {false, true}) {
        SCOPED_TRACE(win);
        engine::SceneObject* match = engine::SceneObject::Create("Match");
        auto* manager = match->AddComponent<PlainMatch>();
        match->AddComponent<Unlockables::UnlockerManagerInstance>();
        Frames(2);
        manager->Complete(win);
        Frames(2);
        EXPECT_EQ(Unlocked().back(), win ? "pistol" : "default_revolver");
        EXPECT_EQ(Selected() == "pistol", win);
        engine::Engine::Destroy(*match);
        Frames(2);
    }
    LevelManagerInfo::Require().UnloadLevel();
}

}  // namespace
