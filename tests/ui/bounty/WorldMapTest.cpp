/*
 * Checks the parts of the map one at a time, without the menu scene: the art changer with and
 * without a cover, the purchase badge, and cards set up by hand. They run over a small catalogue
 * with low prices. Tests put a component on a bare scene object, change world or balance through
 * the managers, and run frames until the delayed reaction is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/GameValues.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Image.h"
#include "progression/BountyTestSupport.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountyWorldUI.h"
#include "ui/bounty/MapPurchaseNotification.h"
#include "ui/bounty/WorldArtChanger.h"

namespace {

using engine::SceneObject;

// Three bounty worlds priced 0, 100 and 300, each with its menu art "Art i".
class WorldMapTest : public testprogression::BountyTest {
protected:
    void SetUp() override {
        BountyTest::SetUp();
        auto db = testprogression::MakeCatalogue({{1}, {1}, {1}});
        const char* costs[] = {"0", "100", "300"};
        for (int i = 0; i < 3; ++i) {
            const std::string art = "Art " + std::to_string(i);
            // The lambda copies the name because it is called long after this loop step. Naming
            // the object after its art is what lets Art() find it.
            engine::Templates::Register(art, [art](SceneObject& o) { o.SetName(art); });
            db->_list[i].worldInfo->_art = art;
            db->_list[i].worldInfo->costStr = costs[i];
        }
        // Handed over after the art and prices are filled in, so nothing reads a half-made world.
        SetUpCatalogue(db);
    }
    // Gives the first of the three arts among the holder's children, or null when none has been
    // made.
    static SceneObject* Art(SceneObject& holder) {
        for (const char* name : {"Art 0", "Art 1", "Art 2"}) {
            if (SceneObject* art = holder.FindChild(name)) return art;
        }
        return nullptr;
    }
    void SetWorld(int32_t world) {
        manager->SetCurrentWorld(world, {}, {});
        // Long enough for the art change and for the badge's quarter of a second, so callers can
        // check at once.
        Frames(45);
    }
    // Runs no frames, unlike SetWorld, so a test can look before the badge's delay is over.
    static void SetMoney(long amount) { UserInfo::MoneyManagement()->SetMoney(amount, {}, {}); }
};

TEST_F(WorldMapTest, TheArtFollowsTheBountyWorldAndIsPublished) {
    SceneObject& holder = *SceneObject::Create("Backdrop");
    auto* changer = holder.AddComponent<WorldArtChanger>();
    EXPECT_EQ(WorldArtChanger::Instance(), changer);
    SceneObject::Create("Second")->AddComponent<WorldArtChanger>();
    Frames(45);
    EXPECT_EQ(WorldArtChanger::Instance(), changer) << "a later one removes itself";
    ASSERT_TRUE(Art(holder));
    EXPECT_EQ(Art(holder)->Name(), "Art 0");
    ASSERT_TRUE(WorldArtChanger::CurrentWorld());
    EXPECT_EQ(WorldArtChanger::CurrentWorld()->Index(), 0);

    SetWorld(2);
    ASSERT_TRUE(Art(holder));
    EXPECT_EQ(Art(holder)->Name(), "Art 2");
    // There is no cover in this test, so the holder's one child must be the new art.
    EXPECT_EQ(holder.ChildCount(), 1u) << "the old art is released";
    EXPECT_EQ(WorldArtChanger::CurrentWorld()->Index(), 2);

    SceneObject* shown = Art(holder);
    SetWorld(2);
    // Compares the object itself, since a rebuilt art would carry the same name.
    EXPECT_EQ(Art(holder), shown) << "the same world set again changes nothing";
}

// An inactive cover jumps up at once; the art is made under it and the cover is lifted after.
TEST_F(WorldMapTest, TheArtIsMadeUnderTheCover) {
    SceneObject& holder = *SceneObject::Create("Backdrop");
    SceneObject& cover = *SceneObject::Create("Cover", &holder);
    auto* anim = cover.AddComponent<UIAnimator>();
    cover.SetActive(false);
    std::vector<bool> states;
    anim->OnStartAnimation.Subscribe([&](bool shown) { states.push_back(shown); });
    auto* changer = holder.AddComponent<WorldArtChanger>();
    // Set before the first frame runs, so the first art already goes under the cover.
    changer->anim = anim;
    Frames(45);
    ASSERT_TRUE(Art(holder));
    EXPECT_FALSE(anim->Showing()) << "the cover is lifted once the art is made";
    SetWorld(1);
    EXPECT_EQ(Art(holder)->Name(), "Art 1");
    EXPECT_FALSE(anim->Showing());
    // Two arts were made, the first one and that of world 1, and each raised the cover and lowered
    // it again.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
}

// The badge shows exactly when a next world exists and the balance covers its price, a quarter of a
// second after the last change.
TEST_F(WorldMapTest, TheMapBadgeShowsWhileTheNextWorldIsAffordable) {
    SceneObject& badge = *SceneObject::Create("Badge");
    auto* anim = badge.AddComponent<UIAnimator>();
    badge.AddComponent<MapPurchaseNotification>()->anim = anim;
    // One below the price of world 1.
    SetMoney(99);
    Frames(30);
    EXPECT_FALSE(anim->Showing());
    SetMoney(100);
    Frames(5);
    EXPECT_FALSE(anim->Showing()) << "not before a quarter of a second";
    // Together with the 5 frames above this makes 30, which is past the delay.
    Frames(25);
    EXPECT_TRUE(anim->Showing());
    // The balance is still 100, so the badge goes out because of the world change alone.
    SetWorld(1);
    EXPECT_FALSE(anim->Showing()) << "the world after it costs 300";
    SetMoney(300);
    Frames(30);
    EXPECT_TRUE(anim->Showing());
    SetWorld(2);
    EXPECT_FALSE(anim->Showing()) << "no world follows the last";
}

// An enemy without enemy values is rated extreme: the warning takes the extreme colour and all three
// marks, on the card of the next world only.
TEST_F(WorldMapTest, TheExtremeWarningTakesItsColourAndEveryMark) {
    GameValues::Initialize();
    // All three worlds get such an enemy. The missing warning on cards 0 and 2 therefore comes
    // from their place, not from a milder rating.
    for (const auto& world : BountyManager::DB()->Worlds()) {
        auto creator = std::make_shared<CharacterCreatorInfo>();
        creator->info.asset = std::make_shared<PlayerInfo>();
        world.bounties[0]->character.asset = creator;
    }
    // Exactly the price of world 1, as the warning needs a next world that can be paid for.
    SetMoney(100);
    std::vector<BountyWorldUI*> cards;
    for (const auto& world : BountyManager::DB()->Worlds()) {
        auto* card = engine::Templates::Instantiate<BountyWorldUI>("Bounty World Card");
        card->Setup(world.worldInfo.asset, {});
        cards.push_back(card);
    }
    Frames(20);
    BountyWorldUI& next = *cards[1];
    EXPECT_TRUE(next.dangerOverlayAnim->Showing());
    EXPECT_EQ(next.dangerOverlayImage->color, next.extremeDangerColor);
    // Checked before the loop, which would pass silently over an empty list.
    EXPECT_EQ(next.dangerLevels.size(), 3u);
    for (const auto& mark : next.dangerLevels)
        EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_FALSE(cards[0]->dangerOverlayAnim->Showing());
    EXPECT_FALSE(cards[2]->dangerOverlayAnim->Showing());
    // This test loaded the game values itself, so it also clears them for the tests that follow.
    GameValues::Clear();
}

}  // namespace
