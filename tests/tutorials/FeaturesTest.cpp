/*
 * Tests the saving of unlocked features and completed tutorials, and the gates that hide objects
 * until their feature is unlocked. The helpers read results back in two ways: Loaded asks the
 * saver, while Stored reads the document file itself, so a test can tell what is held in memory
 * from what reached the disk. The cases cover repeated calls, failed writes, a change of user, and
 * the conversion of the older file, both on the local disk and in the cloud.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/SaversTest.h"
#include "platform/core/SceneObject.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "tutorials/FeaturesManager.h"
#include "tutorials/HideFeatureObject.h"

namespace {

using testsavers::Answer;
using Utilities::Tutorial::FeaturesManager;
using Utilities::Tutorial::FeaturesSaver;
using Utilities::Tutorial::HideFeatureObject;
using Strings = std::vector<std::string>;

// The bytes of a hex fixture in tests/data/nrbf ('#' starts a comment).
std::string HexFixture(const std::string& name) {
    std::istringstream lines(engine::Files::ReadAll(std::string(TUSKVALE_TEST_DATA_DIR) + "/nrbf/" + name));
    std::string hex;
    for (std::string line; std::getline(lines, line);) {
        // Only a '#' in the first column drops a line; one further along would be passed on with
        // the hex digits.
        if (!line.starts_with("#")) hex += line + "\n";
    }
    return nrbftest::Bytes(hex);
}

class FeaturesTest : public testsavers::SaversTest {
protected:
    static FeaturesSaver& Saver() { return FeaturesManager::Instance().Saver(); }

    static std::shared_ptr<FeaturesSaver::SaveData_v1> Loaded() {
        Answer<FeaturesSaver::SaveData_v1> answer;
        Saver().Load(answer.OnLoad(), answer.OnError());
        // The answer may take some frames to arrive, so the record is read only after them.
        Frames(4);
        return answer.record;
    }
    static std::shared_ptr<FeaturesSaver::SaveData_v1> Stored(const std::string& file = "save.json") {
        auto document = DocumentFile(file);
        // Null when there is no document file, which lets tests assert that nothing was written.
        return document ? document->Read<FeaturesSaver::SaveData_v1>("features") : nullptr;
    }
    static void Unlock(const std::string& id) {
        // The empty callbacks drop the outcome, so a failed unlock shows only in the checks that
        // follow.
        Saver().UnlockFeatures(id, {}, {});
        Frames(4);
    }

    // A gate for `feature` on an object of its own.
    static engine::SceneObject& Gate(const std::string& feature) {
        engine::SceneObject* object = engine::SceneObject::Create("gate " + feature);
        // The object is already active when the id is set. That is early enough, because a gate
        // decides at its first tick and tests run a frame before they look.
        object->AddComponent<HideFeatureObject>()->featureId = feature;
        return *object;
    }
};

TEST_F(FeaturesTest, GatesHideUntilTheirFeatureIsUnlocked) {
    engine::SceneObject& map = Gate("map");
    engine::SceneObject& shop = Gate("shop");
    Frames(1);
    EXPECT_TRUE(Saver().Features().empty());
    EXPECT_TRUE(Saver().Tutorials().empty());
    EXPECT_FALSE(map.ActiveSelf());
    EXPECT_FALSE(shop.ActiveSelf());

    // No frame runs between this call and the checks, so the gate has to react within the unlock
    // itself, although its object is inactive by then.
    Saver().UnlockFeatures("map", {}, {});
    EXPECT_TRUE(map.ActiveSelf()) << "a gate on screen shows at once";
    EXPECT_FALSE(shop.ActiveSelf());

    engine::SceneObject& later = Gate("map");
    Frames(1);
    EXPECT_TRUE(later.ActiveSelf()) << "a gate of an unlocked feature shows at its first tick";
}

TEST_F(FeaturesTest, AFeatureIsUnlockedOnceWhileEveryCompletionIsRecorded) {
    Strings unlocked, completed;
    Saver().OnFeatureUnlocked.Subscribe([&](const std::string& id) { unlocked.push_back(id); });
    // Both subscriptions append to one list, so a single unlock gives two entries and a repeated
    // event would give four.
    FeaturesManager::Instance().OnFeatureUnlocked.Subscribe(
        [&](const std::string& id) { unlocked.push_back(id); });
    Saver().OnTutorialCompleted.Subscribe([&](const std::string& id) { completed.push_back(id); });

    Answer<FeaturesSaver::SaveData_v1> unlocks;
    Saver().UnlockFeatures("map", unlocks.OnDone(), unlocks.OnError());
    const engine::DateTime firstSave = Stored()->lastModifiedTime;
    // Moves the time on, so that a second save would carry a different lastModifiedTime.
    Later();
    Saver().UnlockFeatures("map", unlocks.OnDone(), unlocks.OnError());
    // The unlock that changes nothing still reports done, which makes 1 + 1 = 2.
    EXPECT_EQ(unlocks.done, 2);
    EXPECT_EQ(unlocked, (Strings{"map", "map"})) << "the saver's event and the manager's relay, once";
    EXPECT_EQ(Stored()->features, Strings{"map"});
    EXPECT_EQ(Stored()->lastModifiedTime, firstSave) << "the second unlock saves nothing";

    for (int i = 0; i < 2; ++i)
        Saver().CompleteTutorial("move", {}, {});
    EXPECT_EQ(completed, (Strings{"move", "move"}));
    // The record is a list and keeps the repeat, while the set in memory holds the id once.
    EXPECT_EQ(Stored()->tutorials, (Strings{"move", "move"}));
    EXPECT_EQ(Saver().Tutorials(), std::set<std::string>{"move"});
}

TEST_F(FeaturesTest, AFailedSaveChangesNeitherTheRecordNorTheSetsAndRaisesNothing) {
    // Saved while writes still work, so that the checks can tell an unchanged record from an empty
    // one. The listeners are added afterwards and do not count this unlock.
    Unlock("map");
    int events = 0;
    Saver().OnFeatureUnlocked.Subscribe([&](const std::string&) { ++events; });
    Saver().OnTutorialCompleted.Subscribe([&](const std::string&) { ++events; });

    FailWrites();
    Answer<FeaturesSaver::SaveData_v1> failed;
    Saver().UnlockFeatures("shop", failed.OnDone(), failed.OnError());
    Saver().CompleteTutorial("move", failed.OnDone(), failed.OnError());
    FailWrites(false);

    EXPECT_EQ(failed.done, 0);
    // One error for each of the two refused calls, and no done beside it.
    EXPECT_EQ(failed.errors, 2);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Saver().Features(), std::set<std::string>{"map"});
    EXPECT_TRUE(Saver().Tutorials().empty());
    // The cached record and the file are checked alike: a failed save must not leave the cache
    // ahead of the disk.
    for (const auto& record : {Saver().Cache(), Stored()}) {
        EXPECT_EQ(record->features, Strings{"map"});
        EXPECT_TRUE(record->tutorials.empty());
    }
}

// The older file as .NET wrote it becomes the "features" record once; the file stays as it was.
TEST_F(FeaturesTest, TheOlderFeaturesFileIsConvertedOnce) {
    struct Row {
        const char* name;
        std::string bytes;
        Strings features;
        Strings tutorials;
    };
    // The second row has no tutorials list, only a null, which has to load as an empty list.
    const std::vector<Row> rows = {
        {"both lists", HexFixture("older-features.hex"), {"map", "claim_xp"}, {"move"}},
        {"a list never filled (null)", nrbftest::Reference("older-features-null-list"), {"map"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetSavers();
        // Without this the second row would find the record converted by the first and never reach
        // its own older file.
        engine::Files::Delete(SavesPath("save.json"));
        engine::Files::CreateDirectories(SavesPath(""));
        engine::Files::WriteAtomic(SavesPath("features.save"), row.bytes);

        auto record = Loaded();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->features, row.features);
        EXPECT_EQ(record->tutorials, row.tutorials);
        // Loading fills the saver's sets as well as the record it returns.
        EXPECT_EQ(Saver().Features(), std::set<std::string>(row.features.begin(), row.features.end()));
        ASSERT_TRUE(Stored());
        EXPECT_EQ(Stored()->features, row.features);
        EXPECT_EQ(engine::Files::ReadAll(SavesPath("features.save")), row.bytes) << "the older file is kept";

        // Later runs read the record, not the older file.
        engine::Files::WriteAtomic(SavesPath("features.save"), HexFixture("older-features.hex") + "x");
        ResetSavers();
        // In the second row the replaced file also lists claim_xp, so converting again would show
        // up as an extra feature.
        EXPECT_EQ(Loaded()->features, row.features);
    }
}

TEST_F(FeaturesTest, ASignedInPlayersOlderSavedGameIsConvertedIntoTheCloudDocument) {
    // Put in place before the sign-in, so that the player's first load finds it.
    PutInCloud("features.save", HexFixture("older-features.hex"));
    SignIn();
    auto record = Loaded();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->features, (Strings{"map", "claim_xp"}));
    // A signed-in player's document has a file name of its own, so Stored without an argument
    // still means the signed-out one.
    EXPECT_EQ(Stored("Ada_save.json")->tutorials, Strings{"move"}) << "stored in the player's document";
    EXPECT_FALSE(Stored()) << "the signed-out document is left alone";
}

TEST_F(FeaturesTest, AnUnreadableOlderSavedGameFailsTheLoadAndIsKept) {
    const std::string unreadable = "\x01\x02 not a stream";
    PutInCloud("features.save", unreadable);
    SignIn();
    Answer<FeaturesSaver::SaveData_v1> answer;
    Saver().Load(answer.OnLoad(), answer.OnError());
    Frames(4);
    EXPECT_EQ(answer.done, 0);
    EXPECT_EQ(answer.errors, 1);
    // A stored default would be found by later loads, and the older saved game would then be
    // passed over for good.
    EXPECT_FALSE(Stored("Ada_save.json")) << "no default stands in for it";
    EXPECT_EQ(CloudBytes("features.save"), unreadable);
}

TEST_F(FeaturesTest, AfterAChangeOfUserTheSetsComeFromThatUsersRecord) {
    SignIn();
    Unlock("shop");
    EXPECT_TRUE(Saver().Features().contains("shop"));

    UserInfo::HandleLogout();
    Frames(4);
    // The sets are looked at only after a load, because the load fills them from the current
    // user's record.
    Loaded();
    EXPECT_FALSE(Saver().Features().contains("shop"));

    SignIn();
    Loaded();
    EXPECT_TRUE(Saver().Features().contains("shop"));
}

}  // namespace
