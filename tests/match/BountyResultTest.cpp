#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameMain.h"
#include "PlayerMatchTest.h"
#include "app/scenes/GameValues.h"
#include "app/services/AdsManager.h"
#include "app/services/AnalyticsManager.h"
#include "combat/PlayerController.h"
#include "combat/ai/CharacterAI.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBounty.h"
#include "match/results/AfterGameScreenBounty.h"
#include "match/results/UnlockFameScreen.h"
#include "match/results/UnlockGemsScreen.h"
#include "match/results/UnlockMoneyScreen.h"
#include "match/revive/ReviveScreen.h"
#include "match/revive/RevivesManager.h"
#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedAds.h"
#include "platform/ui/Button.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/xp/XPIncreaserManager.h"
#include "progression/xp/XPManager.h"
#include "tutorials/cinematics/CinematicsTutorial.h"
#include "tutorials/cinematics/CinematicsTutorialMode.h"
#include "ui/UIAnimator.h"
#include "ui/bounty/BountySelectorScreen.h"
#include "ui/bounty/BountySelectorUI.h"

namespace {

using Log = std::vector<std::string>;

// The bounty level played from its set-up to the result screen's return, with the XP booker and the
// analytics of the game. The enemy's brain is off, so only the test decides the fight.
class BountyResultTest : public matchtest::PlayerMatchTest {
protected:
    void SetUp() override {
        PlayerMatchTest::SetUp();
        engine::SceneObject::Create("XP")->AddComponent<XP::XPIncreaserManager>();
        engine::SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    }
    // "status id" of every progression event the local analytics wrote, in order.
    static Log Progression() {
        Log out;
        const std::string path =
            engine::Files::Join(engine::Application::PersistentDataPath(), "analytics.jsonl");
        if (!engine::Files::Exists(path)) return out;
        std::string text = engine::Files::ReadAll(path);
        for (size_t at = 0; (at = text.find("\"progression\":\"", at)) != std::string::npos;) {
            at += 15;
            const std::string id = text.substr(at, text.find('"', at) - at);
            const size_t status = text.find("\"status\":\"", at) + 10;
            out.push_back(text.substr(status, text.find('"', status) - status) + " " + id);
        }
        return out;
    }
    static void Ads() { engine::SceneObject::Create("Ads")->AddComponent<AdsManager>(); }
    static BountySaver::SaveData_v1 Bounty() {
        BountySaver::SaveData_v1 copy;
        BountyManager::Instance()._saver.Load([&](auto r) { copy = *r; }, {});
        return copy;
    }
    static XP::XPSaver::SaveData_v1 Xp() {
        XP::XPSaver::SaveData_v1 copy;
        XP::XPManager::Instance().Load([&](auto r) { copy = *r; }, {});
        return copy;
    }
    static bool Settled(const UIAnimator* a) { return a && a->Showing() && !a->Animating(); }
    template <class Condition>
    static bool RunUntil(Condition done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
        return done();
    }

    // Loads the level and, while the match is in set-up, writes its moments into `log`.
    void Load() {
        LevelManagerInfo::Require().LoadLevel(engine::AssetDatabase::Load<LevelInfo>("Data/Levels/Bounty"));
        ASSERT_TRUE(RunUntil([] { return GameManagerBounty::Instance() != nullptr; }));
        GameManagerBounty* m = GameManagerBounty::Instance();
        m->OnGameSetup.Subscribe(*m, [this] { log.push_back("setup"); });
        m->OnGameStart.Subscribe(*m, [this] { log.push_back("start"); });
        m->OnCountdownStart.Subscribe(*m, [this](float) { log.push_back("countdown"); });
        m->OnFightStart.Subscribe(*m, [this] { log.push_back("fight"); });
        m->OnComplete.Subscribe(*m, [this](bool win) { log.push_back(win ? "won" : "lost"); });
        m->OnCompleteData.Subscribe(*m, [this](const GameManagerBounty::CompletionData& r) {
            record = r;
            log.push_back("record");
        });
        m->OnCancelGame.Subscribe(*m, [this] { log.push_back("cancel"); });
    }
    // To the fight, taking the offer `pick` when the offers are shown.
    GameManagerBounty& Fight(int pick = 0) {
        Load();
        GameManagerBounty* m = GameManagerBounty::Instance();
        BountySelectorScreen* offers = m->bountySelectorScreen.Get();
        RunUntil([&] { return m->startTime >= 0.0f || (offers && Settled(offers->anim.Get())); });
        if (m->startTime < 0.0f) {
            EXPECT_EQ(offers->selectors.size(), 3u);
            offers->selectors[static_cast<size_t>(pick)]->selectButton->onClick.Invoke();
            offers->selectors[static_cast<size_t>((pick + 1) % 3)]->selectButton->onClick.Invoke();
        }
        EXPECT_TRUE(RunUntil([&] { return m->startTime >= 0.0f; }));
        result = engine::Engine::FindObjectOfType<AfterGameScreenBounty>(true);
        if (auto* brain = m->CurrentEnemy->Owner().GetComponent<CharacterAI>()) brain->SetEnabled(false);
        return *m;
    }
    static void Kill(PlayerController* c) { c->TakeDamage(c->Health() + 1000); }
    // The player dies and refuses the revive offer.
    void Lose(GameManagerBounty& m) {
        Kill(m.Player.Get());
        auto* revive = engine::Engine::FindObjectOfType<ReviveScreen>();
        ASSERT_TRUE(RunUntil([&] { return revive && revive->Prompting(); }));
        revive->Refuse();
    }
    // Plays the reward queue to its end: claims the money (or lets `money` act on its screen), skips the
    // gems; returns the screens in the order they were shown.
    Log Rewards(const std::function<void(UnlockMoneyScreen&)>& money = {}) {
        Log shown;
        UnlockFameScreen* fame = result->fameScreen.Get();
        UnlockMoneyScreen* cash = result->moneyScreen.Get();
        UnlockGemsScreen* gems = result->gemsScreen.Get();
        bool moneyDone = false, gemsDone = false, fameSeen = false;
        RunUntil(
            [&] {
                if (!GameManagerBounty::Instance()) return true;
                // A new player's first fame is explained first: "Next" reads through it.
                if (auto* tutorial =
                        fame ? dynamic_cast<Utilities::Tutorial::CinematicsTutorial*>(fame->tutorial.Get())
                             : nullptr;
                    tutorial && tutorial->cinematics && tutorial->cinematics->IsPaused() &&
                    tutorial->continueBtn)
                    tutorial->continueBtn->onClick.Invoke();
                if (!fameSeen && fame && Settled(fame->m_showAnim.Get())) {
                    fameSeen = true;
                    shown.push_back("fame");
                }
                if (!moneyDone && cash && Settled(cash->m_showAnim.Get())) {
                    moneyDone = true;
                    shown.push_back("money");
                    if (money) {
                        money(*cash);
                    } else {
                        cash->unlockButton->onClick.Invoke();
                        cash->unlockButton->onClick.Invoke();  // a second tap pays nothing more
                    }
                }
                if (!gemsDone && gems && Settled(gems->m_showAnim.Get())) {
                    gemsDone = true;
                    shown.push_back("gems");
                    gems->skipBtn->onClick.Invoke();
                    gems->skipBtn->onClick.Invoke();
                }
                return false;
            },
            60 * 60);
        return shown;
    }

    Log log;
    GameManagerBounty::CompletionData record;
    AfterGameScreenBounty* result = nullptr;
};

// From the offers to the rewards: the moments in order, the slowed second before the rewards, the
// reward queue (fame first, as the bounty was never beaten), and exactly one payment and one booking
// however fast the buttons are tapped.
TEST_F(BountyResultTest, AWonBountyPaysOnceAndIsBookedAfterTheLastReward) {
    Ads();
    GameManagerBounty& m = Fight();
    std::shared_ptr<BountyAsset> bounty = m.CurrentBounty;
    ASSERT_TRUE(bounty);
    EXPECT_EQ(Bounty().remainingBountyTries, 2);
    EXPECT_EQ(log, (Log{"start", "countdown", "setup", "fight"}))
        << "the match starts before set-up's others";
    log.clear();
    int newCompleted = 0, completed = 0;
    BountyManager::Instance().OnNewBountyCompleted.Subscribe(*result, [&](int, int) { ++newCompleted; });
    BountyManager::Instance().OnBountyCompleted.Subscribe(*result, [&](int, int) { ++completed; });
    const mpz_class moneyBefore = UserInfo::Money();
    Frames(60);
    Kill(m.CurrentEnemy.Get());
    Kill(m.CurrentEnemy.Get());
    EXPECT_EQ(log, (Log{"won", "record"}));
    EXPECT_TRUE(record.win);
    EXPECT_GT(record.time, 0.9f);
    EXPECT_EQ(record.damageRecieved, 0u);
    EXPECT_EQ(record.gainedFamePoints, bounty->famePoints);
    EXPECT_EQ(record.coins, XP::XPManager::CalculateEarnings(bounty->Reward(), 1, 0));
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "the win record slows the game";
    Frames(100);  // 100 real frames: 0.83 s of game time
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "back after one second of game time";
    EXPECT_EQ(Bounty().currentBountyIndex, bounty->Index) << "not booked before the rewards";

    const Log shown = Rewards();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "fame");
    EXPECT_EQ(shown[1], "money");
    EXPECT_EQ(GameManagerBounty::Instance(), nullptr) << "the match ended";
    EXPECT_EQ(UserInfo::Money(), moneyBefore + record.coins);
    EXPECT_EQ(newCompleted, 1);
    EXPECT_EQ(completed, 1);
    const auto stored = Bounty();
    EXPECT_EQ(stored.currentBountyIndex, -1);
    EXPECT_EQ(stored.remainingBountyTries, 0);
    ASSERT_EQ(stored.completedBounties.size(), 1u);
    EXPECT_EQ(stored.completedBounties[0].index, bounty->Index);
    EXPECT_EQ(Xp().fame, bounty->famePoints);
    EXPECT_EQ(Xp().unclaimedXP, bounty->xp);
    const std::string id = "Bounty_0_" + std::to_string(bounty->Index);
    EXPECT_EQ(Progression(), (Log{"Start " + id, "Complete " + id}));
}

// A loss raises an all-zero record, shows no reward and fails one try, once; the second loss ends the
// bounty and the money never moves.
TEST_F(BountyResultTest, ALossFailsExactlyOneTry) {
    const mpz_class moneyBefore = UserInfo::Money();
    for (int round = 0; round < 2; ++round) {
        log.clear();
        GameManagerBounty& m = Fight(1);
        const int index = m.CurrentBounty->Index;
        Lose(m);
        Kill(m.CurrentEnemy.Get());  // too late: the match is over
        EXPECT_EQ(log, (Log{"start", "countdown", "setup", "fight", "lost", "record"}));
        EXPECT_FALSE(record.win);
        EXPECT_EQ(record.coins, 0);
        EXPECT_EQ(record.time, 0.0f);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(Bounty().remainingBountyTries, 2 - round) << "booked 2.5 s after the record";
        EXPECT_TRUE(Rewards().empty());
        const auto stored = Bounty();
        EXPECT_EQ(stored.remainingBountyTries, 1 - round);
        EXPECT_EQ(stored.currentBountyIndex, round == 0 ? index : -1);
        EXPECT_TRUE(stored.completedBounties.empty());
    }
    EXPECT_EQ(UserInfo::Money(), moneyBefore);
    EXPECT_EQ(Xp().fame, 0);
    const Log events = Progression();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].rfind("Fail ", 0), 0u);
    EXPECT_EQ(events[3].rfind("Fail ", 0), 0u);
}

// A bounty beaten before pays its money again, but no fame and no first completion.
TEST_F(BountyResultTest, ARepeatPaysTheMoneyWithoutFame) {
    Ads();
    BountyManager::Instance().SelectBounty(2, {});
    BountyManager::Instance().CompleteBounty({});
    BountyManager::Instance().SelectBounty(2, {});
    const int64_t fameBefore = Xp().fame;
    int newCompleted = 0, completed = 0;
    BountyManager::Instance().OnNewBountyCompleted.Subscribe([&](int, int) { ++newCompleted; });
    BountyManager::Instance().OnBountyCompleted.Subscribe([&](int, int) { ++completed; });
    GameManagerBounty& m = Fight();
    EXPECT_EQ(m.CurrentBounty->Index, 2);
    const mpz_class moneyBefore = UserInfo::Money();
    Kill(m.CurrentEnemy.Get());
    EXPECT_EQ(record.gainedFamePoints, 0);
    EXPECT_GT(record.coins, 0);
    const Log shown = Rewards();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "money") << "no fame screen";
    EXPECT_EQ(UserInfo::Money(), moneyBefore + record.coins);
    EXPECT_EQ(Xp().fame, fameBefore);
    EXPECT_EQ(newCompleted, 0);
    EXPECT_EQ(completed, 1);
    BountyManager::Instance().OnNewBountyCompleted.Clear();
    BountyManager::Instance().OnBountyCompleted.Clear();
}

enum class AdAnswer { Rewarded, Failed, ClosedEarly };

struct AdCase {
    const char* name;
    AdAnswer answer;
    int paidTimes;  // the earned money paid this many times over
};

class DoubledMoney : public BountyResultTest, public testing::WithParamInterface<AdCase> {};

// The video doubles the money once; a video that fails or is closed early pays nothing, takes the
// video button away and leaves the claim, which pays the money once. (The stand-in's video ends
// rewarded by itself; a failure and an early close are the placement's own answers.)
TEST_P(DoubledMoney, PaysOnceWhateverTheVideoDoes) {
    Ads();
    GameManagerBounty& m = Fight();
    const mpz_class moneyBefore = UserInfo::Money();
    Kill(m.CurrentEnemy.Get());
    const mpz_class coins = record.coins;
    Rewards([&](UnlockMoneyScreen& screen) {
        screen.duplicateButton->onClick.Invoke();
        screen.unlockButton->onClick.Invoke();  // ignored while the video plays
        RewardAdBase& coinsAd = *AdsManager::Instance->duplicateCoinsAd;
        if (GetParam().answer == AdAnswer::Failed) coinsAd.OnFail.Invoke();
        if (GetParam().answer == AdAnswer::ClosedEarly) coinsAd.OnClose.Invoke();
        RunUntil([&] { return screen.alreadyUnlocked || !screen.watchingAd; }, 600);
        if (GetParam().paidTimes == 1) {
            EXPECT_FALSE(screen.duplicateButton->Interactable());
        }
        screen.unlockButton->onClick.Invoke();
        screen.unlockButton->onClick.Invoke();
        Frames(60);  // the stand-in's own end of the video comes too late to pay
    });
    EXPECT_EQ(GameManagerBounty::Instance(), nullptr);
    EXPECT_EQ(UserInfo::Money(), moneyBefore + coins * GetParam().paidTimes);
    EXPECT_EQ(Bounty().completedBounties.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bounty, DoubledMoney,
                         testing::Values(AdCase{"Rewarded", AdAnswer::Rewarded, 2},
                                         AdCase{"Failed", AdAnswer::Failed, 1},
                                         AdCase{"ClosedEarly", AdAnswer::ClosedEarly, 1}),
                         [](const testing::TestParamInfo<AdCase>& i) { return std::string(i.param.name); });

// A store that cannot be read at set-up cancels the match before it starts: the menu gets the message,
// and the bounty keeps its tries.
TEST_F(BountyResultTest, AStoreFailureAtSetUpCancelsWithAMessageAndCountsNothing) {
    BountyManager::Instance().SelectBounty(0, {});
    const std::string good = engine::Files::ReadAll(SavesPath("save.json"));
    const std::string field = "\"remainingBountyTries\":2";
    const size_t at = good.find(field);
    ASSERT_NE(at, std::string::npos);
    auto reopen = [](const std::string& document) {
        engine::Files::WriteAtomic(SavesPath("save.json"), document);
        ResetSavers();
        BountyManager::Reset();
        UserInfo::LoadData();
    };
    reopen(std::string(good).replace(at, field.size(), "\"remainingBountyTries\":\"x\""));
    std::vector<std::string> messages;
    AfterGameScreenBounty::OnReturnedWithMessage().Subscribe(
        *engine::SceneObject::Create("Listener"), [&](const std::string& id) { messages.push_back(id); });
    Load();
    ASSERT_TRUE(RunUntil([] { return GameManagerBounty::Instance() == nullptr; }));
    EXPECT_EQ(log, (Log{"cancel"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"match.error.bounty"}));
    EXPECT_EQ(engine::Engine::Find("Level Loader"), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    reopen(good);
    EXPECT_EQ(Bounty().currentBountyIndex, 0);
    EXPECT_EQ(Bounty().remainingBountyTries, 2) << "no try was used";
    EXPECT_TRUE(Progression().empty()) << "nothing reported as played";
}

}  // namespace
