/*
 * Takes the game through its whole start, from sign-in through loading and recovery to the "Game"
 * scene, and checks what the player sees and which files are left on disk. A test prepares a
 * phone's data folder, with documents, older saves or scripted service answers, before it starts
 * the game there. The outcome is then read from the recorded steps, the error id, the number of
 * times "Game" opened and the raw text of the documents. Phones are separate folders under one
 * data directory, which is how several devices and a shared cloud are played out in one process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/scenes/SceneActionsManager.h"
#include "app/services/AdsManager.h"
#include "app/startup/RecoveryLoads.h"
#include "e2e/StartupFixture.h"
#include "persistence/user/GameInfoSaver.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Files.h"
#include "platform/nrbf/NrbfTestSupport.h"

namespace {

using engine::Files;

class StartupTest : public testsupport::StartupFixture {
protected:
    // "features.save" as the older game wrote it: features "map" and "claim_xp", tutorial "move".
    static std::string OlderFeatures() {
        // The sample is kept as hex text. Lines beginning with "#" are notes and are dropped
        // before the rest is turned into bytes.
        std::istringstream lines(
            Files::ReadAll(std::string(TUSKVALE_TEST_DATA_DIR) + "/nrbf/older-features.hex"));
        std::string hex;
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("#")) hex += line + "\n";
        }
        return nrbftest::Bytes(hex);
    }
    bool Saw(const std::string& step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    std::string GuestDocument(const std::string& phone) const {
        return Files::Join(phone, "saves/save.json");
    }
    // The cloud folder lies beside the phone folders and not inside one, so the path depends on
    // the player alone.
    std::string CloudDocument(const std::string& player) const {
        return Files::Join(DataDir(), "tuskvale-cloud/player-" + player + "/cloud_save.json");
    }
};

TEST_F(StartupTest, GuestStartRecoversOnceAndTheNextStartSkipsIt) {
    const std::string phone = Phone("phone-a");
    Start(phone, std::nullopt, true);
    ASSERT_TRUE(InGame()) << ShownError();
    EXPECT_EQ(gameOpenings, 1);
    // The whole list is compared, so a step that is repeated, missing or out of order fails too.
    EXPECT_EQ(steps, (std::vector<std::string>{"loading.login", "loading.data", "loading.recovering"}));
    EXPECT_TRUE(Logged("Scene \"SignIn\" opened at frame "));
    EXPECT_TRUE(Logged("Scene \"Game\" opened at frame "));
    ASSERT_TRUE(Files::Exists(GuestDocument(phone)));
    // This searches the raw text, so it relies on the document being written without a space after
    // the colon.
    EXPECT_NE(Files::ReadAll(GuestDocument(phone)).find("\"dataHasBeenRecovered\":true"), std::string::npos);

    // The same folder is used again; the flag stored by the first start is what makes the recovery
    // step disappear.
    Start(phone, std::nullopt, true);
    ASSERT_TRUE(InGame());
    EXPECT_EQ(steps, (std::vector<std::string>{"loading.login", "loading.data"}));
}

TEST_F(StartupTest, TwoPhonesOfOnePlayerShareTheCloudDocument) {
    Start(Phone("phone-a"), "Ada");
    ASSERT_TRUE(InGame()) << ShownError();
    EXPECT_TRUE(Saw("loading.recovering"));
    ASSERT_TRUE(Files::Exists(CloudDocument("Ada")));
    EXPECT_FALSE(Files::Exists(GuestDocument(Phone("phone-a")))) << "the account plays on its own document";
    Frames(60 * 60);  // a minute of play: the background upload takes the recovered record to the cloud

    // The other phone finds the document the first one stored, recovery done.
    Start(Phone("phone-b"), "Ada");
    ASSERT_TRUE(InGame()) << ShownError();
    // phone-b begins with an empty folder, so only the cloud document can have told it that
    // recovery was done.
    EXPECT_FALSE(Saw("loading.recovering"));
    EXPECT_TRUE(Files::Exists(Files::Join(Phone("phone-b"), "saves/Ada_save.json")));
}

TEST_F(StartupTest, SignInFailureShowsItsStatusAndCancelPlaysAsTheGuest) {
    struct Row {
        const char* status;
        const char* error;  // "" : the start goes on as the guest
    };
    // Each row ends in exactly one of two ways: an error id on the screen, or an empty one and the
    // game running as the guest. The order matters, because the check after the loop expects the
    // last row to have reached the game.
    const Row rows[] = {
        {"NetworkError", "error.login.network_error"},
        {"InternalError", "error.login.internal_error"},
        {"DeveloperError", "error.login.developer_error"},
        {"Failed", "error.login.failed"},
        {"NotAuthenticated", "error.login.not_authenticated"},
        {"AlreadyInProgress", "error.login.already_in_progress"},
        {"Canceled", ""},
        {"UiSignInRequired", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        const std::string phone = Phone(std::string("phone-") + row.status);
        // The script must be in place before the start. For the first row it reads {"outcomes":
        // [{"status": "NetworkError"}]}.
        WriteServiceScript(phone, "sign-in.json",
                           std::string(R"({"outcomes": [{"status": ")") + row.status + "\"}]}");
        Start(phone, "Ada");
        EXPECT_EQ(ShownError(), row.error);
        EXPECT_EQ(InGame(), std::string(row.error).empty());
    }
    // From the screen, the guest goes on (once, however often the button is pressed).
    ErrorScreenUI* screen = ErrorScreen();
    ASSERT_EQ(screen, nullptr) << "the last row went on";
    WriteServiceScript(Phone("phone-x"), "sign-in.json", R"({"outcomes": [{"status": "NetworkError"}]})");
    Start(Phone("phone-x"), "Ada");
    ASSERT_NE(ErrorScreen(), nullptr);
    // Both presses come before the next frame, so the second arrives while the first is still
    // being acted on; gameOpenings of 1 shows that it started nothing more.
    ErrorScreen()->HandleGuest();
    ErrorScreen()->HandleGuest();
    RunUntilSettled();
    EXPECT_TRUE(InGame());
    EXPECT_EQ(gameOpenings, 1);
}

// A document that failed to load stays byte for byte as it was, whatever the player does next.
TEST_F(StartupTest, DocumentThatFailedToLoadIsNeverWrittenOver) {
    // A clean guest start produces a real document, which serves as the template for the damaged
    // one below.
    const std::string valid = [&] {
        Start(Phone("phone-ok"), std::nullopt, true);
        return Files::ReadAll(GuestDocument(Phone("phone-ok")));
    }();
    struct Row {
        const char* name;
        std::string text;
    };
    std::string unknownType = valid;
    // 25 is the length of "GameInfoSaver+SaveData_v1", and the replacement is just as long, so
    // only the type name changes. If the name were no longer in the document, find would give npos
    // and replace would throw.
    unknownType.replace(unknownType.find("GameInfoSaver+SaveData_v1"), 25, "SomethingElse+SaveData_v1");
    const Row rows[] = {{"corrupt", "{\"$type\": \"BigJSON"}, {"unknown type", unknownType}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder takes one letter, phone-c or phone-u, which keeps the space in "unknown type"
        // out of the path. A further row would need a letter of its own, or it would share
        // phone-u.
        const std::string phone = Phone(std::string("phone-") + (row.name[0] == 'c' ? "c" : "u"));
        Files::CreateDirectories(Files::Join(phone, "saves"));
        Files::WriteAtomic(GuestDocument(phone), row.text);
        Start(phone, std::nullopt, true);
        EXPECT_EQ(ShownError(), "loading.data.error");
        // Going on as the guest and retrying both meet the same damaged file, so the same error
        // has to come back each time.
        ErrorScreen()->HandleGuest();
        RunUntilSettled();
        EXPECT_EQ(ShownError(), "loading.data.error");
        ErrorScreen()->HandleRetry();
        RunUntilSettled();
        EXPECT_EQ(ShownError(), "loading.data.error");
        EXPECT_FALSE(InGame());
        bool saved = false, failed = false;
        // A save is requested directly, past the screen. It has to be refused before the call
        // returns, as no frame runs before the flags are checked.
        GameInfoSaver::Instance().SetRecoverData([&] { saved = true; }, [&] { failed = true; });
        EXPECT_TRUE(failed);
        EXPECT_FALSE(saved);
        EXPECT_EQ(Files::ReadAll(GuestDocument(phone)), row.text);
    }
}

TEST_F(StartupTest, CloudAnswerWithAnErrorLeavesTheCloudDocumentAndTheGuestPlaysOn) {
    Start(Phone("phone-a"), "Ada");
    ASSERT_TRUE(InGame());
    // The first start has created Ada's cloud document; this copy is what each failing phone is
    // measured against.
    const std::string stored = Files::ReadAll(CloudDocument("Ada"));
    struct Row {
        const char* outcome;
        const char* error;
    };
    // The first row fails when the document is opened, the second opens it but gets content that
    // cannot be parsed, so each shows a different error.
    const Row rows[] = {
        {R"({"operation": "open", "status": "TimeoutError", "times": 0})", "error.cloud_save.time_out"},
        {R"({"operation": "read", "content": "garbage", "times": 0})", "loading.data.error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.outcome);
        const std::string phone = Phone(std::string("phone-") + row.error);
        WriteServiceScript(phone, "saved-games.json", std::string(R"({"outcomes": [)") + row.outcome + "]}");
        Start(phone, "Ada");
        EXPECT_EQ(ShownError(), row.error);
        ErrorScreen()->HandleGuest();
        RunUntilSettled();
        EXPECT_TRUE(InGame()) << "the guest plays on the device's own document";
        // Forces a save while the guest plays. If the game still pointed at the account that
        // failed to load, these frames would let the write reach Ada's document.
        GameInfoSaver::Instance().SetRecoverData({}, {});
        Frames(10);
        EXPECT_EQ(Files::ReadAll(CloudDocument("Ada")), stored);
    }
}

// The guest path after a failed recovery load starts a clean pass: the earlier pass's late answers
// count for nothing, the record is marked only after three new completions, and "Game" opens once.
TEST_F(StartupTest, GuestAfterAFailedRecoveryNeedsThreeNewCompletions) {
    // Holding on to the callbacks lets the test decide when each load answers and in what order.
    struct Pending {
        RecoveryLoads::Done done;
        RecoveryLoads::Error error;
    };
    std::vector<Pending> pending;
    // Launch and not Start, because the loads have to be swapped before the start reaches
    // recovery. The single frame after it gives the Initializer time to exist.
    Launch(Phone("phone-a"), std::nullopt, true);
    Frames(1);
    Initializer* init = StartInitializer();
    ASSERT_NE(init, nullptr);
    init->recoveryLoads.assign(3, [&](RecoveryLoads::Done done, RecoveryLoads::Error error) {
        pending.push_back({std::move(done), std::move(error)});
    });
    for (int i = 0; i < 30 && pending.size() < 3; ++i)
        Frames(1);
    ASSERT_EQ(pending.size(), 3u);
    // Entries 0 to 2 belong to the first pass. One error is enough to fail it, while 0 and 1 stay
    // unanswered for later.
    pending[2].error();
    Frames(1);
    ASSERT_EQ(ShownError(), "loading.recovering.error");

    ErrorScreen()->HandleGuest();
    for (int i = 0; i < 30 && pending.size() < 6; ++i)
        Frames(1);
    ASSERT_EQ(pending.size(), 6u) << "a new pass with three new loads";
    pending[0].done();  // late answers of the first pass
    pending[1].done();
    pending[3].done();
    pending[4].done();
    Frames(40);
    EXPECT_FALSE(InGame());
    // Only answers 3 and 4 count. Had the late answers 0 and 1 been added, recovery would already
    // have passed three completions and the game would have opened.
    EXPECT_EQ(init->currentRecovery, 2);
    pending[5].done();
    RunUntilSettled();
    EXPECT_TRUE(InGame());
    EXPECT_EQ(gameOpenings, 1);
    EXPECT_NE(Files::ReadAll(GuestDocument(Phone("phone-a"))).find("\"dataHasBeenRecovered\":true"),
              std::string::npos);
}

// The recovery pass converts the older one-file saves once; an older file that cannot be read stops
// the start with the recovery error and stays as it is.
TEST_F(StartupTest, OlderFilesAreConvertedOnceAndAnUnreadableOneIsKept) {
    const std::string phone = Phone("phone-a");
    const std::string older = Files::Join(phone, "saves/features.save");
    Files::CreateDirectories(Files::Join(phone, "saves"));
    Files::WriteAtomic(older, OlderFeatures());
    // The second older file holds the gems; its value of 7 is what UserInfo::Gems has to return
    // after the conversion.
    Files::WriteAtomic(Files::Join(phone, "saves/gems.save"), nrbftest::Reference("older-money-small"));
    Start(phone, std::nullopt, true);
    ASSERT_TRUE(InGame()) << ShownError();
    const std::string document = Files::ReadAll(GuestDocument(phone));
    EXPECT_NE(document.find("\"claim_xp\""), std::string::npos) << "the older features are in the document";
    EXPECT_EQ(UserInfo::Gems(), 7) << "the older gems are the balance";
    EXPECT_NE(document.find("\"gems\""), std::string::npos);

    const std::string broken = Phone("phone-b");
    const std::string brokenFile = Files::Join(broken, "saves/features.save");
    Files::CreateDirectories(Files::Join(broken, "saves"));
    // Just the first 40 bytes are kept, so the file exists but cannot be read to its end.
    const std::string truncated = OlderFeatures().substr(0, 40);
    Files::WriteAtomic(brokenFile, truncated);
    Start(broken, std::nullopt, true);
    EXPECT_EQ(ShownError(), "loading.recovering.error");
    EXPECT_EQ(Files::ReadAll(brokenFile), truncated);
    ErrorScreen()->HandleGuest();  // a new pass, which meets the same file
    RunUntilSettled();
    EXPECT_EQ(ShownError(), "loading.recovering.error");
    EXPECT_FALSE(InGame());
    EXPECT_EQ(Files::ReadAll(brokenFile), truncated);
}

TEST_F(StartupTest, SignOutSignsInAgainFromTheStart) {
    Start(Phone("phone-a"), "Ada");
    ASSERT_TRUE(InGame());
    SceneActionsManager::LoadSceneWithLoadingScreen("SignOut");
    // "Game" may still be the active scene here, in which case the loop stops at once and only its
    // 30 closing frames run. The 60 frames that follow leave time for signing out and starting
    // again.
    RunUntilSettled();
    Frames(60);
    EXPECT_TRUE(InGame());
    // One opening from Start and one after the sign-out; the count is reset only by Launch, which
    // is not called in between.
    EXPECT_EQ(gameOpenings, 2);
    EXPECT_TRUE(Logged("Games service signed out"));
}

TEST_F(StartupTest, RewardedAdsInTheRunningGameAndTheAnalyticsFile) {
    const std::string phone = Phone("phone-a");
    // Only the gems unit is scripted to find no ad, so the two ads shown below must end
    // differently.
    WriteServiceScript(phone, "ads.json", R"({"headlessFrames": 20, "outcomes": [
        {"operation": "load", "result": "noFill", "unit": "tuskvale/rewarded/gems", "times": 0}]})");
    Start(phone, std::nullopt, true);
    ASSERT_TRUE(InGame());
    ASSERT_TRUE(AdsManager::Instance);
    std::string revive, gems;
    // Each callback appends its own letter, so the string records which ones ran and in what
    // order: "RC" is the first and then the third, with the second never called.
    AdsManager::Instance->reviveAd->Show([&] { revive += "R"; }, [&] { revive += "F"; },
                                         [&] { revive += "C"; });
    AdsManager::Instance->recieveGemsAd->Show([&] { gems += "R"; }, [&] { gems += "F"; },
                                              [&] { gems += "C"; });
    // Twice the scripted headlessFrames of 20, enough for the revive ad to run to its end.
    Frames(40);
    EXPECT_EQ(revive, "RC");
    EXPECT_EQ(gems, "F");
    const std::string lines = Files::ReadAll(Files::Join(phone, "analytics.jsonl"));
    EXPECT_NE(lines.find("\"event\":\"initialize\""), std::string::npos);
    EXPECT_NE(lines.find("\"placement\":\"tuskvale/rewarded/revive\""), std::string::npos);
    // The ad that failed to load must leave no trace in the analytics file, whereas the revive ad
    // has its placement there.
    EXPECT_EQ(lines.find("rewarded/gems"), std::string::npos);
}

}  // namespace
