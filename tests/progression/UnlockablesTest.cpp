/*
 * Checks how unlocking and locking ids changes the saver's list, what is announced, and what
 * reaches storage. The fixture records each announcement as text in order, and Take() empties that
 * record so a test can compare one stretch of calls at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/user/UserInfo.h"
#include "progression/ProgressionTest.h"
#include "progression/unlockables/UnlockableSaver.h"

namespace {

class UnlockablesTest : public testprogression::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        UserInfo::LoadData();
        // Points into the manager's singleton, so it must not be used once TearDown has reset it.
        saver = &UnlockablesManager::Instance().Saver;
        saver->OnUnlock.Subscribe([this](const std::string& id) { lines.push_back("unlock " + id); });
        saver->OnLock.Subscribe([this](const std::string& id) { lines.push_back("lock " + id); });
    }
    void TearDown() override {
        UnlockablesManager::Reset();
        ProgressionTest::TearDown();
    }
    bool Unlocked(const std::string& id) {
        // Stays false if no answer comes, and is captured by reference, so the callback has to run
        // before IsUnlocked returns.
        bool answer = false;
        saver->IsUnlocked(id, [&](bool b) { answer = b; }, {});
        return answer;
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    UnlockableSaver* saver = nullptr;
    std::vector<std::string> lines;
};

TEST_F(UnlockablesTest, RepeatedUnlocksAndLocksFollowTheList) {
    saver->Unlock("rifle", {}, {});
    saver->Unlock("rifle", {}, {});
    EXPECT_EQ(saver->Cache()->List, (std::vector<std::string>{"rifle", "rifle"}));
    saver->Lock("rifle", {}, {});
    saver->Lock("ghost", {}, {});  // not unlocked: still saved and announced
    EXPECT_EQ(Take(), (std::vector<std::string>{"unlock rifle", "unlock rifle", "lock rifle", "lock ghost"}));
    // One "rifle" is still in the list here, yet the saver already answers false.
    EXPECT_FALSE(Unlocked("rifle"));
    // The remaining occurrence unlocks it again once the record is read anew.
    saver->ClearCache();
    EXPECT_TRUE(Unlocked("rifle"));
}

TEST_F(UnlockablesTest, UnlockingSeveralSkipsOwnedIdsButNotRepeatsWithinTheCall) {
    saver->Unlock("a", {}, {});
    // Drops "unlock a", leaving only the next call's announcements to compare.
    Take();
    bool done = false;
    saver->Unlock(std::vector<std::string>{"a", "b", "b", "c"}, [&] { done = true; }, {});
    EXPECT_TRUE(done);
    // "a" is skipped as already owned, but both "b" entries pass, so the list grows from one to
    // four.
    EXPECT_EQ(Take(), (std::vector<std::string>{"unlock b", "unlock b", "unlock c"}));
    EXPECT_EQ(saver->Cache()->List, (std::vector<std::string>{"a", "b", "b", "c"}));
    auto stored = StoredRecord<UnlockableSaver::SaveData_v1>("unlockables");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->List.size(), 4u);
}

TEST_F(UnlockablesTest, AFailedSaveChangesNothing) {
    int errors = 0;
    FailWrites();
    saver->Unlock("a", {}, [&] { ++errors; });
    saver->Unlock(std::vector<std::string>{"b"}, {}, [&] { ++errors; });
    FailWrites(false);
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(Unlocked("a"));
    // Both overloads leave the cached list as it was, not just the stored record.
    EXPECT_TRUE(saver->Cache()->List.empty());
}

}  // namespace
