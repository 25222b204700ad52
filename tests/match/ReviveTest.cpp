#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameMain.h"
#include "PlayerMatchTest.h"
#include "app/scenes/GameValues.h"
#include "app/services/AdsManager.h"
#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "match/hud/HUDManager.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBounty.h"
#include "match/pause/PauseMenu.h"
#include "match/revive/ReviveScreen.h"
#include "match/revive/RevivesManager.h"
#include "persistence/SaversTest.h"
#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedAdOverlay.h"
#include "platform/services/RewardedAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/ConfirmationMenu.h"
#include "ui/UIAnimator.h"
#include "ui/buttons/SelectableUILoader.h"

namespace {

using Method = RevivesManager::PurchaseMethod;
using Record = RevivesSaver::SaveData_v1;

std::string Describe(const std::vector<RevivesManager::RevivePurchase>& offers) {
    std::string text;
    for (const auto& offer : offers) {
        if (!text.empty()) text += ",";
        switch (offer.method) {
            case Method::Free:
                text += "free";
                break;
            case Method::WatchAd:
                text += "ad";
                break;
            case Method::Gems:
                text += fmt::format("gems{}", offer.price);
                break;
            default:
                text += "?";
                break;
        }
    }
    return text;
}

// The bounty level with the player's savers and gems balance, as a started game has them.
class ReviveTest : public matchtest::PlayerMatchTest {
protected:
    void SetUp() override {
        PlayerMatchTest::SetUp();
        BountyManager::Instance().SelectBounty(0, {});  // a current bounty: no offer screen
    }

    static void SetGems(long amount) { UserInfo::GemsManagement()->SetMoney(amount, {}, {}); }
    static Record Stored() {
        Record copy;
        RevivesManager::Instance().Saver().Load([&](std::shared_ptr<Record> r) { copy = *r; }, {});
        return copy;
    }
    // The counters as a text: match counters free/ad/gems/total, then the paid revives since the free one.
    static std::string Counters() {
        const Record r = Stored();
        return std::to_string(r.attempsWithFree) + "/" + std::to_string(r.attempsWithAds) + "/" +
               std::to_string(r.attempsWithGems) + "/" + std::to_string(r.totalAttemps) + " since " +
               std::to_string(r.revivesSinceFreeRevive);
    }
    // Stores a record as an earlier session left it.
    static void Store(const Record& r) {
        auto& saver = RevivesManager::Instance().Saver();
        saver.Load(
            [&](std::shared_ptr<Record> cached) {
                *cached = r;
                saver.Save(cached, {}, {});
            },
            {});
    }

    // The document on disk cannot be read any more, and nothing of it is held but the savers' records.
    static void BreakTheSaveDocument() {
        engine::Files::WriteAtomic(SavesPath("save.json"), "{ not a save");
        Utilities::Saves::SaveManager::Reset();
    }

    // Loads the bounty level and plays to the fight with the enemy's brain off, so only the test hurts
    // anybody.
    GameManagerBounty& Fight() {
        LevelManagerInfo::Require().LoadLevel(engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty"));
        for (int i = 0;
             i < 300 && !(GameManagerBounty::Instance() && GameManagerBounty::Instance()->startTime >= 0);
             ++i)
            Frames(1);
        GameManagerBounty* match = GameManagerBounty::Instance();
        EXPECT_TRUE(match && match->IsPlaying);
        if (!match || !match->CurrentEnemy) throw std::runtime_error("the fight did not start");
        if (auto* brain = match->CurrentEnemy->Owner().GetComponent<CharacterAI>()) brain->SetEnabled(false);
        screen = engine::Engine::FindObjectOfType<ReviveScreen>();
        EXPECT_NE(screen, nullptr);
        return *match;
    }
    // A lethal hit on the player, then frames until the dialog prompts (the slowed second first).
    void Die(GameManagerBounty& match) {
        PlayerController* player = match.Player.Get();
        player->TakeDamage(player->Health() + 1000);
        for (int i = 0; i < 300 && !screen->Prompting() && !match.AlreadyCompleted(); ++i)
            Frames(1);
    }
    // The shown offers, by their buttons.
    std::string Shown() const {
        std::string text;
        auto add = [&](const engine::Ref<UIAnimator>& anim, const char* name) {
            if (!anim || !anim->Showing()) return;
            if (!text.empty()) text += ",";
            text += name;
        };
        add(screen->freeBtnAnim, "free");
        add(screen->adBtnAnim, "ad");
        const std::string gems = "gems" + screen->costTxt->text;
        add(screen->gemsBtnAnim, gems.c_str());
        add(screen->notEnoughGemsBtnAnim, "not enough");
        return text;
    }
    static void Click(engine::Button& button) { button.onClick.Invoke(); }
    static void WriteScript(const std::string& name, const std::string& text) {
        const std::string folder = engine::Files::Join(engine::Application::PersistentDataPath(), "services");
        engine::Files::CreateDirectories(folder);
        engine::Files::WriteAtomic(engine::Files::Join(folder, name), text);
    }

    ReviveScreen* screen = nullptr;
};

// The offer rules over the stored counters, at a fixed "now".
TEST_F(ReviveTest, OfferRulesFollowTheRecord) {
    struct Row {
        const char* name;
        double secondsSinceFree;  // negative: never (the default 1980 time)
        int32_t sinceFree, withFree, withAds, withGems;
        const char* offers;
    };
    const int32_t never = std::numeric_limits<int32_t>::max();
    const Row rows[] = {
        {"a new player", -1, never, 0, 0, 0, "free,ad,gems35"},
        {"free used an hour ago", 3600, 0, 0, 0, 0, "ad,gems35"},
        {"free used a day ago", 86400, 0, 0, 0, 0, "free,ad,gems35"},
        {"just under a day", 86399, 0, 0, 0, 0, "ad,gems35"},
        {"ten paid revives since", 3600, 10, 0, 0, 0, "free,ad,gems35"},
        {"nine paid revives since", 3600, 9, 0, 0, 0, "ad,gems35"},
        {"free already taken in this match", 86400 * 3, 12, 1, 0, 0, "ad,gems35"},
        {"one ad revive in this match", 3600, 1, 0, 1, 0, "ad,gems35"},
        {"two ad revives in this match", 3600, 2, 0, 2, 0, "gems35"},
        {"one gems revive", 3600, 1, 0, 0, 1, "ad,gems70"},
        {"two gems revives", 3600, 2, 0, 2, 2, "gems105"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Record r;
        if (row.secondsSinceFree >= 0) r.lastFreeReviveTime = clock.AddSeconds(-row.secondsSinceFree);
        r.revivesSinceFreeRevive = row.sinceFree;
        r.attempsWithFree = row.withFree;
        r.attempsWithAds = row.withAds;
        r.attempsWithGems = row.withGems;
        EXPECT_EQ(Describe(RevivesManager::Instance().Offers(r)), row.offers);
    }
}

// Each kind of revive is counted in the stored record; the per-match reset keeps what lasts across
// matches; a failed save changes nothing.
TEST_F(ReviveTest, RevivesAreRecordedAndTheMatchResetKeepsWhatLasts) {
    RevivesManager& revives = RevivesManager::Instance();
    std::vector<int> announced;
    revives.OnRevive.Subscribe([&](int n) { announced.push_back(n); });
    revives.Revive(Method::Free, {}, {});
    Later(10);
    revives.Revive(Method::WatchAd, {}, {});
    revives.Revive(Method::Gems, {}, {});
    revives.Revive(Method::Coins, {}, {});
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3, 4}));

    RevivesManager::Reset();  // read back from the save document
    EXPECT_EQ(Counters(), "1/1/1/3 since 2");
    const Record r = Stored();
    EXPECT_EQ(r.lastAdReviveTime, clock);
    EXPECT_EQ(r.lastFreeReviveTime, clock.AddSeconds(-10));

    int errors = 0;
    FailWrites();
    RevivesManager::Instance().Revive(Method::Gems, {}, [&] { ++errors; });
    RevivesManager::Instance().ResetAttemps({}, [&] { ++errors; });
    FailWrites(false);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(Counters(), "1/1/1/3 since 2") << "a failed save leaves the record as it was";

    RevivesManager::Instance().ResetAttemps({}, {});
    RevivesManager::Reset();
    EXPECT_EQ(Counters(), "0/0/0/0 since 2");
    EXPECT_EQ(Stored().lastFreeReviveTime, clock.AddSeconds(-10));
}

struct Answer {
    const char* name;
    bool takeFree;
};

class DialogAnswers : public ReviveTest, public testing::WithParamInterface<Answer> {};

// The prompt slows the game for one second of game time, restores it and asks; the answer resumes the
// fight (revived) or ends it (refused), and the enemy stands still for 0.75 s either way.
TEST_P(DialogAnswers, BothWaysWithTheTimeScale) {
    int announced = 0;  // a listener of the revives from before the match (the revive achievement)
    RevivesManager::Instance().OnRevive.Subscribe([&](int) { ++announced; });
    GameManagerBounty& match = Fight();
    bool lost = false;
    match.OnComplete.Subscribe([&](bool win) { lost = !win; });
    PlayerController* player = match.Player.Get();
    PlayerController* enemy = match.CurrentEnemy.Get();

    player->TakeDamage(player->Health() + 1000);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(match.IsPlaying);
    Frames(115);  // one second of game time is two seconds at half speed
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(screen->Prompting());
    Frames(10);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "restored before the offer is shown";
    ASSERT_TRUE(screen->Prompting());
    EXPECT_TRUE(screen->dialog->IsShowing());
    EXPECT_EQ(Shown(), "free") << "the free offer comes alone";
    EXPECT_FALSE(match.IsPlaying) << "the fight waits for the answer";

    if (GetParam().takeFree) {
        Click(*screen->freeBtn);
        EXPECT_EQ(player->Health(), player->BaseHealth);
        EXPECT_TRUE(match.IsPlaying);
        EXPECT_FALSE(lost);
        EXPECT_EQ(Counters(), "1/0/0/1 since 0");
    } else {
        Click(*screen->dialog->m_cancelButton);
        EXPECT_TRUE(lost);
        EXPECT_EQ(Counters(), "0/0/0/0 since 2147483647");
    }
    EXPECT_EQ(announced, GetParam().takeFree ? 1 : 0);
    EXPECT_FALSE(screen->Prompting());
    EXPECT_FALSE(screen->dialog->IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(enemy->Enabled()) << "the enemy holds still";
    Frames(43);
    EXPECT_FALSE(enemy->Enabled());
    Frames(3);
    EXPECT_TRUE(enemy->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Revive, DialogAnswers,
                         testing::Values(Answer{"TakesTheFreeRevive", true}, Answer{"Refuses", false}),
                         [](const testing::TestParamInfo<Answer>& i) { return std::string(i.param.name); });

// One match: the free revive, two videos, then gems at rising prices, each charged once; the match's
// end resets the match counters.
TEST_F(ReviveTest, OneMatchOffersFreeThenTwoVideosThenRisingGems) {
    WriteScript("ads.json", R"({"headlessFrames": 20})");
    engine::SceneObject::Create("Ads")->AddComponent<AdsManager>();
    SetGems(200);
    GameManagerBounty& match = Fight();

    Die(match);
    EXPECT_EQ(Shown(), "free");
    Click(*screen->freeBtn);
    for (int video = 0; video < 2; ++video) {
        SCOPED_TRACE(video);
        Frames(60);
        Die(match);
        EXPECT_EQ(Shown(), "ad,gems35");
        Click(*screen->adBtn);
        Click(*screen->adBtn);  // a second press while the video runs is ignored
        Frames(40);             // the video ends rewarded; the next 10th frame revives
        EXPECT_FALSE(screen->Prompting());
        EXPECT_EQ(match.Player->Health(), match.Player->BaseHealth);
    }
    for (const char* price : {"35", "70"}) {
        SCOPED_TRACE(price);
        Frames(60);
        Die(match);
        EXPECT_EQ(Shown(), std::string("gems") + price);
        const mpz_class before = UserInfo::Gems();
        screen->gemsBtn->Execute();
        screen->gemsBtn->Execute();  // busy: ignored
        EXPECT_EQ(before - UserInfo::Gems(), std::stoi(price)) << "charged once";
        EXPECT_FALSE(screen->Prompting());
    }
    EXPECT_EQ(UserInfo::Gems(), 95);
    EXPECT_EQ(Counters(), "1/2/2/5 since 4");
    Frames(60);
    Die(match);
    EXPECT_EQ(Shown(), "not enough") << "105 gems asked, 95 left";
    EXPECT_EQ(screen->costTxt->text, "105");
    screen->Refuse();
    ASSERT_TRUE(match.AlreadyCompleted());
    EXPECT_EQ(Counters(), "0/0/0/0 since 4") << "the match's end resets the match counters";
}

// The dialog with the video and the gems offers keeps its buttons apart, inside its card, and its shade
// lies over the pause button.
TEST_F(ReviveTest, TheDialogKeepsItsButtonsApartAndCoversThePauseButton) {
    WriteScript("ads.json", R"({"headlessFrames": 20})");
    engine::SceneObject::Create("Ads")->AddComponent<AdsManager>();
    SetGems(0);
    GameManagerBounty& match = Fight();
    Die(match);
    Click(*screen->freeBtn);
    Frames(60);
    Die(match);
    ASSERT_EQ(Shown(), "ad,not enough");
    Frames(30);  // every piece at rest

    struct Box {
        const char* name;
        glm::vec2 lo, hi;
    };
    auto box = [](const char* name, const engine::SceneObject& o) {
        const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return Box{name, glm::min(glm::vec2(c[0]), glm::vec2(c[2])),
                   glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
    };
    const engine::SceneObject& ad = screen->adBtn->Owner();
    ASSERT_TRUE(ad.Parent());
    const Box card = box("card", *ad.Parent());
    const Box buttons[] = {box("video", ad), box("not enough gems", screen->notEnoughGemsBtnAnim->Owner()),
                           box("no thanks", screen->dialog->m_cancelButton->Owner())};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const Box& a = buttons[i];
        SCOPED_TRACE(a.name);
        EXPECT_TRUE(a.lo.x >= card.lo.x && a.lo.y >= card.lo.y && a.hi.x <= card.hi.x && a.hi.y <= card.hi.y);
        for (size_t j = i + 1; j < std::size(buttons); ++j) {
            const Box& b = buttons[j];
            EXPECT_TRUE(a.hi.x <= b.lo.x || b.hi.x <= a.lo.x || a.hi.y <= b.lo.y || b.hi.y <= a.lo.y)
                << "overlaps " << b.name;
        }
    }

    // The pause button is drawn over the fight's HUD but under the dialog's shade.
    auto* pause = engine::Engine::FindObjectOfType<PauseMenu>();
    ASSERT_TRUE(pause && pause->pauseButton);
    auto order = [](const engine::SceneObject& o) {
        const auto* canvas = o.GetComponentInParent<engine::Canvas>();
        return canvas ? canvas->EffectiveSortingOrder() : -1000;
    };
    const int button = order(pause->pauseButton->Owner());
    EXPECT_LT(button, order(screen->dialog->Owner()));
    ASSERT_TRUE(HUDManager::InstanceBase());
    EXPECT_GT(button, order(HUDManager::InstanceBase()->Owner()));
}

// What goes wrong never leaves the player waiting, and changes no counter and no balance: the save
// document becomes unreadable during the fight, and the records not held in memory cannot be read.
TEST_F(ReviveTest, OffersThatCannotBeLoadedAnswerAsARefusal) {
    GameManagerBounty& match = Fight();
    BreakTheSaveDocument();
    RevivesManager::Reset();  // the revive record is read again at the prompt
    Die(match);
    EXPECT_TRUE(match.AlreadyCompleted()) << "the refusal was answered: the match is lost";
    EXPECT_FALSE(screen->Prompting());
    EXPECT_FALSE(screen->dialog->IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Logged("The revive offers could not be loaded"));
}

TEST_F(ReviveTest, AnUnreadableGemsBalanceAnswersAsARefusal) {
    Record r;
    r.lastFreeReviveTime = clock;  // no free offer: the gems one is set up
    r.revivesSinceFreeRevive = 0;
    Store(r);
    GameManagerBounty& match = Fight();
    BreakTheSaveDocument();
    UserInfo::Reset();  // the balance is read again at the prompt
    UserInfo::LoadData();
    Die(match);
    EXPECT_TRUE(match.AlreadyCompleted());
    EXPECT_FALSE(screen->dialog->IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Logged("The gems balance could not be read"));
}

struct AdFailure {
    const char* name;
    const char* script;
    bool closeEarly;
};

class AdFailures : public ReviveTest, public testing::WithParamInterface<AdFailure> {};

// A video that fails or is closed before its end revives nobody and counts nothing: the video button
// goes dead, and the gems offer and the refusal still work.
TEST_P(AdFailures, LeaveTheCountersAndTheOtherOffers) {
    WriteScript("ads.json", GetParam().script);
    engine::SceneObject::Create("Ads")->AddComponent<AdsManager>();
    Record r;
    r.lastFreeReviveTime = clock;
    r.revivesSinceFreeRevive = 0;
    Store(r);
    SetGems(50);
    GameManagerBounty& match = Fight();
    Die(match);
    ASSERT_EQ(Shown(), "ad,gems35");
    Click(*screen->adBtn);
    Frames(5);
    if (GetParam().closeEarly) {
        auto* overlay = engine::Engine::FindObjectOfType<engine::services::RewardedAdOverlay>();
        ASSERT_NE(overlay, nullptr);
        overlay->Close();
    }
    Frames(20);
    EXPECT_TRUE(screen->Prompting());
    EXPECT_FALSE(screen->adBtn->Interactable());
    EXPECT_EQ(Counters(), "0/0/0/0 since 0");
    EXPECT_EQ(match.Player->Health(), 1u);
    screen->gemsBtn->Execute();
    EXPECT_FALSE(screen->Prompting());
    EXPECT_EQ(UserInfo::Gems(), 15);
    EXPECT_EQ(Counters(), "0/0/1/1 since 1");
}

INSTANTIATE_TEST_SUITE_P(
    Revive, AdFailures,
    testing::Values(AdFailure{"ShowFails", R"({"outcomes": [{"operation": "show", "result": "error"}]})",
                              false},
                    AdFailure{"ClosedEarly", R"({"headlessFrames": 600})", true}),
    [](const testing::TestParamInfo<AdFailure>& i) { return std::string(i.param.name); });

// Too few gems: the offer says so, and nothing is charged or revived.
TEST_F(ReviveTest, TooFewGemsChargeNothing) {
    Record r;
    r.lastFreeReviveTime = clock;
    r.revivesSinceFreeRevive = 0;
    r.attempsWithAds = 2;
    Store(r);
    SetGems(34);
    GameManagerBounty& match = Fight();
    Die(match);
    EXPECT_EQ(Shown(), "ad,not enough") << "the match's start reset the ad count";
    screen->gemsBtn->Execute();
    EXPECT_EQ(UserInfo::Gems(), 34);
    EXPECT_TRUE(screen->Prompting());
    Click(*screen->dialog->m_cancelButton);
    EXPECT_TRUE(match.AlreadyCompleted());
    EXPECT_EQ(UserInfo::Gems(), 34);
}

}  // namespace
