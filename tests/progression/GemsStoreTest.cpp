/*
 * Drives the gem purchase path from the payment sheet to the saved balance, with a local store
 * standing in for the real one. A test starts a purchase, presses Pay or Cancel on the sheet and
 * runs frames; the manager then turns a completed purchase into gems and an analytics event. The
 * tests check the balance, the stored record and the events, for completed, refused, pending and
 * unsaved purchases. The store and the write fault are global, so the fixture sets them up and
 * clears them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalStore.h"
#include "platform/services/Store.h"
#include "progression/ProgressionTest.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/store/GemsIAPManager.h"
#include "progression/store/PendingGemGrants.h"
#include "support/AnalyticsEvents.h"

namespace {

using engine::services::LocalStore;
constexpr const char* kGems1 = "com.quillmoss.tuskvale.gems_1";

// The gems store's catalogue in a scene, a local store selling its two products and one it does not
// know, and the balances of the signed-out player.
class GemsStoreTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        // The third product is on sale here but absent from the list MakeManager fills, so paying
        // for it reaches a manager that has no gem amount for it.
        store = std::make_shared<LocalStore>(
            std::vector<engine::services::StoreProduct>{{kGems1, "Handful", "0,99 €", 0.99, "EUR"},
                                                        {"gems_2", "Pouch", "4,99 €", 4.99, "EUR"},
                                                        {"com.other.coins", "Coins", "1,99 €", 1.99, "EUR"}});
        engine::services::Store::SetInstance(store);
        MakeManager();
    }
    void TearDown() override {
        // The write fault is set through a static function, so it is cleared here too, lest it
        // outlive the test that set it.
        engine::Files::SetWriteFaultForTests(nullptr);
        engine::services::Store::SetInstance(nullptr);
        ProgressionTest::TearDown();
    }
    void MakeManager() {
        // A previous catalogue is destroyed and given a frame to go before the new one is built,
        // so two managers do not answer the same purchase.
        if (manager) engine::Engine::Destroy(manager->Owner());
        Frames(1);
        engine::Engine::BeginBuild();
        manager = engine::SceneObject::Create("Catalogue")->AddComponent<GemsIAPManager>();
        // The list is filled between BeginBuild and EndBuild, so it is complete before the build
        // ends and the frames run.
        manager->products = {{kGems1, "store.gems_1", 80, {}}, {"gems_2", "store.gems_2", 450, {}}};
        engine::Engine::EndBuild();
        Frames(2);
    }
    // Buys through the payment sheet: Pay pressed, the store's answer let through.
    void Buy(const std::string& product) {
        store->InitiatePurchase(product);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(store->Overlay(), nullptr);
        store->Overlay()->Pay();
        Frames(3);
    }
    static std::vector<std::string> Resources() { return testsupport::ResourceEvents(); }
    static mpz_class Gems() { return UserInfo::Gems(); }

    std::shared_ptr<LocalStore> store;
    GemsIAPManager* manager = nullptr;
};

TEST_F(GemsStoreTest, ACompletedPurchaseGrantsItsGemsOnceAndReportsIt) {
    Buy(kGems1);
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(Resources(), std::vector<std::string>{std::string("real iap ") + kGems1 + " 0.99"});
    EXPECT_FALSE(store->PurchaseInProgress());

    // The store reporting the same purchase again grants nothing more.
    engine::services::StorePurchase again{*store->GetProduct(kGems1), "repeated"};
    // Both calls carry the id "repeated", which differs from that of the bought purchase: the
    // first adds 80 to the 80 already there, the second adds nothing.
    manager->ProcessPurchase(again);
    manager->ProcessPurchase(again);
    Frames(2);
    EXPECT_EQ(Gems(), 160) << "a new purchase id is a new purchase, once";
    EXPECT_EQ(StoredAmount("gems"), 160);
}

// What the store answers, and what reaches the balance.
TEST_F(GemsStoreTest, OnlyACompletedPaymentOfAKnownProductGrantsGems) {
    struct Row {
        const char* name;
        const char* product;
        // Without a value no result is scripted, and the button pressed on the sheet decides.
        std::optional<LocalStore::Outcome::Result> outcome;
        bool pressCancel;
        int gems;
    };
    const Row rows[] = {
        {"declined", kGems1, LocalStore::Outcome::Result::Failure, false, 0},
        {"cancelled by the script", kGems1, LocalStore::Outcome::Result::Cancel, false, 0},
        {"cancelled on the sheet", kGems1, std::nullopt, true, 0},
        {"outside the catalogue", "com.other.coins", std::nullopt, false, 0},
        {"the second product", "gems_2", std::nullopt, false, 450},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting each row from zero lets the gems column be an absolute balance instead of a
        // running sum.
        UserInfo::GemsManagement()->SetMoney(0, {}, {});
        if (row.outcome) store->AddOutcome({*row.outcome, "", 1});
        int failures = 0;
        auto handle =
            store->OnPurchaseFailed.Subscribe([&](const engine::services::StoreProduct&,
                                                  engine::services::PurchaseFailureReason) { ++failures; });
        store->InitiatePurchase(row.product);
        ASSERT_NE(store->Overlay(), nullptr);
        if (row.pressCancel) {
            store->Overlay()->Cancel();
        } else {
            store->Overlay()->Pay();
        }
        Frames(3);
        // The callback holds a reference to this round's counter, so it must be gone before the
        // round ends.
        store->OnPurchaseFailed.Unsubscribe(handle);
        EXPECT_EQ(Gems(), row.gems);
        // The unknown product counts no failure: its payment succeeds in the store, and it is the
        // manager that refuses the gems.
        EXPECT_EQ(failures, row.outcome || row.pressCancel ? 1 : 0);
        EXPECT_FALSE(store->PurchaseInProgress());
    }
    EXPECT_TRUE(Logged("grants nothing")) << "the unknown product is logged as an error";
    EXPECT_EQ(Resources(), std::vector<std::string>{"real iap gems_2 4.99"});
}

TEST_F(GemsStoreTest, APendingPaymentGrantsWhenItCompletes) {
    store->GetSettings().pendingFrames = 30;
    store->AddOutcome({LocalStore::Outcome::Result::Pending, kGems1, 1});
    int pending = 0;
    store->OnPurchasePending.Subscribe(*manager, [&](const engine::services::StoreProduct&) { ++pending; });
    Buy(kGems1);
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(store->PurchaseInProgress());
    // Buy has run only 3 frames, short of the 30 the payment waits; 30 more take it past the end.
    Frames(30);
    EXPECT_EQ(Gems(), 80);
}

// Gems paid for and not saved stay written down and reach the balance at the next start, once.
TEST_F(GemsStoreTest, AGrantThatCouldNotBeSavedIsGrantedOnceAtTheNextStart) {
    // The fault hits paths containing "saves". The balance cannot be written, while the file of
    // pending grants still can, which the check on its single entry relies on.
    engine::Files::SetWriteFaultForTests(
        [](const std::string& path) { return path.find("saves") != std::string::npos; });
    Buy(kGems1);
    engine::Files::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(Gems(), 0);
    PendingGemGrants file;
    file.Load();
    ASSERT_EQ(file.Pending().size(), 1u);
    EXPECT_EQ(file.Pending()[0].amount, 80);

    // A new run: the balances and the catalogue made again.
    for (int run = 0; run < 2; ++run) {
        engine::Engine::Destroy(manager->Owner());
        // MakeManager destroys whatever this pointer names, so it must be null once the owner has
        // been destroyed here.
        manager = nullptr;
        Frames(1);
        ResetSavers();
        UserInfo::LoadData();
        MakeManager();
        // The first run pays the pending 80; the second would show 160 if the entry had not been
        // removed.
        EXPECT_EQ(Gems(), 80) << "run " << run;
        EXPECT_EQ(StoredAmount("gems"), 80);
    }
    file.Load();
    EXPECT_TRUE(file.Pending().empty());
    EXPECT_EQ(Resources().size(), 1u) << "the purchase was reported when it completed, not again";
}

}  // namespace
