#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "progression/BountyTestSupport.h"
#include "progression/bounty/BountiesGenerator.h"
#include "support/EngineTest.h"

namespace {

using testprogression::BountyTest;
using testprogression::MakeBounty;
using testprogression::MakeCatalogue;

class BountiesGeneratorTest : public testsupport::EngineTest {};

// The last offer is easy unless an easy one came before; the bounties skipped on the way are not offered;
// a short or easy-less world gives what it can.
TEST_F(BountiesGeneratorTest, TakesOffersByTheirRules) {
    struct Case {
        std::vector<int32_t> order;  // difficulties, in the drawn order (index = position)
        int32_t amount;
        std::vector<int32_t> offered;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {{2, 3, 1, 1}, 3, {0, 1, 2}, nullptr},
        {{2, 3, 3, 2, 0, 1}, 3, {0, 1, 4}, nullptr},  // 0 counts as easy too
        {{1, 3, 3, 2}, 3, {0, 1, 2}, nullptr},        // an easy first offer: the third may be anything
        {{3, 1, 3}, 3, {0, 1, 2}, nullptr},
        {{3, 1}, 1, {1}, nullptr},
        {{2, 2}, 3, {0, 1}, "fewer than the 3 offers"},
        {{2, 3, 3, 2}, 3, {0, 1, 2}, "no easy bounty left"},
        {{}, 3, {}, "The world has 0 bounties"},
        {{1, 2, 3}, 0, {}, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::shared_ptr<BountyAsset>> order;
        for (int32_t d : cases[i].order) {
            order.push_back(MakeBounty(d));
            order.back()->Index = static_cast<int32_t>(order.size()) - 1;
        }
        auto [assets, indices] = BountiesGenerator::Take(order, cases[i].amount);
        EXPECT_EQ(indices, cases[i].offered);
        ASSERT_EQ(assets.size(), indices.size());
        for (size_t k = 0; k < assets.size(); ++k)
            EXPECT_EQ(assets[k], order[static_cast<size_t>(indices[k])]);
        if (cases[i].warning) {
            EXPECT_TRUE(Logged(cases[i].warning));
        }
    }
}

// Any seed: three different bounties, one of them the world's one easy bounty, the catalogue's order
// untouched; the seeds give many different offers and every bounty is offered now and then.
TEST_F(BountiesGeneratorTest, DrawsARandomOrderWithoutChangingTheCatalogue) {
    auto db = MakeCatalogue({{3, 2, 3, 2, 1, 3, 2, 3, 2, 3}});
    db->Initialize();
    const auto& bounties = db->Worlds()[0].bounties;
    std::set<std::vector<int32_t>> seen;
    std::vector<int> timesOffered(bounties.size());
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomSource random(seed);
        auto [assets, indices] = BountiesGenerator::Generate(bounties, 3, random);
        ASSERT_EQ(indices.size(), 3u);
        EXPECT_EQ(std::set<int32_t>(indices.begin(), indices.end()).size(), 3u);
        EXPECT_NE(std::find(indices.begin(), indices.end(), 4), indices.end());
        seen.insert(indices);
        for (int32_t index : indices)
            ++timesOffered[static_cast<size_t>(index)];
    }
    for (size_t i = 0; i < bounties.size(); ++i)
        EXPECT_EQ(bounties[i]->Index, static_cast<int32_t>(i));
    EXPECT_GT(seen.size(), 30u);
    for (int times : timesOffered)
        EXPECT_GT(times, 20);
}

// The money reward: the big reward when positive, else the older one; beyond 64 bits the largest count.
TEST(BountyAssetReward, PaysTheBigRewardOrTheOlderOne) {
    struct Case {
        const char* reward;
        uint64_t older;
        uint64_t paid;
    };
    const std::vector<Case> cases = {{"300", 50, 300},
                                     {"0", 50, 50},
                                     {"-5", 50, 50},
                                     {"18446744073709551615", 0, 18446744073709551615u},
                                     {"99999999999999999999999", 0, 18446744073709551615u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        BountyAsset bounty;
        bounty.bountyReward = SerializableBigInteger(mpz_class(c.reward));
        bounty.bountyCoinsReward = c.older;
        EXPECT_EQ(bounty.Reward(), c.paid);
    }
}

// A world's price is parsed from its text once; its art is made on a later frame, without a parent.
TEST_F(BountiesGeneratorTest, AWorldsPriceAndArt) {
    SurvivalWorldInfo world;
    world.costStr = "15k";
    EXPECT_EQ(world.Cost(), 15000);
    world.costStr = "99";
    EXPECT_EQ(world.Cost(), 15000) << "parsed once";

    engine::Templates::Register("Test World Art", [](engine::SceneObject&) {});
    world._art = "Test World Art";
    std::vector<engine::SceneObject*> made;
    world.CreateArtAsync([&](engine::SceneObject* o) { made.push_back(o); });
    EXPECT_TRUE(made.empty());
    Frames(2);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(made[0]->Name(), "Test World Art");
    EXPECT_EQ(made[0]->Parent(), nullptr);

    world._art = {};
    world.CreateArtAsync([&](engine::SceneObject* o) { made.push_back(o); });
    Frames(2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1], nullptr);
}

class BountyManagerTest : public BountyTest {
protected:
    void SetUp() override {
        BountyTest::SetUp();
        SetUpCatalogue(MakeCatalogue({{1, 2, 3, 1, 2}, {2, 1, 3}, {1, 1, 1, 2}}));
    }
};

// A fresh player is in world 0 with nothing offered, current or completed; offers are drawn once and
// then come back the same.
TEST_F(BountyManagerTest, AFreshPlayerGetsThreeOffersThatStay) {
    auto record = Record();
    EXPECT_EQ(record->currentWorldIndex, 0);
    EXPECT_EQ(record->currentBountyIndex, -1);
    EXPECT_TRUE(record->availableBounties.empty());
    EXPECT_TRUE(record->completedBounties.empty());

    const std::vector<int32_t> first = Offers();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(Take(), std::vector<std::string>{"offers " + Join(first)});
    EXPECT_EQ(Offers(), first);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(StoredRecord<BountySaver::SaveData_v1>("bounty")->availableBounties, first);
}

// Choosing clears the offers and gives two tries; each loss raises the fail and then the current
// bounty (the same while a try is left, none after the last); with no try left nothing happens.
TEST_F(BountyManagerTest, TriesAndFailures) {
    Offers();
    Take();
    struct Step {
        bool select;
        std::vector<std::string> events;
        int32_t tries;
        int32_t current;
    };
    const std::vector<Step> steps = {
        {true, {"current 0 3"}, 2, 3},
        {false, {"fail 3 1", "current 0 3"}, 1, 3},
        {false, {"fail 3 0", "current 0 -1"}, 0, -1},
        {false, {}, 0, -1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        int calls = 0;
        if (steps[i].select) {
            manager->SelectBounty(3, [&] { ++calls; });
        } else {
            manager->FailBounty([&] { ++calls; });
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Take(), steps[i].events);
        EXPECT_EQ(Record()->remainingBountyTries, steps[i].tries);
        EXPECT_EQ(Record()->currentBountyIndex, steps[i].current);
        EXPECT_TRUE(Record()->availableBounties.empty());
    }
    // After the last loss a new request draws fresh offers.
    EXPECT_EQ(Offers().size(), 3u);
}

// A first win is recorded once and raises the new completion before the completion; a second win of
// the same bounty records nothing new.
TEST_F(BountyManagerTest, CompletionsAreRecordedOnce) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        manager->SelectBounty(2, {});
        Take();
        int calls = 0;
        manager->CompleteBounty([&] { ++calls; });
        EXPECT_EQ(calls, 1);
        std::vector<std::string> expected = {"completed 0 2", "current 0 -1"};
        if (round == 0) expected.insert(expected.begin(), "new 0 2");
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(Record()->completedBounties, (std::vector<BountyId>{{0, 2}}));
        EXPECT_EQ(Record()->remainingBountyTries, 0);
    }
    bool completed = false;
    manager->IsBountyCompleted(*manager->Catalogue().GetBounty(0, 2), [&](bool c) { completed = c; });
    EXPECT_TRUE(completed);
    manager->IsBountyCompleted(*manager->Catalogue().GetBounty(1, 2), [&](bool c) { completed = c; });
    EXPECT_FALSE(completed);

    // Without a current bounty nothing (no id with index -1) is recorded.
    manager->CompleteBounty({});
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Record()->completedBounties.size(), 1u);
}

// A world change clears offers, current bounty and tries; the highest world reached only grows; the
// world already current changes nothing.
TEST_F(BountyManagerTest, WorldChanges) {
    struct Step {
        int32_t world;
        std::vector<std::string> events;
        int32_t unlocked;
    };
    const std::vector<Step> steps = {
        {1, {"world 0 1", "current 1 -1"}, 1},
        {1, {}, 1},
        {2, {"world 1 2", "current 2 -1"}, 2},
        {0, {"world 2 0", "current 0 -1"}, 2},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        manager->SelectBounty(1, {});
        Take();
        manager->SetCurrentWorld(steps[i].world, {}, {});
        EXPECT_EQ(Take(), steps[i].events);
        EXPECT_EQ(Record()->unlockedWorldIndex, steps[i].unlocked);
        EXPECT_EQ(Record()->currentBountyIndex, steps[i].events.empty() ? 1 : -1);
    }
    const SurvivalWorldInfo* world = nullptr;
    manager->GetCurrentWorld([&](const SurvivalWorldInfo* w) { world = w; });
    EXPECT_EQ(world, manager->Catalogue().GetWorld(0)->worldInfo.Get());
}

TEST_F(BountyManagerTest, ResetAllForgetsEverything) {
    manager->SetCurrentWorld(2, {}, {});
    manager->SelectBounty(0, {});
    manager->CompleteBounty({});
    Take();
    manager->ResetAll({}, {});
    EXPECT_EQ(Take(), (std::vector<std::string>{"world 2 0", "current 0 -1"}));
    bool completed = true;
    manager->IsBountyCompleted(*manager->Catalogue().GetBounty(2, 0), [&](bool c) { completed = c; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(Record()->unlockedWorldIndex, 0);
}

// A save that fails raises nothing, calls nothing back and leaves the record as it was.
TEST_F(BountyManagerTest, AFailedSaveChangesNothing) {
    manager->SelectBounty(1, {});
    Take();
    FailWrites();
    int calls = 0;
    int errors = 0;
    manager->FailBounty([&] { ++calls; });
    manager->CompleteBounty([&] { ++calls; });
    manager->SetCurrentWorld(
        1, [&] { ++calls; }, [&] { ++errors; });
    FailWrites(false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Record()->remainingBountyTries, 2);
    EXPECT_EQ(Record()->currentBountyIndex, 1);
    EXPECT_EQ(Record()->currentWorldIndex, 0);
    EXPECT_TRUE(Record()->completedBounties.empty());
}

// After a change of user the completions come from that user's record.
TEST_F(BountyManagerTest, CompletionsBelongToTheUser) {
    auto completed = [this] {
        bool answer = false;
        manager->IsBountyCompleted(*manager->Catalogue().GetBounty(0, 0), [&](bool c) { answer = c; });
        return answer;
    };
    SignIn();
    manager->SelectBounty(0, {});
    manager->CompleteBounty({});
    EXPECT_TRUE(completed());
    UserInfo::HandleLogout();
    Frames(4);
    EXPECT_FALSE(completed());
    SignIn();
    EXPECT_TRUE(completed());
}

// Stored indices that today's catalogue does not hold (a catalogue that shrank, an edited document) are
// never used to index it: the world is clamped, a current bounty or offer outside it is none.
TEST_F(BountyManagerTest, StoredIndicesOutsideTheCatalogue) {
    struct Case {
        int32_t world;
        int32_t current;
        std::vector<int32_t> offers;
        int32_t worldUsed;
        bool hasCurrent;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {7, -1, {}, 2, false, "The stored bounty world 7 is not in the catalogue; using 2"},
        {-3, -1, {}, 0, false, "The stored bounty world -3 is not in the catalogue; using 0"},
        {1, 5, {}, 1, false, "The current bounty 5 is not in the catalogue"},
        {1, -4, {}, 1, false, "The current bounty -4 is not in the catalogue"},
        {0, -1, {1, 9, 2}, 0, false, "The offered bounty 9 is not in the catalogue"},
        {9, 1, {}, 2, true, "The stored bounty world 9 is not in the catalogue; using 2"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto record = Record();
        record->currentWorldIndex = cases[i].world;
        record->currentBountyIndex = cases[i].current;
        record->remainingBountyTries = cases[i].current == -1 ? 0 : 2;
        record->availableBounties = cases[i].offers;
        manager->_saver.Save(record, {}, {});

        const SurvivalWorldInfo* world = nullptr;
        manager->GetCurrentWorld([&](const SurvivalWorldInfo* w) { world = w; });
        EXPECT_EQ(world, manager->Catalogue().GetWorld(cases[i].worldUsed)->worldInfo.Get());
        BountyManager::BountyPtr current;
        bool answered = false;
        manager->GetCurrentBounty([&](BountyManager::BountyPtr b) {
            current = b;
            answered = true;
        });
        EXPECT_TRUE(answered);
        EXPECT_EQ(static_cast<bool>(current), cases[i].hasCurrent);
        if (current) {
            EXPECT_EQ(current->World, cases[i].worldUsed);
        }
        std::vector<int32_t> stored = {-99};
        manager->GetAvailableBounties([&](std::vector<BountyManager::BountyPtr> b) { stored = Indices(b); });
        EXPECT_TRUE(stored.empty());
        EXPECT_TRUE(Logged(cases[i].warning));
        // Fresh offers come from the world in use.
        for (int32_t index : Offers())
            EXPECT_NE(manager->Catalogue().GetBounty(cases[i].worldUsed, index), nullptr);
    }
}

// A world with fewer bounties than offers, or none easy, still gives offers (with a warning).
TEST_F(BountyManagerTest, AShortWorldGivesWhatItCan) {
    BountyManager::Reset();
    SetUpCatalogue(MakeCatalogue({{2, 3}, {}, {3, 3, 2, 2}}));
    EXPECT_EQ(Offers().size(), 2u);
    EXPECT_TRUE(Logged("fewer than the 3 offers"));
    manager->SetCurrentWorld(1, {}, {});
    EXPECT_TRUE(Offers().empty());
    manager->SetCurrentWorld(2, {}, {});
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_TRUE(Logged("no easy bounty left"));
}

}  // namespace
