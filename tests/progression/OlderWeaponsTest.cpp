/*
 * Tests ownership and selection of single weapons: how one is unlocked, bought, selected, shown on
 * its shop button and won in a match. The fixture puts a three-weapon catalogue behind the static
 * managers and records the unlock and change signals in one list. Unlockables, money purchases and
 * won matches all end in the same unlocked list and the same current selection, which the helpers
 * read back. The buttons are checked through a short string of visible looks, after frames have
 * run. Because the managers are static, the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "GameMain.h"
#include "app/scenes/GameValues.h"
#include "combat/weapons/WeaponInfo.h"
#include "content/match/StoryContent.h"
#include "match/levels/LevelInfo.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBase.h"
#include "persistence/SavesFileNames.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/Files.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "progression/ProgressionTest.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/unlockables/UnlockerManagerInstance.h"
#include "progression/unlockables/WeaponUnlockableInfo.h"
#include "progression/unlockables/WeaponUnlocker.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"
#include "progression/weapons/WeaponsUserManager.h"
#include "ui/shops/weapons/WeaponSelectorButton.h"

namespace {

// The fixture calls this from its member initialisers, so the three weapons exist before SetUp
// puts them in the catalogue.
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
        // The catalogue shares these objects with the fixture, so a weapon a test passes in is the
        // very one that is listed.
        for (auto weapon : {revolver, pistol, rifle})
            catalogue->list.push_back({"", weapon});
        WeaponsManager::SetDB(catalogue);
        WeaponsUserManager::Reset();
        UserInfo::LoadData();
        // Both signals go into one list, which lets a test check their order relative to each
        // other as well as their content.
        WeaponsUserManager::OnWeaponUnlocked.Subscribe(
            [this](const std::string& id) { events.push_back(fmt::format("unlocked {}", id)); });
        WeaponsUserManager::OnWeaponChange.Subscribe([this](const std::string& from, const std::string& to) {
            events.push_back(fmt::format("changed {} {}", from, to));
        });
    }
    void TearDown() override {
        // The manager and the catalogue are static, so they are dropped here to keep this test's
        // weapons out of the next one.
        WeaponsUserManager::Reset();
        WeaponsManager::SetDB(nullptr);
        ProgressionTest::TearDown();
    }
    static WeaponsUserManager& Older() { return WeaponsUserManager::Instance(); }
    static std::vector<std::string> Unlocked() {
        // The placeholder is replaced only if the answer comes before the call returns, so a late
        // or absent answer shows up in the failed comparison.
        std::vector<std::string> ids{"<no answer>"};
        Older().GetUnlockedWeapons([&](const std::vector<std::string>& list) { ids = list; });
        return ids;
    }
    static std::string Selected() {
        // Three results can be told apart: a weapon id, "error" from the failure callback, and the
        // placeholder when neither callback ran.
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
    // Kept because the change signal names the weapon it moves away from, and the test does not
    // fix what a fresh player has selected.
    const std::string before = Selected();

    auto unlockable = std::make_shared<Unlockables::WeaponUnlockableInfo>();
    unlockable->toUnlock = {"", pistol};
    EXPECT_FALSE(unlockable->IsUnlocked());
    auto unlocker = unlockable->CreateUnlocker();
    ASSERT_NE(dynamic_cast<Unlockables::WeaponUnlocker*>(unlocker.get()), nullptr);
    // The unlocker must point back to the same unlockable object, not to a copy of it.
    EXPECT_EQ(unlocker->UnlockableBase, unlockable);
    unlocker->Unlock();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"default_revolver", "pistol"}));
    EXPECT_TRUE(engine::Files::Exists(SavesPath(SavesFileNames::Weapons)));
    EXPECT_EQ(Selected(), "pistol");
    EXPECT_EQ(WeaponsUserManager::CurrentWeaponId, "pistol");
    // The unlock is announced before the change, so a listener to the change already finds the
    // weapon owned.
    EXPECT_EQ(events,
              (std::vector<std::string>{"unlocked pistol", fmt::format("changed {} pistol", before)}));

    events.clear();
    // A repeated unlock still selects the weapon again, so a change from pistol to pistol is
    // announced although the list does not grow.
    unlocker->Unlock();
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"default_revolver", "pistol"}));
    EXPECT_EQ(events, std::vector<std::string>{"changed pistol pistol"}) << "no second unlock";

    events.clear();
    int done = 0;
    Older().SetCurrentWeapon(rifle, [&] { ++done; }, {});
    // The success callback runs even though nothing was selected. A caller cannot take it as proof
    // of a change and has to read the selection.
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
    // Asking twice must return the same object, so whoever asks for the rifle's item shares it.
    EXPECT_EQ(item, Older().GetPurchasable(rifle)) << "one item per weapon";
    EXPECT_EQ(item->Id(), "rifle");
    EXPECT_EQ(item->Cost(), 900);
    EXPECT_EQ(item->PremiumCost(), -1);
    EXPECT_TRUE(item->CanBePurchased());

    int done = 0, errors = 0;
    money.Purchase(
        *item, [&] { ++done; }, [&] { ++errors; });
    EXPECT_EQ(done, 1);
    // 1000 less the rifle's 900 leaves 100.
    EXPECT_EQ(UserInfo::Money(), 100);
    EXPECT_EQ(Selected(), "rifle");
    // A new weapon goes to the end of the list, so back() is the latest one unlocked. The later
    // checks use this to see that the pistol was not added.
    EXPECT_EQ(Unlocked().back(), "rifle");

    auto dear = Older().GetPurchasable(pistol);
    // 100 is below the pistol's price of 300, so the purchase is refused before anything is
    // granted.
    money.SetMoney(100, {}, {});
    EXPECT_FALSE(dear->CanBePurchased());
    money.Purchase(
        *dear, [&] { ++done; }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Unlocked().back(), "rifle");

    // With 1000 the price is covered again, so the next error can come only from the failing
    // writes.
    money.SetMoney(1000, {}, {});
    FailWrites();
    money.Purchase(
        *dear, [&] { ++done; }, [&] { ++errors; });
    FailWrites(false);
    // The counter runs on through the test: one error for the missing money and one for the failed
    // save.
    EXPECT_EQ(errors, 2);
    // The whole 1000 is still there, so a grant that could not be saved costs the player nothing.
    EXPECT_EQ(UserInfo::Money(), 1000);
    EXPECT_EQ(Unlocked().back(), "rifle");
    EXPECT_EQ(Selected(), "rifle");
}

// The older weapon button with each look on its own object.
WeaponSelectorButton* MakeButton(engine::SceneObject& root) {
    auto* button = root.AddComponent<WeaponSelectorButton>();
    // The looks and both buttons have to be assigned before Setup is called on the result. All of
    // them are children of the given root, so destroying it removes them too.
    for (auto* look : {&button->m_availableAnim, &button->m_equipedAnim, &button->m_purchasableAnim,
                       &button->m_cantPurchaseAnim, &button->m_lockedAnim, &button->m_unlockedAnim})
        *look = engine::SceneObject::Create("Look", &root)->AddComponent<UIAnimator>();
    button->buyButton = engine::SceneObject::Create("Buy", &root)->AddComponent<engine::Button>();
    button->selectButton = engine::SceneObject::Create("Select", &root)->AddComponent<engine::Button>();
    return button;
}

// The looks shown, in the order available, equipped, purchasable, cannot-buy, locked, unlocked; the pair
// under the unlocked look or the locked look reads "--" while that look is hidden.
std::string Looks(const WeaponSelectorButton& b) {
    auto bit = [](const engine::Ref<UIAnimator>& look) { return look->Showing() ? '1' : '0'; };
    auto pair = [&](const engine::Ref<UIAnimator>& parent, const engine::Ref<UIAnimator>& x,
                    const engine::Ref<UIAnimator>& y) {
        // Braces make a string of these two characters; with parentheses the first would be taken
        // as a repeat count.
        return parent->Showing() ? std::string{bit(x), bit(y)} : std::string("--");
    };
    // For a locked weapon that is too dear, the hidden unlocked look gives "--", the pair under
    // the locked look gives "01", then locked is 1 and unlocked 0: "--0110". An equipped weapon
    // reads "01--01".
    return pair(b.m_unlockedAnim, b.m_availableAnim, b.m_equipedAnim) +
           pair(b.m_lockedAnim, b.m_purchasableAnim, b.m_cantPurchaseAnim) + bit(b.m_lockedAnim) +
           bit(b.m_unlockedAnim);
}

// The older weapon button follows the money, a purchase and the weapon selected; a purchase the money
// cannot pay leaves it ready to try again.
TEST_F(OlderWeaponsTest, TheOlderWeaponButtonFollowsMoneyPurchasesAndSelection) {
    auto& money = *UserInfo::MoneyManagement();
    money.SetMoney(100, {}, {});
    // Selecting the revolver first gives the equipped look a known owner, whatever the fresh
    // selection was.
    Older().SetCurrentWeapon(revolver, {}, {});
    engine::SceneObject* root = engine::SceneObject::Create("Buttons");
    WeaponSelectorButton* rifleButton = MakeButton(*engine::SceneObject::Create("Rifle", root));
    WeaponSelectorButton* revolverButton = MakeButton(*engine::SceneObject::Create("Revolver", root));
    // Only the rifle's button gets a price text. The revolver's stays unset, so Setup has to
    // accept a button without one.
    rifleButton->moneyAmount = rifleButton->Owner().AddComponent<SyncedText>();
    rifleButton->moneyAmount->texts.push_back(rifleButton->Owner().AddComponent<engine::Label>());
    rifleButton->Setup(rifle);
    revolverButton->Setup(revolver);
    // The looks are read only after frames have run, here and after each later change, so the
    // buttons have time to follow.
    Frames(2);
    EXPECT_EQ(rifleButton->moneyAmount->Text(), "$900");
    EXPECT_EQ(Looks(*rifleButton), "--0110") << "locked, too dear";
    EXPECT_EQ(Looks(*revolverButton), "01--01") << "unlocked and equipped";
    EXPECT_TRUE(revolverButton->IsCurrentWeapon());

    rifleButton->Buy();
    EXPECT_FALSE(rifleButton->unlocking) << "a refused purchase can be tried again";
    EXPECT_EQ(Unlocked().back(), "default_revolver");

    money.SetMoney(1000, {}, {});
    Frames(2);
    EXPECT_EQ(Looks(*rifleButton), "--1010") << "locked, affordable";
    // The test attaches no handler of its own, so this click also shows that the button was wired
    // to the purchase.
    rifleButton->buyButton->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(UserInfo::Money(), 100);
    EXPECT_EQ(Selected(), "rifle");
    EXPECT_EQ(Looks(*rifleButton), "01--01");
    // Nothing was done to the revolver's button itself; it lost the equipped look by following the
    // change of weapon.
    EXPECT_EQ(Looks(*revolverButton), "10--01") << "no longer equipped";
    // Zero is below the rifle's price, which would show the cannot-buy look if the weapon were
    // still locked.
    money.SetMoney(0, {}, {});
    Frames(2);
    EXPECT_EQ(Looks(*rifleButton), "01--01") << "an unlocked weapon ignores the money";

    revolverButton->selectButton->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Selected(), "default_revolver");
    EXPECT_EQ(Looks(*revolverButton), "01--01");
    EXPECT_EQ(Looks(*rifleButton), "10--01");

    // Removed buttons no longer listen.
    engine::Engine::Destroy(*root);
    Frames(2);
    // The weapon and the money are both changed after the buttons are gone, so a listener left
    // behind would be called on a destroyed object.
    Older().SetCurrentWeapon(rifle, {}, {});
    money.SetMoney(5, {}, {});
    EXPECT_EQ(Selected(), "rifle");
}

// The least a match needs to run here: the tests end it themselves through Complete, so restarting
// does nothing.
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
    // The level is loaded before a match exists, so the unlocker finds the list of unlockables
    // when the match ends.
    LevelManagerInfo::Require().LoadLevel(level);
    // The loss has to come first: an unlocked weapon stays unlocked, so after a win the pistol
    // would be there whatever the loss did.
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
        // Each round gets a match of its own, so the second result is not reported to a manager
        // that has already finished.
        engine::Engine::Destroy(*match);
        Frames(2);
    }
    // The level manager is shared, so the level is taken out again and does not reach the next
    // test.
    LevelManagerInfo::Require().UnloadLevel();
}

// Every story match carries the unlocker, so a won story level grants what it lists without any set-up.
TEST_F(OlderWeaponsTest, AWonStoryLevelUnlocksItsWeaponsThroughItsMatch) {
    // The content is registered before the match templates are instantiated by name.
    game::RegisterContent();
    GameValues::Initialize();
    for (const char* kind :
         {content::kStoryBossManager, content::kStoryRescueManager, content::kStoryTutorialBossManager,
          content::kStoryMultipleEnemiesManager, content::kStoryMinionsOnTimeManager}) {
        SCOPED_TRACE(kind);
        engine::SceneObject* match = engine::Templates::Instantiate(kind);
        // The five kinds are only checked for carrying the component; of these, the boss match
        // alone is played to a win below.
        EXPECT_NE(match->GetComponent<Unlockables::UnlockerManagerInstance>(), nullptr);
        engine::Engine::Destroy(*match);
    }
    auto level = std::make_shared<LevelInfo>();
    level->unlockables = {"Data/Unlockables/PistolUnlockable"};
    LevelManagerInfo::Require().LoadLevel(level);
    engine::SceneObject* match = engine::Templates::Instantiate(content::kStoryBossManager);
    Frames(2);
    // The lookup uses the base class, so the test needs no knowledge of which manager the template
    // carries.
    match->GetComponent<GameManagerBase>()->Complete(true);
    Frames(2);
    EXPECT_EQ(Unlocked().back(), "pistol");
    EXPECT_EQ(Selected(), "pistol");
    engine::Engine::Destroy(*match);
    Frames(2);
    LevelManagerInfo::Require().UnloadLevel();
}

}  // namespace
