/*
 * Plays the shop screens of the menu scene as a player would, with clicks and frames, and checks
 * the results in balances, owned items, looks, notices and analytics lines. The fixture builds the
 * scene on freshly reset state; a test then typically sets balances, opens a section, acts on its
 * widgets and runs frames before checking, because looks fade and purchases may need several
 * frames to finish. User data, the current login, the store instance and the file fault are shared
 * outside the fixture, so the order of setting and clearing them matters. Failed saves are
 * imitated by a write fault that is switched on just around the purchase under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/login/LoginManager.h"
#include "app/login/UserData.h"
#include "app/scenes/GameValues.h"
#include "app/services/RemoteConfigManager.h"
#include "combat/weapons/WeaponInfoBase.h"
#include "content/ui/MenuTemplates.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalStore.h"
#include "platform/services/Store.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillsManager.h"
#include "progression/skins/DailySkinsManager.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinsUserManager.h"
#include "progression/weapons/WeaponsManager.h"
#include "support/AnalyticsEvents.h"
#include "support/MenuTutorials.h"
#include "support/StartupState.h"
#include "support/UiTest.h"
#include "ui/MenuNavigation.h"
#include "ui/shops/ShopNotice.h"
#include "ui/shops/skills/SkillsUI.h"
#include "ui/shops/skins/BuySkinUI.h"
#include "ui/shops/skins/CurrentSkinSelectorUI.h"
#include "ui/shops/skins/DailySkinsUIManager.h"
#include "ui/shops/store/GemsButtonIAP.h"
#include "ui/shops/store/PurchaseConfirmationWindow.h"
#include "ui/shops/store/ShoppingSignInConfirmation.h"
#include "ui/shops/weapons/CurrentWeaponUI.h"
#include "ui/shops/weapons/WeaponContainerSelectorUI.h"
#include "ui/shops/weapons/WeaponPurchaserUI.h"

using engine::SceneObject;

namespace {

// The menu scene with its shops, the signed-out player's balances and a local store, on a screen of
// 1920 x 1080.
class ShopScreensTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::Destroy(*root);
        // Old state is cleared before user data is loaded, and the store, the remote configuration
        // and the passed tutorials are in place before the scene is built, so its screens start
        // with all of them ready.
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
        store =
            std::make_shared<engine::services::LocalStore>(engine::services::LocalStore::ShippedProducts());
        engine::services::Store::SetInstance(store);
        RemoteConfigManager::Initialize();  // the daily skins wait for its answer
        Frames(2);
        testsupport::PassMenuTutorials();
        scene = engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
    }
    void TearDown() override {
        // The write fault and the signed-in user outlive the fixture. They are cleared here so
        // that they cannot reach the next test, even when this one ended early; the gems store
        // test leaves its sign-out to this method.
        engine::Files::SetWriteFaultForTests(nullptr);
        Quillmoss::Backend::Login::LoginManager::Current().CurrentUser = nullptr;
        testsupport::ResetStartupState();
        SkillsManager::Reset();
        UiTest::TearDown();
    }
    void Open(const std::string& section) {
        MenuNavigation::Instance()->ShowMenu(section);
        Frames(20);
    }
    // Sets both balances outright, whatever they were before. The amounts replace the old ones, so
    // tests can go from 1499 to 1500 without counting what was spent.
    static void SetBalances(int money, int gems) {
        UserInfo::MoneyManagement()->SetMoney(money, {}, {});
        UserInfo::GemsManagement()->SetMoney(gems, {}, {});
        Frames(20);  // the looks fade to their new state
    }
    // A missing look counts as not shown, so an EXPECT_FALSE around this also holds for a null
    // pointer.
    static bool Shown(const UIAnimator* look) { return look && look->Showing(); }
    static std::vector<std::string> Resources() { return testsupport::ResourceEvents(); }
    template <class T>
    static std::vector<T*> All() {
        return engine::Engine::FindObjectsOfType<T>();
    }
    // A null button fails the test but returns only from this helper; the calling test runs on
    // with its next line.
    static void ClickButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        Click(button->Owner());
        Frames(2);
    }
    SceneObject* scene = nullptr;
    std::shared_ptr<engine::services::LocalStore> store;
};

TEST_F(ShopScreensTest, TheSkillsTierListCentresThePanelAsked) {
    struct Case {
        int tier;
        float position;
    };
    // Of five tiers the middle one lands at 0.5, while the first and the last give exactly the two
    // ends, 0 and 1.
    for (Case c : {Case{2, 0.5f}, Case{0, 0.0f}, Case{4, 1.0f}})
        EXPECT_FLOAT_EQ(SkillsUI::CentredPosition(c.tier, 5, 400, 1000, 150, 60), c.position) << c.tier;
}

// A skill level is bought from its card and a tier from its button: balance, record and the tier's
// analytics line; a card that the balance does not cover offers no button.
TEST_F(ShopScreensTest, SkillsAreBoughtFromTheirCardsAndTiersFromTheirButtons) {
    // 300 is exactly the price of the first damage level, which leaves 0 after the purchase.
    SetBalances(300, 0);
    Open("character");
    auto* screen = All<SkillsUI>().front();
    ASSERT_EQ(screen->tiersUI.size(), 3u);
    SkillTierUI* tier0 = screen->tiersUI[0].Get();
    SkillContainerUI* damage = tier0->containersUI[0].Get();
    ASSERT_TRUE(damage->purchaseBtn->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Shown(damage->canPurchaseAnim.Get())) << "a balance exactly at the price can buy";
    ClickButton(damage->purchaseBtn.Get());
    Frames(20);
    EXPECT_EQ(UserInfo::Money(), 0);
    // Levels count from 0, so index 0 means the first level is owned; a card with nothing owned
    // has a null current level. The price shown is already that of the next level.
    EXPECT_EQ(damage->CurrentLevel()->Index, 0);
    EXPECT_EQ(damage->pricesTxt->Text(), "$480");
    EXPECT_TRUE(Shown(damage->cantPurchaseAnim.Get()));
    EXPECT_FALSE(damage->purchaseBtn->Owner().ActiveSelf()) << "not enough: no button";
    // This card was not touched. It loses its can-buy look only because the purchase next to it
    // emptied the shared balance.
    EXPECT_FALSE(Shown(tier0->containersUI[1]->canPurchaseAnim.Get())) << "every card follows the balance";

    // Tier 1 with enough money: owned, charged, reported; tier 2 becomes the next.
    SetBalances(5000, 0);
    SkillTierPurchaseButtonUI* button1 = screen->tiersUI[1]->purchaseBtn.Get();
    EXPECT_TRUE(Shown(button1->canPurchaseAnim.Get()));
    ClickButton(button1->purchaseBtn.Get());
    Frames(20);
    EXPECT_EQ(UserInfo::Money(), 0);
    EXPECT_TRUE(screen->tiersUI[1]->Purchased());
    EXPECT_TRUE(Shown(button1->purchasedAnim.Get()));
    // Tier 2 itself is still locked because it is not owned, but its button has become the next
    // one for sale and now shows the cannot-buy look for the balance of 0.
    EXPECT_TRUE(Shown(screen->tiersUI[2]->lockedAnim.Get()));
    EXPECT_TRUE(Shown(screen->tiersUI[2]->purchaseBtn->cantPurchaseAnim.Get()));
    // The list has the tier's line alone: the damage level bought earlier for 300 and the balances
    // set by the test add none.
    EXPECT_EQ(Resources(), std::vector<std::string>{"money tier tier.1 5000"});
    // No frame runs between the call and the check, so the answer has to arrive within the call;
    // without it the -1 would remain and fail the check.
    int32_t tier = -1;
    SkillsManager::Instance().saver.GetCurrentTier([&](int32_t t) { tier = t; }, {});
    EXPECT_EQ(tier, 1);
}

// Refusals: a later tier's button and a card at its last level do nothing; a charge that fails takes
// the level back and tells the player.
TEST_F(ShopScreensTest, SkillPurchasesThatCannotGoThroughChangeNothing) {
    SetBalances(100000, 0);
    Open("character");
    auto* screen = All<SkillsUI>().front();
    SkillTierPurchaseButtonUI* later = screen->tiersUI[2]->purchaseBtn.Get();
    EXPECT_TRUE(Shown(later->lockedAnim.Get()));
    // Called directly, past the button and its look, so the refusal has to come from Purchase
    // itself.
    later->Purchase();
    Frames(5);
    EXPECT_EQ(UserInfo::Money(), 100000) << "a tier after the next is not sold";

    SkillContainerUI* bullet = screen->tiersUI[0]->containersUI[2].Get();  // three levels
    // The three levels cost 300, 480 and 770, together 1550, so 98450 remains. The frames between
    // the calls let each purchase end before the next begins.
    for (int i = 0; i < 3; ++i) {
        bullet->Purchase();
        Frames(3);
    }
    EXPECT_EQ(UserInfo::Money(), 100000 - 300 - 480 - 770);
    EXPECT_TRUE(Shown(bullet->maxLevelAnim.Get()));
    EXPECT_FALSE(bullet->purchaseBtn->Owner().ActiveSelf());
    EXPECT_EQ(bullet->pricesTxt->Text(), "$770") << "the last level's price and effect stay shown";
    // A fourth purchase has no level left to sell, so the balance stays at 98450.
    bullet->Purchase();
    Frames(3);
    EXPECT_EQ(UserInfo::Money(), 100000 - 1550);

    SkillContainerUI* health = screen->tiersUI[0]->containersUI[1].Get();
    int writes = 0;
    // Only paths containing "saves" are counted, since && stops before ++writes for others. The
    // first such write, the level, succeeds and the second, the charge, fails; later ones succeed
    // again, so taking the level back can be saved.
    engine::Files::SetWriteFaultForTests([&](const std::string& path) {
        return path.find("saves") != std::string::npos && ++writes == 2;  // the charge
    });
    health->Purchase();
    Frames(5);
    engine::Files::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(UserInfo::Money(), 100000 - 1550);
    EXPECT_EQ(health->CurrentLevel(), nullptr) << "the level that could not be charged is taken back";
    // The failed purchase must also release the card, or it would stay busy and could not be tried
    // again.
    EXPECT_FALSE(health->Purchasing());
    ASSERT_NE(ShopNotice::Instance(), nullptr);
    EXPECT_EQ(ShopNotice::Instance()->TextId(), "shop.error.save");
}

// The guest is asked to sign in when the store opens; a signed-in player buys through the payment
// sheet, and the gems reach the balance.
TEST_F(ShopScreensTest, TheGemsStoreAsksTheGuestToSignInAndSellsToThePlayer) {
    Open("shop");
    auto* gate = All<ShoppingSignInConfirmation>().front();
    EXPECT_TRUE(gate->confirmationDialog->IsShowing());
    ClickButton(gate->confirmationDialog->m_cancelButton.Get());
    Frames(20);
    EXPECT_FALSE(gate->confirmationDialog->IsShowing());
    // Cancelling the sign-in does not leave the guest in the store but leads back to the main
    // menu.
    EXPECT_EQ(MenuNavigation::Instance()->currentMenu->menuId, "main");

    auto user = std::make_shared<Quillmoss::Backend::Login::UserData>();
    user->id = "ada";
    // The user is set before the store opens for the second time; that opening then shows no
    // sign-in dialog.
    Quillmoss::Backend::Login::LoginManager::Current().CurrentUser = user;
    Open("shop");
    EXPECT_FALSE(gate->confirmationDialog->IsShowing());
    auto buttons = All<GemsButtonIAP>();
    ASSERT_EQ(buttons.size(), 4u);
    GemsButtonIAP* first = nullptr;
    // The button is picked by its product id, so the test does not depend on the order in which
    // the objects are found.
    for (auto* b : buttons)
        if (b->info.id == "com.quillmoss.tuskvale.gems_1") first = b;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->priceTxt->text, "0,99 €");
    // Buying takes two clicks: this one brings up the store's payment sheet, and the pay button on
    // that sheet completes the purchase.
    ClickButton(first->purchaseBtn->button.Get());
    ASSERT_NE(store->Overlay(), nullptr);
    Click(store->Overlay()->PayButton()->Owner());
    Frames(5);
    // No balance was set in this test, so the check counts on the player starting with 0 gems.
    EXPECT_EQ(UserInfo::Gems(), first->info.amount);
    EXPECT_TRUE(Logged("Compa exitos de com.quillmoss.tuskvale.gems_1"));
    EXPECT_EQ(Resources().size(), 1u);
    // The thanks wear the good-news look, not the red of a failed purchase.
    ShopNotice* notice = ShopNotice::Instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->TextId(), "store.thanks");
    EXPECT_EQ(notice->CurrentKind(), ShopNotice::Kind::Success);
    EXPECT_EQ(notice->panel->color, notice->successLook.panel);
    // Keeps the colour check above meaningful: if both looks had the same panel colour, it would
    // pass for a failed purchase too.
    EXPECT_NE(notice->successLook.panel, notice->problemLook.panel);
}

// Returns the first card bound to the given skin line, or null when there is none. Cards with no
// line bound yet are skipped before their id is read.
BuySkinUI* Card(const std::string& line) {
    for (auto* card : engine::Engine::FindObjectsOfType<BuySkinUI>())
        if (card->PurchaseContainer() && card->PurchaseContainer()->ContainerId == line) return card;
    return nullptr;
}

// A skin line's card: not enough gems offers nothing; enough opens the dialog, and confirming buys the
// level, makes it current and reports it.
TEST_F(ShopScreensTest, ASkinIsBoughtWithGemsThroughTheDialog) {
    // The first pirate level costs 30 gems, so 29 is one too few and the 30 set further down is
    // just enough.
    SetBalances(0, 29);
    Open("skins");
    BuySkinUI* pirate = Card("skin.pirate");
    ASSERT_NE(pirate, nullptr);
    EXPECT_TRUE(Shown(pirate->purchaseLockedAnim.Get()));
    EXPECT_EQ(pirate->price->Text(), "30");
    PurchaseConfirmationWindow* window = PurchaseConfirmationWindow::Instance();
    ClickButton(pirate->purchaseBtn.Get());
    Frames(20);
    EXPECT_FALSE(window->menu->IsShowing()) << "not enough gems: no dialog";

    SetBalances(0, 30);
    EXPECT_TRUE(Shown(pirate->purchaseAnim.Get()));
    ClickButton(pirate->purchaseBtn.Get());
    Frames(20);
    ASSERT_TRUE(window->menu->IsShowing());
    // Menu navigation stays paused for as long as the dialog is open, and closing it must lift the
    // pause again.
    EXPECT_TRUE(MenuNavigation::Instance()->PauseNavigation);
    ClickButton(window->menu->m_acceptButton.Get());
    Frames(20);
    EXPECT_FALSE(window->menu->IsShowing());
    EXPECT_FALSE(MenuNavigation::Instance()->PauseNavigation);
    EXPECT_EQ(UserInfo::Gems(), 0);
    EXPECT_EQ(SkinsUserManager::Instance().CurrentSkinId, "pirate_skin");
    // The card moves on to the next level of the same line, so it now sells captain_skin while
    // pirate_skin is the one being worn.
    EXPECT_EQ(pirate->SkinToPurchase()->Id(), "captain_skin");
    EXPECT_EQ(Resources(), std::vector<std::string>{"gems skin pirate_skin 30"});
    auto* selector = All<CurrentSkinSelectorUI>().front();
    EXPECT_EQ(selector->Container()->ContainerId, "skin.pirate") << "the current line follows the new skin";
}

// The dialog waits for the purchase (cancel ignored) and closes when it ends; a failed purchase closes
// it too, changes nothing and tells the player.
TEST_F(ShopScreensTest, TheDialogWaitsForThePurchaseAndAFailureChangesNothing) {
    Open("skins");
    PurchaseConfirmationWindow* window = PurchaseConfirmationWindow::Instance();
    // Holds the purchase's done callback. The purchase counts as running until the test calls it,
    // which gives time to try cancel and a second accept in between.
    std::function<void()> finish;
    int runs = 0;
    window->Show(50, [&](std::function<void()> done, std::function<void()>) {
        ++runs;
        finish = done;
    });
    Frames(20);
    ClickButton(window->menu->m_acceptButton.Get());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(window->purchaseLoader->IsLoading());
    ClickButton(window->menu->m_cancelButton.Get());
    Frames(20);
    EXPECT_TRUE(window->menu->IsShowing()) << "no cancelling while the purchase runs";
    EXPECT_TRUE(MenuNavigation::Instance()->PauseNavigation);
    // Accepting again while the first purchase runs must not start another, so runs stays at 1.
    ClickButton(window->menu->m_acceptButton.Get());
    EXPECT_EQ(runs, 1) << "one submission per opening";
    finish();
    Frames(20);
    EXPECT_FALSE(window->menu->IsShowing());
    EXPECT_FALSE(window->purchaseLoader->IsLoading());
    EXPECT_FALSE(MenuNavigation::Instance()->PauseNavigation);

    // Opened twice: only the latest purchase runs.
    std::vector<std::string> ran;
    window->Show(10, [&](std::function<void()> done, std::function<void()>) {
        ran.push_back("first");
        done();
    });
    // Showing the dialog again replaces the purchase waiting in it. Had both been kept, one accept
    // would have put two entries into ran.
    window->Show(20, [&](std::function<void()> done, std::function<void()>) {
        ran.push_back("second");
        done();
    });
    Frames(20);
    ClickButton(window->menu->m_acceptButton.Get());
    Frames(20);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(window->menu->IsShowing());

    // The purchase of a skin whose save fails.
    SetBalances(0, 100);
    const std::string before = SkinsUserManager::Instance().CurrentSkinId;
    BuySkinUI* ninja = Card("skin.ninja");
    ClickButton(ninja->purchaseBtn.Get());
    Frames(20);
    // The fault is set only once the dialog is open and stays on until the purchase has ended, so
    // every write to a save path fails, not just one as in the skills test.
    engine::Files::SetWriteFaultForTests(
        [](const std::string& path) { return path.find("saves") != std::string::npos; });
    ClickButton(window->menu->m_acceptButton.Get());
    Frames(20);
    engine::Files::SetWriteFaultForTests(nullptr);
    EXPECT_FALSE(window->menu->IsShowing());
    EXPECT_FALSE(window->purchaseLoader->IsLoading());
    EXPECT_EQ(UserInfo::Gems(), 100);
    EXPECT_EQ(SkinsUserManager::Instance().CurrentSkinId, before);
    // Level 0 is still the one on sale, which shows that the skin was not kept as owned.
    EXPECT_EQ(ninja->SkinToPurchase()->LevelIndex, 0);
    EXPECT_EQ(ShopNotice::Instance()->TextId(), "shop.error.purchase");
    EXPECT_TRUE(Resources().empty());
}

// A card pricing skins in money, which skin levels have none of (-1): never offered, never charged.
TEST_F(ShopScreensTest, ASkinCardWithoutAPriceInItsCurrencyOffersNothing) {
    // Both balances are far above any price used here, so a refusal cannot come from a lack of
    // money or gems.
    SetBalances(100000, 100000);
    Open("skins");
    BuySkinUI* cowboy = Card("skin.cowboy");
    ASSERT_NE(cowboy, nullptr);
    cowboy->usePremium = false;
    // usePremium is read into the card's state by Setup, so the card is bound again to its own
    // line after the switch.
    cowboy->Setup(cowboy->PurchaseContainer());
    Frames(20);
    EXPECT_FALSE(cowboy->ButtonBound());
    EXPECT_TRUE(Shown(cowboy->purchaseLockedAnim.Get()));
    int errors = 0;
    // Called directly because no button is bound. The refusal must reach the error callback
    // exactly once, so that a caller waiting for an answer is released.
    cowboy->Purchase([] {}, [&] { ++errors; });
    Frames(3);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(UserInfo::Money(), 100000);
    EXPECT_EQ(cowboy->SkinToPurchase()->LevelIndex, 0) << "nothing owned";
}

// The countdown prints hours within a day, minutes and whole seconds of the magnitude.
TEST_F(ShopScreensTest, TheDailyCountdownReadsAsHoursMinutesAndSeconds) {
    // Fractions are cut, not rounded: 9.7 gives 9. 3725.5 is 3600 + 120 + 5, and 90061 is a full
    // day of 86400 plus 3661, of which only 01:01:01 is printed. A negative value prints like its
    // positive one.
    const std::vector<std::pair<float, std::string>> cases = {{9.7f, "00:00:09"},
                                                              {0.0f, "00:00:00"},
                                                              {-3.2f, "00:00:03"},
                                                              {3725.5f, "01:02:05"},
                                                              {90061.0f, "01:01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DailySkinsUIManager::FormatCountdown(seconds), text) << seconds;
}

// Today's skins: the cards sell the draw's lines in slot order under a countdown; the skip shows the
// cannot-buy look while the gems are short, draws again at once for 120 gems when they are not, then
// hides for the cool-down; a skip that cannot be saved tells the player and charges nothing.
TEST_F(ShopScreensTest, TodaysSkinsCountDownAndTheSkipDrawsAgainForGems) {
    // The clock starts at a fixed noon and moves on with engine time, so running frames is what
    // makes the countdown and the cool-down advance.
    engine::DateTime::SetClockForTests([] {
        return engine::DateTime(2026, 12, 27, 12).AddSeconds(engine::Time::RealtimeSinceStartupAsDouble());
    });
    // Has to follow the clock change: a draw stamped by another clock would make the time left
    // meaningless.
    DailySkinsManager::SetNewDailySkins({}, {}, false);  // drawn on the test's clock
    SetBalances(0, 100);
    Open("skins");
    auto managers = All<DailySkinsUIManager>();
    ASSERT_EQ(managers.size(), 1u);
    DailySkinsUIManager* daily = managers.front();
    // Lists the line of each card in slot order. A missing card or one with no line gives
    // "unbound", so it shows up as a mismatch and is not silently left out.
    auto slotIds = [daily] {
        std::vector<std::string> ids;
        for (const auto& card : daily->SkinSlots)
            ids.push_back(card && card->PurchaseContainer() ? card->PurchaseContainer()->ContainerId
                                                            : "unbound");
        return ids;
    };
    EXPECT_EQ(slotIds(), DailySkinsManager::CurrentSkinsId());
    EXPECT_EQ(slotIds().size(), 3u);
    const std::string before = daily->timerLabel->text;
    Frames(120);
    // Comparing the texts as strings works because each part has two digits, so a smaller text
    // means less time left.
    EXPECT_LT(daily->timerLabel->text, before) << before;
    EXPECT_EQ(daily->timerLabel->text.substr(0, 6), "00:00:");
    EXPECT_TRUE(Shown(daily->btnAnimator.Get()));
    EXPECT_TRUE(Shown(daily->cantPurchaseAnimator.Get()));
    EXPECT_FALSE(Shown(daily->purchaseAnimator.Get()));
    EXPECT_EQ(daily->priceLbl->Text(), "120");

    // 170 covers the price of 120 and leaves 50, which is too little for a second skip later on.
    SetBalances(0, 170);
    EXPECT_TRUE(Shown(daily->purchaseAnimator.Get()));
    EXPECT_FALSE(Shown(daily->cantPurchaseAnimator.Get()));
    const auto drawnAt = DailySkinsManager::CurrentData()->lastUtcTime;
    Click(daily->skipBtn->Owner());
    Frames(20);
    EXPECT_EQ(UserInfo::Gems(), 50);
    auto skipped = DailySkinsManager::CurrentData();
    EXPECT_GT(skipped->lastUtcTime, drawnAt);
    // A skip stamps the draw and the skip with the same moment; the draw time moves past the old
    // one, which restarts the countdown.
    EXPECT_EQ(skipped->lastSkipUtcTime, skipped->lastUtcTime);
    EXPECT_EQ(slotIds(), DailySkinsManager::CurrentSkinsId());
    EXPECT_FALSE(Shown(daily->btnAnimator.Get())) << "cooling down";
    EXPECT_FALSE(daily->skipBtn->IsLoading());
    Frames(620);
    EXPECT_TRUE(Shown(daily->btnAnimator.Get())) << "the cool-down is over";
    EXPECT_TRUE(Shown(daily->cantPurchaseAnimator.Get())) << "50 gems are too few";

    // 500 gems are plenty and the cool-down is over, so the saving fault is the only reason for
    // this skip to fail.
    SetBalances(0, 500);
    const auto lastSkip = DailySkinsManager::CurrentData()->lastSkipUtcTime;
    engine::Files::SetWriteFaultForTests(
        [](const std::string& path) { return path.find("saves") != std::string::npos; });
    Click(daily->skipBtn->Owner());
    Frames(20);
    engine::Files::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(UserInfo::Gems(), 500);
    // The failed skip must not stamp its time, or the player would sit through a cool-down for
    // nothing.
    EXPECT_EQ(DailySkinsManager::CurrentData()->lastSkipUtcTime, lastSkip);
    EXPECT_EQ(ShopNotice::Instance()->TextId(), "skins.daily.skip_failed");
    EXPECT_FALSE(daily->skipBtn->IsLoading()) << "it can be tried again";
    engine::DateTime::SetClockForTests(nullptr);
}

// Gives the id of the current weapon level, or "none" when the manager answers with no weapon. An
// empty result means that the callback did not run before the call returned.
std::string CurrentWeaponId() {
    std::string id;
    WeaponsManager::GetCurrentWeapon([&](const WeaponsManager::WeaponPtr& w) { id = w ? w->id : "none"; }, {},
                                     false);
    return id;
}

// The current weapon's upgrade: exactly the price buys the next level, which becomes current; one less
// offers nothing; the last level hides the next-level part.
TEST_F(ShopScreensTest, TheCurrentWeaponIsUpgradedLevelByLevel) {
    SetBalances(1499, 0);
    Open("weapons");
    auto* panel = All<CurrentWeaponUI>().front();
    EXPECT_EQ(panel->levelTxt->text, "Level 1");
    EXPECT_EQ(panel->priceLabel->Text(), "$1500");
    EXPECT_TRUE(Shown(panel->m_cantPurchaseAnim.Get()));
    // Bypasses the button, so Purchase has to compare price and balance on its own: 1499 against
    // 1500.
    panel->Purchase();
    Frames(5);
    EXPECT_EQ(UserInfo::Money(), 1499) << "one less than the price buys nothing";

    SetBalances(1500, 0);
    EXPECT_TRUE(Shown(panel->m_canPurchaseAnim.Get()));
    ClickButton(panel->m_purchaseBtn.Get());
    Frames(20);
    EXPECT_EQ(UserInfo::Money(), 0);
    // Ids count levels from 0 and the label counts from 1, so default_weapon.1 is shown as "Level
    // 2".
    EXPECT_EQ(CurrentWeaponId(), "default_weapon.1");
    EXPECT_EQ(panel->levelTxt->text, "Level 2");
    EXPECT_EQ(panel->priceLabel->Text(), "$4000");
    EXPECT_EQ(Resources(), std::vector<std::string>{"money weapon default_weapon.1 1500"});
    auto* list = panel->improvementsUI->container.Get();
    // Stops the test when the list is empty, before front() is called on its labels.
    ASSERT_GT(list->ChildCount(), 0u);
    EXPECT_EQ(list->GetComponentsInChildren<engine::Label>().front()->text.find(".0000"), std::string::npos)
        << "percentages read as whole numbers";

    // 4000 pays exactly for the third and last level. The list taken before is checked again below
    // and must then be empty, since no next level remains to be described.
    SetBalances(4000, 0);
    ClickButton(panel->m_purchaseBtn.Get());
    Frames(20);
    EXPECT_EQ(CurrentWeaponId(), "default_weapon.2");
    EXPECT_FALSE(Shown(panel->m_hasLevelAnim.Get())) << "the last level: nothing left to buy";
    EXPECT_EQ(list->ChildCount(), 0u);
}

// A line bought in the shop is owned, current, reported and listed among the weapons to carry;
// picking the first line again makes its owned level current.
TEST_F(ShopScreensTest, AWeaponLineIsBoughtInTheShopAndPickedInTheList) {
    SetBalances(2499, 0);
    Open("weapons");
    WeaponPurchaserUI* rifle = nullptr;
    // Entries may have no container, so that is checked before the id is compared.
    for (auto* entry : All<WeaponPurchaserUI>())
        if (entry->container && entry->container->ContainerId == "rifle") rifle = entry;
    ASSERT_NE(rifle, nullptr);
    EXPECT_TRUE(Shown(rifle->m_cantPurchaseAnim.Get()));
    SetBalances(2500, 0);
    EXPECT_TRUE(Shown(rifle->m_canPurchaseAnim.Get()));
    ClickButton(rifle->purchaseBtn.Get());
    Frames(20);
    EXPECT_EQ(UserInfo::Money(), 0);
    EXPECT_TRUE(Shown(rifle->m_purchasedAnim.Get()));
    // Buying a line gives its level 0 and makes it current at once, with no separate selection.
    EXPECT_EQ(CurrentWeaponId(), "rifle.0");
    EXPECT_EQ(Resources(), std::vector<std::string>{"money weapon rifle.0 2500"});

    // Searched for only after the purchase, when the rifle has joined the starting weapon in the
    // list of owned lines.
    std::vector<WeaponContainerSelectorUI*> owned = All<WeaponContainerSelectorUI>();
    ASSERT_EQ(owned.size(), 2u);
    // The search order is not relied on: the starting weapon is found by its id, and the other of
    // the two entries is the one just bought.
    WeaponContainerSelectorUI* first =
        owned[0]->container->ContainerId == "default_weapon" ? owned[0] : owned[1];
    WeaponContainerSelectorUI* bought = first == owned[0] ? owned[1] : owned[0];
    EXPECT_TRUE(bought->IsSelected());
    EXPECT_FALSE(first->IsSelected());
    ClickButton(first->m_selectButton.Get());
    Frames(5);
    EXPECT_EQ(CurrentWeaponId(), "default_weapon.0");
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(bought->IsSelected());
    // With its weapon already current, the entry must return without starting a change, so it is
    // not left in the setting state.
    first->SelectWeapon();  // already selected: nothing
    EXPECT_FALSE(first->SettingWeapon());
}

}  // namespace
