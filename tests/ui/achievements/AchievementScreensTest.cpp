#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/meta/AchievementsContent.h"
#include "content/ui/MenuLook.h"
#include "content/ui/MenuTemplates.h"
#include "meta/AchievementsTestSupport.h"
#include "meta/achievements/kinds/statistics/TAchShootBullets.h"
#include "platform/core/Files.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"
#include "progression/xp/XPManager.h"
#include "ui/MenuBase.h"
#include "ui/UIAnimator.h"
#include "ui/achievements/AchievementComparer.h"
#include "ui/achievements/AchievementManagerUI.h"
#include "ui/achievements/AchievementRecyclingList.h"
#include "ui/achievements/AchievementRewardNotification.h"
#include "ui/achievements/AchievementRowView.h"
#include "ui/achievements/AchievementUI.h"
#include "ui/achievements/AchievementUnlockWeaponUI.h"
#include "ui/achievements/RewardsUIIndicator.h"
#include "ui/buttons/SelectableUILoader.h"

using engine::SceneObject;
using Strings = std::vector<std::string>;
using testachievements::Fame;
using testachievements::Gems;

namespace {

using Key = AchievementComparer::Key;

// The list's order: completed with rewards to claim, in progress (the current world's and those of no
// world by progress, then other worlds, highest first), claimed; ties by index either way round.
TEST(AchievementOrder, GroupsThenWorldsThenProgressThenIndex) {
    struct Case {
        const char* name;
        int32_t world;
        std::vector<Key> keys;
        std::vector<int32_t> order;
    };
    const Case cases[] = {
        {"claimable, in progress, claimed",
         0,
         {{0, true, true, 1, -1}, {1, false, false, 0.5f, -1}, {2, true, false, 1, -1}},
         {2, 1, 0}},
        {"current world by progress", 1, {{0, false, false, 0.3f, 1}, {1, false, false, 0.8f, -1}}, {1, 0}},
        {"other worlds after, highest first",
         1,
         {{0, false, false, 0.8f, 3}, {1, false, false, 0.1f, 5}, {2, false, false, 0.05f, 1}},
         {2, 1, 0}},
        {"one other world by progress, then index",
         0,
         {{0, false, false, 0.2f, 4}, {1, false, false, 0.6f, 4}, {2, false, false, 0.6f, 4}},
         {1, 2, 0}},
        {"ties by index",
         0,
         {{3, false, false, 0.5f, -1},
          {1, false, false, 0.5f, -1},
          {2, true, false, 1, -1},
          {0, true, false, 1, -1},
          {5, true, true, 1, -1},
          {4, true, true, 1, -1}},
         {0, 2, 1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        AchievementComparer comparer;
        comparer.currentWorld = c.world;
        std::vector<Key> keys = c.keys;
        std::sort(keys.begin(), keys.end(), comparer);
        std::vector<int32_t> order;
        for (const Key& k : keys)
            order.push_back(k.Index);
        EXPECT_EQ(order, c.order) << c.name;
        for (const Key& x : c.keys) {
            for (const Key& y : c.keys) {
                if (x.Index == y.Index) continue;
                EXPECT_EQ(comparer.Compare(x, y), -comparer.Compare(y, x)) << c.name;
            }
        }
    }
}

// The achievements section as the menu holds it (a menu with the screen's body) on a 1920 x 1080
// canvas, over a catalogue of the test's own.
class AchievementScreenTest : public testachievements::AchievementsTest {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {1920, 1080};
        canvas->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        engine::Files::SetWriteFaultForTests(nullptr);
        AchievementsTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }

    void Build() {
        Start();
        SceneObject* section = SceneObject::Create("Section", canvas);
        auto* rect = section->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        menu = content::menus::AddMenu<MenuBase>(*section, "achievements",
                                                 content::menus::AddShowHide(*section, false));
        engine::Templates::Instantiate(std::string(content::menus::kSectionBodyPrefix) + "achievements",
                                       section);
        Frames(2);
        screen = section->GetComponentInChildren<AchievementManagerUI>();
        ASSERT_NE(screen, nullptr);
    }
    // Shows the screen and runs its build to the end; the sort's worker is waited for every frame, so
    // the build always sees it ended at its first look.
    void Open() {
        menu->Hide();
        Frames(1);
        menu->Show();
        for (int i = 0; i < 300 && Generator().HasGenerationPending(); ++i) {
            Generator().JoinWorker();
            Frames(1);
        }
        Frames(20);  // the screen's fade-in ends; its buttons take presses from then on
    }
    AchievementManagerUI::Generator& Generator() { return *screen->GetGenerator(); }
    Strings ShownOrder() const {
        Strings ids;
        for (const auto& row : screen->list->Rows())
            ids.push_back(row.achievement->id);
        return ids;
    }
    AchievementUI* Row(const std::string& id) const {
        for (const auto& view : screen->list->Views()) {
            if (view && view->Owner().ActiveSelf() && view->Data().achievement &&
                view->Data().achievement->id == id)
                return view->ui.Get();
        }
        return nullptr;
    }
    // Presses and lets go where the object is on the screen.
    static void Click(const SceneObject& object) {
        const auto c = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
        const glm::vec2 at = glm::vec2(c[0] + c[2]) * 0.5f;
        for (auto type : {engine::InputEvent::Type::FingerDown, engine::InputEvent::Type::FingerUp}) {
            engine::InputEvent move;
            move.type = engine::InputEvent::Type::MouseMove;
            move.position = at;
            engine::Input::Inject(move);
            engine::InputEvent e;
            e.type = type;
            e.position = at;
            engine::Input::Inject(e);
            Frames(1);
        }
    }
    // The floating texts on show, each with where it starts on the screen.
    std::vector<std::pair<std::string, glm::vec2>> FloatingTexts() const {
        std::vector<std::pair<std::string, glm::vec2>> out;
        for (PointsUI* p : engine::Engine::FindObjectsOfType<PointsUI>()) {
            if (!p->cg || p->cg->alpha <= 0.0f || !p->text) continue;
            const auto c = p->rt->GetWorldCorners();
            out.emplace_back(p->text->text, glm::vec2(c[0] + c[2]) * 0.5f);
        }
        return out;
    }
    static bool Shown(const engine::Ref<UIAnimator>& animator) { return animator && animator->Showing(); }

    SceneObject* canvas = nullptr;
    MenuBase* menu = nullptr;
    AchievementManagerUI* screen = nullptr;
};

// The first opening measures every achievement once (completing the one at its goal) and shows them in
// order; a later opening measures nothing again and only sorts the changed states anew.
TEST_F(AchievementScreenTest, OpeningMeasuresOnceAndSortsEveryTime) {
    Shoot("half", 100);
    Shoot("done", 40, {Gems(5)});
    Shoot("far", 1000);
    Build();
    ShootBullets(50);  // "done" completes at once; the others wait for the screen to measure them
    Take();
    Open();
    EXPECT_TRUE(Logged("START GENERATION"));
    EXPECT_TRUE(Logged("APLYING TO DATA PROVIDER"));
    EXPECT_EQ(ShownOrder(), (Strings{"done", "half", "far"}));
    EXPECT_EQ(Take(), (Strings{"progress half 0.5", "progress far 0.05"}));
    EXPECT_FALSE(Shown(screen->loadingAnimator));

    ASSERT_NE(Row("done"), nullptr);
    Click(Row("done")->claimRewardBtn->Owner());
    Frames(3);
    Open();
    EXPECT_EQ(Take(), (Strings{"claimed done"}));
    EXPECT_EQ(ShownOrder(), (Strings{"half", "far", "done"}));
}

// A row shows its progress cut to a whole percentage, and the state that goes with it.
TEST_F(AchievementScreenTest, ARowFollowsItsAchievement) {
    Shoot("a", 100);
    Shoot("b", 100);
    Build();
    Open();
    AchievementUI* row = Row("a");
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* id;
        float progress;
        const char* shown;
    };
    const Case cases[] = {{"a", 0.999f, "99%"}, {"b", 0.5f, "99%"}, {"a", 0.0f, "0%"}, {"a", 1.2f, "100%"}};
    for (const Case& c : cases) {
        TuskvaleAchivementsManager::Instance().OnProgressUpdated(c.id, c.progress);
        EXPECT_EQ(row->progress->text, c.shown) << c.id << " " << c.progress;
    }
    Frames(20);
    EXPECT_TRUE(Shown(row->notCompletedAnim));
    EXPECT_FALSE(Shown(row->claimRewardAnim));
    TuskvaleAchivementsManager::Instance().OnAchievementCompleted("a");
    Frames(20);
    EXPECT_TRUE(Shown(row->claimRewardAnim));
    EXPECT_FALSE(Shown(row->notCompletedAnim));
    EXPECT_FALSE(Shown(row->completedAnim));
}

// Claiming pays once: the texts +10 and +3 float up 0.2 s apart near the button, and the row turns to
// claimed; pressing its claim again grants nothing.
TEST_F(AchievementScreenTest, AClaimFloatsItsRewardsOnceNearTheButton) {
    Shoot("goal", 10, {Gems(10), Fame(3)});
    Build();
    ShootBullets(10);
    Open();
    AchievementUI* row = Row("goal");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->claimRewardAnim));
    const mpz_class gems = GemsBalance();
    const int64_t fame = FamePoints();
    const glm::vec2 button = row->RewardButtonPosition();

    Click(row->claimRewardBtn->Owner());
    auto texts = FloatingTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].first, "+10");
    Frames(12);
    texts = FloatingTexts();
    ASSERT_EQ(texts.size(), 2u);
    for (const auto& [text, at] : texts) {
        EXPECT_NEAR(at.x, button.x, RewardsUIIndicator::kSpread + 0.5f) << text;
        EXPECT_NEAR(at.y, button.y, 0.5f) << text;
    }
    EXPECT_EQ(GemsBalance(), gems + 10);
    EXPECT_EQ(FamePoints(), fame + 3);
    Frames(40);
    EXPECT_TRUE(FloatingTexts().empty());
    EXPECT_TRUE(Shown(row->completedAnim));
    EXPECT_FALSE(Shown(row->claimRewardAnim));

    row->claimRewardBtn->Execute();
    Row("goal")->HandleClaimRewards({}, {});
    Frames(3);
    EXPECT_EQ(GemsBalance(), gems + 10);
    EXPECT_FALSE(row->claimRewardBtn->IsLoading());
}

// A claim whose record cannot be stored leaves the row to claim again, its button free.
TEST_F(AchievementScreenTest, AFailedClaimLeavesTheRowClaimable) {
    Shoot("goal", 10);
    Build();
    ShootBullets(10);
    Open();
    AchievementUI* row = Row("goal");
    ASSERT_NE(row, nullptr);
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    Click(row->claimRewardBtn->Owner());
    Frames(20);
    EXPECT_TRUE(Shown(row->claimRewardAnim));
    EXPECT_FALSE(row->claimRewardBtn->IsLoading());
    EXPECT_FALSE(row->Achievement()->HasRewards);
    engine::Files::SetWriteFaultForTests(nullptr);
    Click(row->claimRewardBtn->Owner());
    Frames(20);
    EXPECT_TRUE(row->Achievement()->HasRewards);
    EXPECT_TRUE(Shown(row->completedAnim));
}

// A reward of weapons opens the popup before the other rewards' texts; its slots are large for one
// weapon and smaller for several, each popping in 0.2 s after the one before once the popup is up.
TEST_F(AchievementScreenTest, UnlockedWeaponsOpenThePopupFirst) {
    using RewardType = testachievements::RewardType;
    struct Case {
        std::vector<std::string> lines;
        float side;
    };
    const Case cases[] = {{{"rifle"}, 500.0f}, {{"shotgun", "bazooka"}, 400.0f}};
    int n = 0;
    for (const Case& c : cases)
        Shoot(fmt::format("weapons{}", n++), 10, {Gems(4), {RewardType::Unlock_Weapons, c.lines}});
    Build();
    ShootBullets(10);
    Open();
    AchievementUnlockWeaponUI* popup = screen->rewardsUIIndicator->unlockedUI.Get();
    ASSERT_NE(popup, nullptr);
    n = 0;
    for (const Case& c : cases) {
        AchievementUI* row = Row(fmt::format("weapons{}", n++));
        ASSERT_NE(row, nullptr);
        Click(row->claimRewardBtn->Owner());
        EXPECT_TRUE(popup->InUse);
        EXPECT_TRUE(FloatingTexts().empty()) << "the popup comes first";
        Frames(12);
        EXPECT_EQ(FloatingTexts().size(), 1u);
        const size_t shown = c.lines.size();
        ASSERT_EQ(popup->WeaponsAmount(), static_cast<int32_t>(shown));
        for (size_t j = 0; j < shown; ++j)
            EXPECT_EQ(popup->items[j].container->SizeDelta(), glm::vec2(c.side, c.side));
        EXPECT_FALSE(popup->items[shown].container->Owner().ActiveSelf());
        Frames(60);
        for (size_t j = 0; j < shown; ++j)
            EXPECT_TRUE(Shown(popup->items[j].anim));
        ASSERT_TRUE(Shown(popup->buttonAnim));
        Click(popup->acceptBtn->Owner());
        Frames(30);
        EXPECT_FALSE(popup->InUse);
        EXPECT_FALSE(Shown(popup->showAnim));
    }
}

// The slots of several weapons pop in one after the other, 0.2 s apart, after the popup's own show.
TEST_F(AchievementScreenTest, TheWeaponSlotsPopInOneAfterTheOther) {
    Build();
    AchievementUnlockWeaponUI* popup = screen->rewardsUIIndicator->unlockedUI.Get();
    auto catalogue = WeaponsManager::DB();
    popup->UI_Initialize({catalogue->GetContainer("rifle"), catalogue->GetContainer("shotgun")});
    auto shownSlots = [&] {
        int shown = 0;
        for (const auto& item : popup->items)
            shown += item.anim->Showing() ? 1 : 0;
        return shown;
    };
    const float popupTime = popup->showAnim->LongestAnimation()->InfoBase().TotalTime();
    const int popupFrames = static_cast<int>(popupTime * 60.0f);
    Frames(popupFrames - 1);
    EXPECT_EQ(shownSlots(), 0);
    Frames(2);
    EXPECT_EQ(shownSlots(), 1);
    Frames(12);
    EXPECT_EQ(shownSlots(), 2);
    EXPECT_FALSE(popup->buttonAnim->Showing());
    Frames(12);
    EXPECT_TRUE(popup->buttonAnim->Showing());

    // More weapons than slots: the first ones that fit are shown.
    const auto rifle = catalogue->GetContainer("rifle");
    popup->UI_Initialize(
        {rifle, catalogue->GetContainer("shotgun"), catalogue->GetContainer("bazooka"), rifle});
    EXPECT_EQ(popup->WeaponsAmount(), static_cast<int32_t>(popup->items.size()));
    for (const auto& item : popup->items)
        EXPECT_TRUE(item.container->Owner().ActiveSelf());
}

// The badge shows a quarter of a second after its first tick while a completed achievement waits to
// be claimed, and hides a quarter of a second after the last claim.
TEST_F(AchievementScreenTest, TheBadgeFollowsTheUnclaimedRewards) {
    Shoot("goal", 10, {Gems(1)});
    Shoot("later", 100);
    Build();
    ShootBullets(10);
    auto* badge = engine::Templates::Instantiate(content::kAchievementBadge, canvas)
                      ->GetComponent<AchievementRewardNotification>();
    // The worker is waited for every frame, so the badge takes its answer at its first look.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            badge->JoinWorker();
            Frames(1);
        }
    };
    run(14);
    EXPECT_FALSE(badge->anim->Showing());
    run(4);
    EXPECT_TRUE(badge->anim->Showing());

    int claimed = 0;
    TuskvaleAchivementsManager::Instance().DB().Find("goal")->Completer->ClaimReward([&] { ++claimed; }, {});
    ASSERT_EQ(claimed, 1);
    run(12);
    EXPECT_TRUE(badge->anim->Showing());
    run(6);
    EXPECT_FALSE(badge->anim->Showing());
}

}  // namespace
