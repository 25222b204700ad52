#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/SceneObject.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "progression/ProgressionTest.h"
#include "progression/money/GemsUI.h"
#include "progression/money/MoneyUI.h"
#include "progression/money/UserMoneyManagement.h"

namespace {

using Utilities::Shopping::UserMoneyManagement;

class BalancesTest : public testprogression::ProgressionTest {
protected:
    // What a balance answered and announced, in order, with the mirror each listener saw.
    struct Journal {
        std::vector<std::string> lines;
        void Follow(UserMoneyManagement& balance, const mpz_class& (*mirror)()) {
            balance.OnMoneyChange.Subscribe([this, mirror](const mpz_class& old, const mpz_class& now) {
                lines.push_back("change " + old.get_str() + " " + now.get_str() + " mirror " +
                                mirror().get_str());
            });
        }
        UserMoneyManagement::AmountCallback Done() {
            return [this](const mpz_class& now) { lines.push_back("done " + now.get_str()); };
        }
        std::function<void()> Error() {
            return [this] { lines.push_back("error"); };
        }
    };

    static mpz_class Current(UserMoneyManagement& balance) {
        mpz_class amount = -12345;
        balance.GetCurrentAmount([&](const mpz_class& a) { amount = a; }, {});
        return amount;
    }

    // The older gems.save a .NET build wrote, holding `amount` (it fits in 31 bits and a sign).
    static std::string OlderGems(int32_t amount) {
        std::string bytes = nrbftest::Reference("older-money-small");
        return nrbftest::Patched(
            bytes, "07 00 00 00 0A",
            nrbftest::Hex(std::string(reinterpret_cast<const char*>(&amount), 4)) + " 0A");
    }
};

TEST_F(BalancesTest, ChangesAnswerFirstThenAnnounceAndMayGoBelowZero) {
    UserInfo::LoadData();
    UserMoneyManagement& money = *UserInfo::MoneyManagement();
    Journal journal;
    journal.Follow(money, &UserInfo::Money);
    money.SetMoney(100, journal.Done(), journal.Error());
    money.RemoveMoney(150, journal.Done(), journal.Error());
    money.AddMoney(0, journal.Done(), journal.Error());
    money.AddMoney(70, journal.Done(), journal.Error());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"done 100", "change 0 100 mirror 100", "done -50",
                                        "change 100 -50 mirror -50", "done -50", "change -50 -50 mirror -50",
                                        "done 20", "change -50 20 mirror 20"}));
    EXPECT_EQ(StoredAmount("money"), mpz_class(20));
    EXPECT_EQ(StoredAmount("gems"), std::nullopt) << "the other balance has its own record";
}

// A save that fails leaves the record on disk, the cached record and the mirror as they were, and
// announces nothing.
TEST_F(BalancesTest, AFailedSaveChangesNothing) {
    UserInfo::LoadData();
    UserMoneyManagement& gems = *UserInfo::GemsManagement();
    gems.SetMoney(100, {}, {});
    Journal journal;
    journal.Follow(gems, &UserInfo::Gems);
    FailWrites();
    gems.RemoveMoney(30, journal.Done(), journal.Error());
    gems.SetMoney(5, journal.Done(), journal.Error());
    FailWrites(false);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"error", "error"}));
    EXPECT_EQ(UserInfo::Gems(), 100);
    EXPECT_EQ(Current(gems), 100);
    EXPECT_EQ(StoredAmount("gems"), mpz_class(100));
    // The next change starts from the stored amount.
    gems.AddMoney(1, journal.Done(), {});
    EXPECT_EQ(journal.lines.back(), "change 100 101 mirror 101");
}

TEST_F(BalancesTest, AChangeOfUserReloadsEachBalanceFromZero) {
    UserInfo::LoadData();
    UserMoneyManagement& money = *UserInfo::MoneyManagement();
    money.SetMoney(100, {}, {});
    SignIn();
    Later();
    money.SetMoney(250, {}, {});
    Frames(4);
    Journal journal;
    journal.Follow(money, &UserInfo::Money);
    UserInfo::HandleLogout();
    Frames(4);
    SignIn();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"change 0 100 mirror 100", "change 0 250 mirror 250"}));
}

// A stored amount that is no whole number fails the balance's loads with a clear error: it is neither
// read as 0 nor thrown through the frame, and the record is left as it is.
TEST_F(BalancesTest, AnUnreadableAmountFailsTheLoad) {
    for (const char* text : {"1o0", "12k", "-", "lots"}) {
        SCOPED_TRACE(text);
        UserInfo::LoadData();
        UserInfo::MoneyManagement()->SetMoney(100, {}, {});
        ResetSavers();
        const std::string good = engine::Files::ReadAll(SavesPath("save.json"));
        const size_t at = good.find("\"100\"");
        ASSERT_NE(at, std::string::npos) << good;
        const std::string bad = std::string(good).replace(at, 5, "\"" + std::string(text) + "\"");
        engine::Files::WriteAtomic(SavesPath("save.json"), bad);

        engine::Log::ClearRecent();
        UserInfo::LoadData();
        UserMoneyManagement& money = *UserInfo::MoneyManagement();
        Journal journal;
        money.GetCurrentAmount(journal.Done(), journal.Error());
        money.AddMoney(5, journal.Done(), journal.Error());
        Frames(2);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"error", "error"}));
        EXPECT_EQ(UserInfo::Money(), 0) << "the mirror was never given an amount";
        EXPECT_TRUE(Logged("The balance 'money' could not be read"));
        EXPECT_EQ(engine::Files::ReadAll(SavesPath("save.json")), bad);
        ResetSavers();
        engine::Files::Delete(SavesPath("save.json"));
    }
}

// The older gems.save becomes the "gems" record once; after that the record answers, whatever the
// older file holds or whether it is still there.
TEST_F(BalancesTest, TheOlderGemsAreConvertedOnce) {
    struct Row {
        const char* name;
        std::string olderFile;
        mpz_class amount;
    };
    const Row rows[] = {
        {"40 gems", OlderGems(40), 40},
        {"a balance past 31 bits", nrbftest::Reference("older-money-large"),
         mpz_class("-98765432109876543210987")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PutOlderFile("gems.save", row.olderFile);
        UserInfo::LoadData();
        EXPECT_EQ(UserInfo::Gems(), row.amount);
        EXPECT_EQ(StoredAmount("gems"), row.amount);
        ResetSavers();

        PutOlderFile("gems.save", OlderGems(7));
        UserInfo::LoadData();
        EXPECT_EQ(UserInfo::Gems(), row.amount) << "not read again";
        ResetSavers();
        engine::Files::Delete(SavesPath("gems.save"));
        UserInfo::LoadData();
        EXPECT_EQ(UserInfo::Gems(), row.amount);
        ResetSavers();
        engine::Files::Delete(SavesPath("save.json"));
    }
}

// Signed in, the older gems come from the player's saved game of that name, converted once.
TEST_F(BalancesTest, ASignedInPlayersOlderGemsComeFromTheCloud) {
    PutInCloud("gems.save", OlderGems(40));
    UserInfo::LoadData();
    EXPECT_EQ(UserInfo::Gems(), 0) << "no older file on this device";
    SignIn();
    EXPECT_EQ(UserInfo::Gems(), 40);
    UserInfo::GemsManagement()->AddMoney(2, {}, {});
    PutInCloud("gems.save", OlderGems(7));
    Later();
    UserInfo::HandleLogout();
    Frames(4);
    SignIn();
    EXPECT_EQ(UserInfo::Gems(), 42) << "not converted again";
}

// An older gems.save that cannot be read is kept untouched and the load fails: the player's gems are
// never replaced by a stored 0.
TEST_F(BalancesTest, AnUnreadableOlderGemsFileIsKept) {
    const std::string cut = OlderGems(40).substr(0, 200);
    PutOlderFile("gems.save", cut);
    UserInfo::LoadData();
    Journal journal;
    UserInfo::GemsManagement()->GetCurrentAmount(journal.Done(), journal.Error());
    EXPECT_EQ(journal.lines, std::vector<std::string>{"error"});
    EXPECT_EQ(engine::Files::ReadAll(SavesPath("gems.save")), cut);
    EXPECT_EQ(StoredAmount("gems"), std::nullopt);
    EXPECT_TRUE(Logged("kept as it is"));
}

// The menu labels show their balance in the big-number text, follow its changes, and let go of it
// when removed (the balances outlive the menus).
TEST_F(BalancesTest, TheLabelsFollowTheirBalance) {
    UserInfo::LoadData();
    UserInfo::MoneyManagement()->SetMoney(12345, {}, {});
    UserInfo::GemsManagement()->SetMoney(40, {}, {});
    auto* object = engine::SceneObject::Create("Balances");
    auto* moneyLabel = object->AddComponent<engine::Label>();
    auto* money = object->AddComponent<Utilities::Shopping::MoneyUI>();
    money->label = moneyLabel;
    auto* gemsObject = engine::SceneObject::Create("Gems");
    auto* gemsLabel = gemsObject->AddComponent<engine::Label>();
    auto* gems = gemsObject->AddComponent<Utilities::Shopping::GemsUI>();
    gems->label = gemsLabel;
    gems->prefix = "+";
    Frames(1);
    EXPECT_EQ(moneyLabel->text, "12.34k");
    EXPECT_EQ(gemsLabel->text, "+40");
    UserInfo::GemsManagement()->RemoveMoney(50, {}, {});
    EXPECT_EQ(gemsLabel->text, "+-10");
    engine::Engine::Destroy(object);
    Frames(1);
    UserInfo::MoneyManagement()->AddMoney(1, {}, {});  // no label left to update
    EXPECT_EQ(UserInfo::Money(), 12346);
}

}  // namespace
