/*
 * Checks that levels and one-shot items are recorded as owned before the balance pays, and what is
 * undone when a save fails. The fixture builds two lines of levels, sets two balances to 100 and
 * gathers events and callback results in one list of strings, so a test can compare their order. A
 * purchase goes from the balance to the item's saver and back, while an unlock goes to the saver
 * directly and costs nothing. Write faults switched on at chosen moments show what memory and the
 * stored document hold afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "progression/ProgressionTest.h"
#include "progression/TestLevels.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/purchasable/PurchasableSaver.h"

namespace {

using testprogression::LevelPrice;
using testprogression::TestLevelsManager;
using Utilities::Shopping::PurchasableLevelsSaver;
using Utilities::Shopping::UserMoneyManagement;

class PurchasesTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        // Each pair is the money price, then the gems price, and -1 means no price in that
        // currency. So line.a.1 costs 500 money or 30 gems, and line.b.1 can be bought with money
        // alone.
        manager =
            std::make_unique<TestLevelsManager>(std::vector<std::pair<std::string, std::vector<LevelPrice>>>{
                {"line.a", {{-1, -1}, {500, 30}, {900, 60}}},
                {"line.b", {{200, 10}, {400, -1}}},
            });
        levels = manager->Saver();
        levels->OnContainerChange.Subscribe([this](const std::string& id, int32_t level) {
            lines.push_back("container " + id + " " + std::to_string(level));
        });
        levels->OnContainerRemoved.Subscribe(
            [this](const std::string& id) { lines.push_back("removed " + id); });
        // Both balances write the same text, so a change entry does not tell which one moved.
        // Subscribing after SetMoney keeps the seeding to 100 out of the list; a later SetMoney
        // does appear in it.
        for (auto* balance : {UserInfo::GemsManagement(), UserInfo::MoneyManagement()}) {
            balance->SetMoney(100, {}, {});
            balance->OnMoneyChange.Subscribe([this](const mpz_class& old, const mpz_class& now) {
                lines.push_back("change " + old.get_str() + " " + now.get_str());
            });
        }
    }
    void TearDown() override {
        manager.reset();
        ProgressionTest::TearDown();
    }

    // Relies on the saver answering before the call returns, since the callbacks write to a local
    // by reference. The start value stays when neither runs, which keeps a missing answer apart
    // from "none" (a null level) and "error".
    std::string Owned(const std::string& container) {
        std::string answer = "<no answer>";
        levels->GetContainerLevel(
            container, [&](PurchasableLevelsSaver::Level l) { answer = l ? l->Id() : "none"; },
            [&] { answer = "error"; });
        return answer;
    }
    std::string ToBuy(const std::string& container) {
        std::string answer = "<no answer>";
        levels->GetContainerLevelToPurchase(
            container, [&](PurchasableLevelsSaver::Level l) { answer = l ? l->Id() : "none"; },
            [&] { answer = "error"; });
        return answer;
    }
    // Advances the line by one level without touching a balance. The saver raises its container
    // event before this callback, so a success adds two entries: "container line.a 1", then
    // "unlocked line.a.1".
    void Unlock(const std::string& container) {
        levels->UnlockNextLevel(
            container,
            [&](PurchasableLevelsSaver::Container, PurchasableLevelsSaver::Level l) {
                lines.push_back("unlocked " + l->Id());
            },
            [&] { lines.push_back("error"); });
    }
    void Buy(UserMoneyManagement& balance, const std::string& container) {
        balance.Purchase(
            *manager, container, [&](const std::string& id) { lines.push_back("bought " + id); },
            [&] { lines.push_back("error"); });
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::unique_ptr<TestLevelsManager> manager;
    PurchasableLevelsSaver* levels = nullptr;
    std::vector<std::string> lines;
};

TEST_F(PurchasesTest, LevelsAreOwnedInOrderUpToTheLast) {
    EXPECT_EQ(Owned("line.a"), "line.a.0");
    EXPECT_EQ(ToBuy("line.a"), "line.a.1");
    EXPECT_EQ(Owned("line.b"), "none");
    EXPECT_EQ(ToBuy("line.b"), "line.b.0");
    // An empty id and an unknown one both take the error callback, unlike line.b above, which
    // exists and answers with a null level.
    EXPECT_EQ(Owned(""), "error");
    EXPECT_EQ(ToBuy("line.z"), "error");

    Unlock("line.b");
    Unlock("line.a");
    Unlock("line.a");
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"container line.b 0", "unlocked line.b.0", "container line.a 1",
                                        "unlocked line.a.1", "container line.a 2", "unlocked line.a.2"}));
    Unlock("line.a");
    EXPECT_EQ(Take(), std::vector<std::string>{"error"}) << "a complete line changes nothing";
    EXPECT_EQ(Owned("line.a"), "line.a.2");

    // Removing a line the record does not hold saves nothing and announces nothing.
    levels->RemoveContainer("line.c", [&] { lines.push_back("done"); }, {});
    levels->RemoveContainer("line.b", [&] { lines.push_back("done"); }, {});
    EXPECT_EQ(Take(), (std::vector<std::string>{"done", "removed line.b", "done"}));
    EXPECT_EQ(Owned("line.b"), "none");
}

TEST_F(PurchasesTest, AFailedSaveOfALevelLeavesTheRecordAsItWas) {
    FailWrites();
    Unlock("line.a");
    FailWrites(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"error"});
    EXPECT_EQ(Owned("line.a"), "line.a.0");
    // Dropping the cached savers makes the next load read the file, so the last check tells what
    // was stored and not what memory kept.
    ResetSavers();
    UserInfo::LoadData();
    manager = std::make_unique<TestLevelsManager>(
        std::vector<std::pair<std::string, std::vector<LevelPrice>>>{{"line.a", {{-1, -1}, {500, 30}}}});
    // The old pointer came from the replaced manager, so it has to be fetched again.
    levels = manager->Saver();
    EXPECT_EQ(Owned("line.a"), "line.a.0") << "nothing reached the file";
}

// A level is owned first and charged second, in the balance's own price; a level without a price
// there, or a line already complete, is refused and costs nothing.
TEST_F(PurchasesTest, BuyingALevelOwnsItThenCharges) {
    Buy(*UserInfo::GemsManagement(), "line.a");
    Buy(*UserInfo::MoneyManagement(), "line.b");  // 200, more than the balance
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"container line.a 1", "bought line.a.1", "change 100 70", "error"}));
    EXPECT_EQ(Owned("line.b"), "none") << "a purchase the balance cannot pay owns nothing";
    EXPECT_EQ(UserInfo::Money(), 100);
    UserInfo::MoneyManagement()->SetMoney(200, {}, {});
    Buy(*UserInfo::MoneyManagement(), "line.b");
    EXPECT_EQ(Take(), (std::vector<std::string>{"change 100 200", "container line.b 0", "bought line.b.0",
                                                "change 200 0"}));
    EXPECT_EQ(UserInfo::Gems(), 70);
    EXPECT_EQ(UserInfo::Money(), 0) << "a balance exactly at the price pays it";

    Buy(*UserInfo::GemsManagement(), "line.b");  // line.b.1 has no gems price
    EXPECT_EQ(Take(), std::vector<std::string>{"error"});
    EXPECT_EQ(Owned("line.b"), "line.b.0");
    // line.a.2 costs 60 of the 70 gems left. The repeat finds no next level, so the last 10 stay.
    Buy(*UserInfo::GemsManagement(), "line.a");
    Buy(*UserInfo::GemsManagement(), "line.a");  // complete
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"container line.a 2", "bought line.a.2", "change 70 10", "error"}));
    EXPECT_EQ(UserInfo::Gems(), 10);
}

// A one-shot item.
class TestItem : public Utilities::Shopping::Purchasable {
public:
    // The saver is kept by reference, so it must outlive the item.
    TestItem(std::string id, mpz_class cost, int32_t premium, Utilities::Shopping::PurchasableSaver& saver)
        : id_(std::move(id)), cost_(cost), premium_(premium), saver_(saver) {}
    std::string Id() const override { return id_; }
    mpz_class Cost() const override { return cost_; }
    int32_t PremiumCost() const override { return premium_; }
    Utilities::Shopping::PurchasableSaver* Saver() override { return &saver_; }

private:
    std::string id_;
    mpz_class cost_;
    int32_t premium_;
    Utilities::Shopping::PurchasableSaver& saver_;
};

// The charge fails after the level was owned: the level is taken back, so the record and the balance
// agree (nothing owned, nothing paid), in memory and in the stored document.
TEST_F(PurchasesTest, ALevelWhoseChargeFailsIsTakenBack) {
    // Counts writes under the saves folder: the first records the level, the second is the charge
    // and fails, and later ones pass, so that taking the level back can be stored.
    int writes = 0;
    engine::Files::SetWriteFaultForTests([&](const std::string& path) {
        return path.find("saves") != std::string::npos && ++writes == 2;  // the charge's write
    });
    Buy(*UserInfo::GemsManagement(), "line.a");
    FailWrites(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"container line.a 1", "container line.a 0", "error"}));
    EXPECT_EQ(Owned("line.a"), "line.a.0");
    EXPECT_EQ(UserInfo::Gems(), 100);
    EXPECT_EQ(StoredAmount("gems"), 100);
    auto stored = StoredRecord<Utilities::Shopping::PurchasableLevelsSaver::SaveData_v1>(manager->FileName());
    ASSERT_NE(stored, nullptr);
    // The line keeps its entry at level 0, because the first purchase was stored as an entry and
    // undoing it goes back one level.
    ASSERT_EQ(stored->items.size(), 1u);
    EXPECT_EQ(stored->items[0].currentLevel, 0);

    // A first level taken back leaves the line unowned again.
    writes = 0;
    // The count starts again from zero: the fault fires at exactly the second write, and a count
    // carried over would already be past it.
    engine::Files::SetWriteFaultForTests(
        [&](const std::string& path) { return path.find("saves") != std::string::npos && ++writes == 2; });
    Buy(*UserInfo::GemsManagement(), "line.b");
    FailWrites(false);
    // line.b had no level before the purchase, so undoing it removes the entry, where line.a went
    // back to 0.
    EXPECT_EQ(Take(), (std::vector<std::string>{"container line.b 0", "removed line.b", "error"}));
    EXPECT_EQ(Owned("line.b"), "none");
}

TEST_F(PurchasesTest, BuyingAnItemRecordsItThenCharges) {
    Utilities::Shopping::PurchasableSaver saver("health2.save", false);
    TestItem health("health.10.0", 40, -1, saver);
    auto bought = [&] { lines.push_back("bought"); };
    auto failed = [&] { lines.push_back("error"); };
    // An item, unlike a level, can be bought again: two purchases at 40 take the balance from 100
    // to 60 to 20. Gems are refused because the premium cost is -1.
    UserInfo::MoneyManagement()->Purchase(health, bought, failed);
    UserInfo::MoneyManagement()->Purchase(health, bought, failed);
    UserInfo::GemsManagement()->Purchase(health, bought, failed);  // no gems price
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"bought", "change 100 60", "bought", "change 60 20", "error"}));
    EXPECT_TRUE(health.IsPurchased);
    std::vector<std::string> purchases;
    saver.Load([&](auto record) { purchases = record->purchases; }, {});
    EXPECT_EQ(purchases, (std::vector<std::string>{"health.10.0", "health.10.0"}))
        << "bought twice, kept twice";

    TestItem other("health.10.1", 10, 5, saver);
    // Starts as true so that the check fails if the callback does not run.
    bool status = true;
    other.GetPurchasedStatus([&](bool s) { status = s; }, {});
    EXPECT_FALSE(status);
    FailWrites();
    // The price of 5 gems is well within the balance of 100, so the refusal comes from the failed
    // write.
    UserInfo::GemsManagement()->Purchase(other, bought, failed);
    FailWrites(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"error"});
    EXPECT_FALSE(other.IsPurchased);
    other.GetPurchasedStatus([&](bool s) { status = s; }, {});
    EXPECT_FALSE(status) << "the failed purchase left no id in the record";
    EXPECT_EQ(UserInfo::Gems(), 100);
}

}  // namespace
