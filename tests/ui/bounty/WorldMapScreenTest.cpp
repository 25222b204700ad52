/*
 * Drives the bounty map inside the instantiated menu scene and checks what a player would see
 * there: card looks, scroll position, danger warning, purchases and refused purchases. SetUp
 * builds the scene and keeps its one map manager. Tests then set balance and world through the
 * managers, or press a card's button, and run frames before reading animators, notice, menu and
 * art. Balance, world and the write-fault hook live outside the fixture, so TearDown has to clear
 * them for the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/GameValues.h"
#include "content/ui/MenuTemplates.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollView.h"
#include "progression/BountyTestSupport.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/playerinfo/PlayerInfoSaver.h"
#include "support/MenuTutorials.h"
#include "support/StartupState.h"
#include "support/UiTest.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountyWorldUI.h"
#include "ui/bounty/BountyWorldsUIManager.h"
#include "ui/bounty/MapPurchaseNotification.h"
#include "ui/bounty/WorldArtChanger.h"
#include "ui/shops/ShopNotice.h"
#include "ui/widgets/SyncedText.h"

using engine::SceneObject;

namespace {

// The menu scene over the shipped catalogue (worlds priced 0, 15k and 120k), the signed-out player's
// balances, on a screen of 1920 x 1080.
class WorldMapScreenTest : public testsupport::UiTest {
protected:
    // The base fixture's root goes first because the menu scene brings its own canvas. Game
    // values, user data and passed tutorials are in place before the scene is instantiated, so its
    // components start on settled state. A failed ASSERT here keeps the test body from running,
    // which is why tests may use map and Card(0) to Card(2) without checks.
    void SetUp() override {
        UiTest::SetUp();
        engine::Engine::Destroy(*root);
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
        Frames(2);
        testsupport::PassMenuTutorials();
        engine::Templates::Instantiate(content::menus::kMenuSceneTemplate);
        Frames(20);
        auto maps = engine::Engine::FindObjectsOfType<BountyWorldsUIManager>();
        ASSERT_EQ(maps.size(), 1u);
        map = maps.front();
        ASSERT_EQ(map->worldUIs.size(), 3u);
    }
    void TearDown() override {
        // Cleared before the reset: a fault hook holds references to a test's local variables and
        // must not be called once the body has ended.
        engine::Files::SetWriteFaultForTests(nullptr);
        testsupport::ResetStartupState();
        UiTest::TearDown();
    }
    static void SetMoney(long amount) {
        UserInfo::MoneyManagement()->SetMoney(amount, {}, {});
        Frames(20);  // the looks fade to their new state
    }
    // Moves the player straight through the manager, without pressing a card, so tests can reach a
    // world whatever the balance.
    static void SetWorld(int32_t world) {
        BountyManager::Instance().SetCurrentWorld(world, {}, {});
        Frames(20);
    }
    static int32_t World() { return testprogression::CurrentWorldIndex(); }
    static std::string CurrentMenu() {
        MenuBase* menu = MenuNavigation::Instance()->currentMenu.Get();
        // With no current menu the result is an empty id, so a comparison fails with a readable
        // message instead of a null access.
        return menu ? menu->menuId : "";
    }
    void OpenMap() {
        MenuNavigation::Instance()->ShowMenu("map");
        Frames(20);
    }
    // The reference belongs to the scene's map. The index must be 0 to 2, the range SetUp has
    // asserted.
    BountyWorldUI& Card(int i) const { return *map->worldUIs[static_cast<size_t>(i)]; }
    // The one look a card shows.
    static std::string Look(const BountyWorldUI& card) {
        // Names of all showing looks are joined with "+", so a card that wrongly shows two reads
        // "current+buy" and one that shows none reads as empty. Either fails a comparison with a
        // single name.
        std::string shown;
        const std::pair<const char*, const UIAnimator*> looks[] = {{"passed", card.defaultAnim.Get()},
                                                                   {"current", card.selectedAnim.Get()},
                                                                   {"locked", card.lockedAnim.Get()},
                                                                   {"buy", card.canPurchaseAnim.Get()},
                                                                   {"too dear", card.cantPurchaseAnim.Get()}};
        for (const auto& [name, anim] : looks) {
            if (anim && anim->Showing()) shown += shown.empty() ? name : std::string("+") + name;
        }
        return shown;
    }
    void Buy(int i) {
        Click(Card(i).purchaseBtn->Owner());
        // Two frames let the press take effect but are far fewer than the delay before the map
        // closes, so a test can still look at the open map.
        Frames(2);
    }
    static std::string Notice() { return ShopNotice::Instance() ? ShopNotice::Instance()->TextId() : ""; }
    static std::string ArtShown() {
        WorldArtChanger* changer = WorldArtChanger::Instance();
        return changer && changer->currentArt ? changer->currentArt->Name() : "";
    }

    // Borrowed from the scene built in SetUp; valid while that scene lives.
    BountyWorldsUIManager* map = nullptr;
};

TEST_F(WorldMapScreenTest, TheStripHoldsTheWorldsInOrderAsWideAsItsEntries) {
    const SceneObject& strip = map->container->Owner();
    std::vector<std::string> names;
    for (size_t i = 0; i < strip.ChildCount(); ++i)
        names.push_back(strip.Child(i)->Name());
    // A dotted line follows each card, the last one too, where it leads to the "coming soon"
    // entry. Three worlds give 3 cards + 3 lines + 1 coming soon + 2 outer spaces = 9 children.
    EXPECT_EQ(names, (std::vector<std::string>{"empty_space", "Bounty World Card", "dottet_line",
                                               "Bounty World Card", "dottet_line", "Bounty World Card",
                                               "dottet_line", "coming_soon", "empty_space"}));
    EXPECT_EQ(Card(1).CurrentWorld()->Index(), 1);
    EXPECT_EQ(Card(1).costText->Text(), "$15k");
    // The layout puts the last entry's right edge exactly at the strip's width.
    Frames(2);
    const SceneObject* last = strip.Child(strip.ChildCount() - 1);
    const auto* lastRect = last->GetComponent<engine::RectTransform>();
    // Position plus half the width is the right edge, taking the anchored position as the entry's
    // centre.
    EXPECT_NEAR(lastRect->AnchoredPosition().x + lastRect->SizeDelta().x / 2, map->container->SizeDelta().x,
                1.0f);
}

// E 40, W 420, D 150, C 300, S 50 over a viewport of 1000: the strip of 3 worlds is 2490 wide, the
// centre of card i lies at 300 + 670 i.
TEST_F(WorldMapScreenTest, ScrollingCentresTheCardAsFarAsTheEndsAllow) {
    const BountyWorldsUIManager::Widths widths{40, 420, 150, 300, 50, 1000};
    // The nine entries have eight gaps: 2 x 40 + 3 x 420 + 3 x 150 + 300 + 8 x 50 = 2490.
    EXPECT_FLOAT_EQ(BountyWorldsUIManager::ContentWidth(3, widths), 2490);
    struct Case {
        int32_t card;
        float viewport;
        float position;
    };
    // The position is (card centre - half the viewport) / (strip - viewport), held within 0 to 1.
    // Card 1 gives (970 - 500) / 1490. Card 0 would need -200 and stays at 0; card 2 in a viewport
    // of 2000 gives 640 / 490 and stays at 1. A viewport of 3000 is wider than the strip, so there
    // is nothing to scroll and the result is 0.
    for (Case c : {Case{0, 1000, 0.0f}, Case{1, 1000, 470 / 1490.0f}, Case{2, 1000, 1140 / 1490.0f},
                   Case{2, 2000, 1.0f}, Case{0, 3000, 0.0f}}) {
        BountyWorldsUIManager::Widths w = widths;
        w.viewport = c.viewport;
        EXPECT_FLOAT_EQ(BountyWorldsUIManager::ScrollPositionOf(c.card, 3, w), c.position)
            << c.card << " in " << c.viewport;
    }

    SetWorld(2);
    map->UpdateScroll();
    Frames(1);
    // The expected value uses the scene's real viewport width, while the other widths are those of
    // the shipped strip. Changing the template's sizes means changing these numbers too.
    EXPECT_FLOAT_EQ(map->m_scroll->HorizontalNormalizedPosition(),
                    BountyWorldsUIManager::ScrollPositionOf(
                        2, 3, {40, 420, 150, 300, 50, map->m_scroll->ViewportSize().x}));
}

TEST_F(WorldMapScreenTest, EachCardLooksByItsPlaceAndTheBalance) {
    struct Case {
        int32_t world;
        long money;
        std::vector<std::string> looks;
    };
    // Balances sit on the price or one below it: 15000 buys world 1, 14999 does not, and 119999 is
    // one short of world 2. Worlds behind the player are passed and those beyond the next are
    // locked whatever the balance, as the last row with no money shows.
    const Case cases[] = {
        {0, 14999, {"current", "too dear", "locked"}},
        {0, 15000, {"current", "buy", "locked"}},
        {1, 119999, {"passed", "current", "too dear"}},
        {2, 0, {"passed", "passed", "current"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        SetWorld(c.world);
        SetMoney(c.money);
        EXPECT_EQ((std::vector<std::string>{Look(Card(0)), Look(Card(1)), Look(Card(2))}), c.looks)
            << c.money;
    }
}

// The warning is on the next world's card only while the player can afford it; its colour and marks
// follow the world's rating against the player, and a rating of 1 shows none.
TEST_F(WorldMapScreenTest, TheDangerWarningFollowsTheRatingOfTheAffordableNextWorld) {
    OpenMap();
    SetMoney(14999);
    EXPECT_FALSE(Card(1).dangerOverlayAnim->Showing()) << "not while too dear";
    std::vector<int32_t> ratings;
    for (int32_t world : {1, 2}) {
        SCOPED_TRACE(world);
        // The player stands one world before the rated one, which makes that world the next, and
        // the balance is exactly its price.
        SetWorld(world - 1);
        SetMoney(world == 1 ? 15000 : 120000);
        int32_t rating = 0;
        // The rating is read right after the call, with no frame between, so the callback has to
        // run within it. If it did not, the 0 would show up in the final comparison.
        PlayerInfoSaver::CalculateWorldDifficulty(world, [&](int32_t r) { rating = r; }, {});
        ratings.push_back(rating);
        BountyWorldUI& card = Card(world);
        EXPECT_EQ(card.dangerOverlayAnim->Showing(), rating >= 2);
        if (rating >= 2) {
            EXPECT_EQ(card.dangerOverlayImage->color,
                      rating == 2 ? card.dangerColor : card.extremeDangerColor);
            // The first marks light up to the rating: with 2, marks 0 and 1 are active and mark 2
            // is not.
            for (size_t k = 0; k < card.dangerLevels.size(); ++k)
                EXPECT_EQ(card.dangerLevels[k]->ActiveSelf(), static_cast<int32_t>(k) < rating) << k;
        }
        for (int32_t other = 0; other < 3; ++other) {
            if (other == world) continue;
            EXPECT_FALSE(Card(other).dangerOverlayAnim->Showing()) << other;
        }
    }
    // Fixed numbers are needed here because the loop takes its expectation from the same
    // calculation. Were both ratings 1, the colour and mark checks would be skipped unnoticed.
    EXPECT_EQ(ratings, (std::vector<int32_t>{1, 2})) << "for a new player: no warning, then danger";
}

// Two quick presses buy once; the menu art and the published world follow; with the following world
// out of reach the map closes half a second later.
TEST_F(WorldMapScreenTest, BuyingTheNextWorldChargesItOnceAndChangesTheMenuArt) {
    SetMoney(20000);
    OpenMap();
    EXPECT_EQ(ArtShown(), "World Art Frontier");
    Buy(1);
    Buy(1);
    EXPECT_EQ(World(), 1);
    // 20000 - 15000, so the second press took nothing more.
    EXPECT_EQ(UserInfo::Money(), 5000);
    EXPECT_EQ(Look(Card(1)), "current");
    EXPECT_EQ(CurrentMenu(), "map");
    Frames(40);
    EXPECT_EQ(CurrentMenu(), "main") << "the world after it costs 120k";
    Frames(60);
    EXPECT_EQ(ArtShown(), "World Art Canyon");
    ASSERT_TRUE(WorldArtChanger::CurrentWorld());
    EXPECT_EQ(WorldArtChanger::CurrentWorld()->_environmentOverride.Name(), "Canyon World Arena");
    // The published world names its arena by template, so the name must be a registered one.
    EXPECT_TRUE(engine::Templates::Exists("Canyon World Arena"));
}

TEST_F(WorldMapScreenTest, TheMapStaysOpenWhileTheFollowingWorldIsAffordableToo) {
    SetMoney(200000);
    OpenMap();
    Buy(1);
    // Longer than the half second after which the map would have closed.
    Frames(60);
    EXPECT_EQ(CurrentMenu(), "map") << "before the charge the balance covers the world after";
    EXPECT_EQ(UserInfo::Money(), 185000);
    Buy(2);
    Frames(60);
    EXPECT_EQ(World(), 2);
    EXPECT_EQ(UserInfo::Money(), 65000);
    EXPECT_EQ(CurrentMenu(), "main") << "no world follows the last";
}

// A press the balance does not cover, a world change that cannot be saved and a charge that cannot be
// saved each tell the player and leave world, bounty and money as they were.
TEST_F(WorldMapScreenTest, AFailedPurchaseSaysWhyAndLosesNothing) {
    SetMoney(14000);
    OpenMap();
    Buy(1);
    EXPECT_EQ(Notice(), "map.error.money");
    EXPECT_EQ(World(), 0);
    // The flag must be released on a refusal too, or the card would ignore later presses.
    EXPECT_FALSE(Card(1).purchasing);

    SetMoney(16000);
    // Gives the player a chosen bounty, so the record checks below can tell whether a failed
    // purchase threw progress away.
    BountyManager::Instance().SelectBounty(3, {});
    struct Case {
        int failedWrite;  // 1: the world change, 2: the charge
    };
    for (Case c : {Case{1}, Case{2}}) {
        SCOPED_TRACE(c.failedWrite);
        // The charge is the first write after the purchase event.
        bool armed = c.failedWrite == 1;
        const engine::Subscription purchased = Card(1).OnPurchase.Subscribe([&] { armed = true; });
        engine::Files::SetWriteFaultForTests([&](const std::string& path) {
            if (!armed || path.find("saves") == std::string::npos) return false;
            // Disarmed after one failure, so the save that puts the world back can succeed.
            armed = false;
            return true;
        });
        // Replaces the id left by the previous press; otherwise the second case could pass on the
        // first one's notice.
        ShopNotice::Instance()->Show("");
        Buy(1);
        engine::Files::SetWriteFaultForTests(nullptr);
        // The handler refers to this iteration's armed flag and must go before the flag does.
        Card(1).OnPurchase.Unsubscribe(purchased);
        EXPECT_EQ(Notice(), "map.error.purchase");
        EXPECT_EQ(World(), 0);
        EXPECT_EQ(UserInfo::Money(), 16000);
        EXPECT_FALSE(Card(1).purchasing) << "the card can be pressed again";
        BountyManager::Instance()._saver.Load(
            [](BountySaver::Record record) {
                EXPECT_EQ(record->currentBountyIndex, 3);
                EXPECT_EQ(record->remainingBountyTries, BountyManager::MaxTries);
                EXPECT_EQ(record->unlockedWorldIndex, 0);
            },
            [] { FAIL(); });
    }
    // 16000 - 15000 leaves 1000, which also shows that neither failed attempt kept a charge.
    Buy(1);
    EXPECT_EQ(World(), 1) << "a later press buys it";
    EXPECT_EQ(UserInfo::Money(), 1000);
}

TEST_F(WorldMapScreenTest, TheMapButtonsBadgeLightsWhileTheNextWorldIsAffordable) {
    auto badges = engine::Engine::FindObjectsOfType<MapPurchaseNotification>();
    ASSERT_EQ(badges.size(), 2u) << "on the map tile and the map tab";
    SetMoney(15000);
    for (auto* badge : badges)
        EXPECT_TRUE(badge->anim->Showing());
    SetMoney(14999);
    for (auto* badge : badges)
        EXPECT_FALSE(badge->anim->Showing());
}

}  // namespace
