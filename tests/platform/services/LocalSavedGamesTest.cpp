/*
 * Runs the local saved games service as two devices, a and b, that share one cloud folder and one
 * player. The usual path is open, then read or commit with the metadata the open gave back; a
 * commit made from older metadata becomes a conflict that the next open settles. Answers come
 * through callbacks in a later frame, so the helpers make the call, run a frame and return what
 * arrived. Time is a clock in the fixture that each helper commit moves on, which makes "most
 * recent" certain. Scripted outcomes stand in for failures, odd contents and commits by other
 * devices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/services/LocalSavedGames.h"
#include "support/EngineTest.h"

namespace {

using engine::services::ConflictResolutionStrategy;
using engine::services::DataSource;
using engine::services::LocalSavedGames;
using engine::services::SavedGameMetadata;
using engine::services::SavedGameOutcome;
using engine::services::SavedGameStatus;

// What a callback delivered. The status stays empty until the answer arrives, which tells "no
// answer yet" from a failure.
struct Answer {
    std::optional<SavedGameStatus> status;
    std::optional<SavedGameMetadata> metadata;
    std::string bytes;
};

// Two devices of one player on one cloud folder.
class LocalSavedGamesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cloud = engine::Files::Join(DataDir(), "cloud");
        a = std::make_shared<LocalSavedGames>(cloud, "a");
        b = std::make_shared<LocalSavedGames>(cloud, "b");
        a->SignIn("Ada");
        b->SignIn("Ada");
        // The clock stands still except for Tick(), so save times do not depend on how fast the
        // test runs.
        engine::DateTime::SetClockForTests([this] { return clock; });
    }

    void Tick() { clock = clock.AddSeconds(1); }

    // Works for devices that answer within one frame: the callback writes into a local that is
    // gone once this returns.
    Answer Open(LocalSavedGames& device,
                ConflictResolutionStrategy strategy = ConflictResolutionStrategy::UseMostRecentlySaved,
                const std::string& name = "cloud_save.json") {
        Answer answer;
        device.OpenWithAutomaticConflictResolution(
            name, DataSource::ReadNetworkOnly, strategy,
            [&](SavedGameStatus s, std::optional<SavedGameMetadata> m) {
                answer.status = s;
                answer.metadata = std::move(m);
            });
        EXPECT_FALSE(answer.status) << "answered inside the call";
        Frames(1);
        return answer;
    }

    Answer Read(LocalSavedGames& device, const SavedGameMetadata& metadata) {
        Answer answer;
        device.ReadBinaryData(metadata, [&](SavedGameStatus s, std::string bytes) {
            answer.status = s;
            answer.bytes = std::move(bytes);
        });
        Frames(1);
        return answer;
    }

    Answer Commit(LocalSavedGames& device, const SavedGameMetadata& metadata, const std::string& bytes,
                  engine::services::SavedGameMetadataUpdate update = {}) {
        // Each commit gets its own second, so two commits through this helper never tie on save
        // time.
        Tick();
        Answer answer;
        device.CommitUpdate(metadata, update, bytes,
                            [&](SavedGameStatus s, std::optional<SavedGameMetadata> m) {
                                answer.status = s;
                                answer.metadata = std::move(m);
                            });
        Frames(1);
        return answer;
    }

    std::string OpenAndRead(LocalSavedGames& device, ConflictResolutionStrategy strategy =
                                                         ConflictResolutionStrategy::UseMostRecentlySaved) {
        const Answer opened = Open(device, strategy);
        EXPECT_EQ(opened.status, SavedGameStatus::Success);
        return Read(device, *opened.metadata).bytes;
    }

    std::string cloud;
    std::shared_ptr<LocalSavedGames> a;
    std::shared_ptr<LocalSavedGames> b;
    engine::DateTime clock{2024, 3, 5, 12, 0, 0};
};

TEST_F(LocalSavedGamesTest, DevicesShareTheCloudAndBytesComeBackExactly) {
    const Answer opened = Open(*a);
    ASSERT_EQ(opened.status, SavedGameStatus::Success);
    EXPECT_TRUE(opened.metadata->isOpen);
    EXPECT_EQ(Read(*a, *opened.metadata).bytes, "") << "a new saved game is empty";
    // The length is given because the text holds a zero byte: without it the string would end
    // after 10 bytes instead of 12. The zero and the 0xff show that the bytes are not treated as
    // text.
    const std::string bytes("{\"DB\":{}}\n\0\xff", 12);
    EXPECT_EQ(Commit(*a, *opened.metadata, bytes).status, SavedGameStatus::Success);
    EXPECT_EQ(OpenAndRead(*b), bytes);
}

TEST_F(LocalSavedGamesTest, SignedOutEveryOperationFailsWithAuthentication) {
    // Opened while signed in, so the later read and commit fail for the missing sign-in and not
    // for bad metadata.
    const SavedGameMetadata metadata = *Open(*a).metadata;
    a->SignOut();
    EXPECT_FALSE(a->IsAuthenticated());
    EXPECT_EQ(a->UserName(), "");
    EXPECT_EQ(Open(*a).status, SavedGameStatus::AuthenticationError);
    EXPECT_EQ(Read(*a, metadata).status, SavedGameStatus::AuthenticationError);
    EXPECT_EQ(Commit(*a, metadata, "x").status, SavedGameStatus::AuthenticationError);
    // Signing out while an answer is on its way fails that answer too.
    b->SignIn("Bo");
    Answer late;
    b->OpenWithAutomaticConflictResolution(
        "x", DataSource::ReadNetworkOnly, ConflictResolutionStrategy::UseMostRecentlySaved,
        [&](SavedGameStatus s, std::optional<SavedGameMetadata>) { late.status = s; });
    // The open was accepted while signed in, but its answer is still waiting for the next frame;
    // the sign-out turns it into a failure.
    b->SignOut();
    Frames(1);
    EXPECT_EQ(late.status, SavedGameStatus::AuthenticationError);
}

TEST_F(LocalSavedGamesTest, ScriptedFailuresAnswerOnceWithTheirStatus) {
    const SavedGameMetadata metadata = *Open(*a).metadata;
    for (auto status : {SavedGameStatus::TimeoutError, SavedGameStatus::InternalError,
                        SavedGameStatus::AuthenticationError, SavedGameStatus::BadInputError}) {
        for (auto op : {SavedGameOutcome::Operation::Open, SavedGameOutcome::Operation::Read,
                        SavedGameOutcome::Operation::Commit}) {
            // Each scripted outcome serves one matching call. It is added just before that call,
            // so the pairs of status and operation do not mix.
            a->Script().Add(SavedGameOutcome::Failing(op, status, "cloud_save.json"));
            Answer failed = op == SavedGameOutcome::Operation::Open   ? Open(*a)
                            : op == SavedGameOutcome::Operation::Read ? Read(*a, metadata)
                                                                      : Commit(*a, metadata, "lost");
            EXPECT_EQ(failed.status, status) << engine::services::ToString(status);
            EXPECT_FALSE(failed.metadata);
        }
    }
    // Opening and reading work again here, so no scripted failure is left over, and the scripted
    // authentication error did not sign the device out.
    EXPECT_EQ(OpenAndRead(*a), "") << "no failed commit stored anything";
}

TEST_F(LocalSavedGamesTest, ScriptedReadContents) {
    const SavedGameMetadata metadata = *Open(*a).metadata;
    // Gives the reads below known contents to alter: six bytes.
    Commit(*a, metadata, "stream");
    const SavedGameMetadata reopened = *Open(*a).metadata;
    a->Script().Add(SavedGameOutcome::Reading(SavedGameOutcome::Content::Empty));
    EXPECT_EQ(Read(*a, reopened).bytes, "");
    a->Script().Add(SavedGameOutcome::Reading(SavedGameOutcome::Content::ZeroTail));
    // The stored 6 bytes come back followed by 16 zero bytes, 22 in all.
    EXPECT_EQ(Read(*a, reopened).bytes, "stream" + std::string(16, '\0'));
    a->Script().Add(SavedGameOutcome::Reading(SavedGameOutcome::Content::Garbage));
    const std::string garbage = Read(*a, reopened).bytes;
    EXPECT_GT(garbage.size(), 8u);
    // These two bytes cannot begin valid UTF-8, so a reader that expects text has to cope with
    // them.
    EXPECT_EQ(garbage.substr(0, 2), "\xff\xfe");
    // With the scripted outcomes used up, the stored bytes come back unchanged: the script alters
    // the answer, not the file.
    EXPECT_EQ(Read(*a, reopened).bytes, "stream");
}

// Overlapping commits from two devices: the next open keeps one version, chosen by its strategy.
TEST_F(LocalSavedGamesTest, OpenSettlesConflictingCommitsByStrategy) {
    for (auto strategy :
         {ConflictResolutionStrategy::UseMostRecentlySaved, ConflictResolutionStrategy::UseLongestPlaytime}) {
        // Both devices open before either commits, so both commits start from the same version.
        // Opening b after a's commit would leave nothing to settle.
        const SavedGameMetadata onA = *Open(*a).metadata;
        const SavedGameMetadata onB = *Open(*b).metadata;
        // The update's second value is the play time: 600 seconds against none given by a. So b
        // wins on play time, while a, saving a second later, wins on save time.
        Commit(*b, onB, "from b", {std::nullopt, engine::TimeSpan::FromSeconds(600)});
        Commit(*a, onA, "from a");  // made from the version before b's commit, and later
        const std::string winner =
            strategy == ConflictResolutionStrategy::UseLongestPlaytime ? "from b" : "from a";
        EXPECT_EQ(OpenAndRead(*a, strategy), winner);
        // This open passes the same strategy, but b must also get the bytes a has just read, not
        // its own commit by right of being b.
        EXPECT_EQ(OpenAndRead(*b, strategy), winner) << "settled once for every device";
    }
}

TEST_F(LocalSavedGamesTest, ScriptedCommitFromAnotherDeviceInBetween) {
    const SavedGameMetadata metadata = *Open(*a).metadata;
    // Puts another device's commit in front of the next one made here, so that "ours" starts from
    // a version already passed.
    a->Script().Add(SavedGameOutcome::CommitAfterAnotherDevice("theirs"));
    EXPECT_EQ(Commit(*a, metadata, "ours").status, SavedGameStatus::Success);
    const Answer reopened = Open(*a);
    // Counting from the opened version, theirs and ours add at least one each: from 3 the reopened
    // version is 5 or more.
    EXPECT_GE(reopened.metadata->version, metadata.version + 2) << "both commits landed";
    EXPECT_EQ(Read(*a, *reopened.metadata).bytes, "ours");
}

TEST_F(LocalSavedGamesTest, PlayerAndSavedGameNamesStayInsideTheCloudFolder) {
    // Both names would climb out of the folder if they were used as paths unchanged.
    a->SignIn("../../escape");
    const Answer opened = Open(*a, ConflictResolutionStrategy::UseMostRecentlySaved, "../outside");
    ASSERT_EQ(opened.status, SavedGameStatus::Success);
    Commit(*a, *opened.metadata, "x");
    EXPECT_EQ(a->UserName(), "../../escape") << "the service reports the name as it is";
    // Walks the whole data folder, not just the cloud folder, so that a file written beside the
    // cloud folder is found.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_TRUE(entry.path().string().starts_with(cloud)) << entry.path();
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(DataDir()) / "outside"));
}

TEST_F(LocalSavedGamesTest, ConfigurationFileScriptsSignInAndOutcomes) {
    const std::string path = engine::Files::Join(DataDir(), "saved-games.json");
    // Two timeouts are scripted for open, so the third open succeeds. Answers take three frames
    // instead of the one the shared helpers wait for, which is why this test has its own open
    // call.
    engine::Files::WriteAtomic(path, R"({"signedIn": true, "playerName": "Cy", "answerFrames": 3,
        "outcomes": [{"operation": "open", "status": "TimeoutError", "times": 2}]})");
    auto c = std::make_shared<LocalSavedGames>(cloud, "c");
    c->LoadConfiguration(path);
    EXPECT_TRUE(c->IsAuthenticated());
    EXPECT_EQ(c->UserName(), "Cy");
    std::optional<SavedGameStatus> status;
    auto open = [&] {
        // Clears the last answer, so the check two frames later cannot see an old status.
        status.reset();
        c->OpenWithAutomaticConflictResolution(
            "s", DataSource::ReadNetworkOnly, ConflictResolutionStrategy::UseMostRecentlySaved,
            [&](SavedGameStatus s, std::optional<SavedGameMetadata>) { status = s; });
    };
    for (auto expected :
         {SavedGameStatus::TimeoutError, SavedGameStatus::TimeoutError, SavedGameStatus::Success}) {
        open();
        Frames(2);
        EXPECT_FALSE(status) << "answers three frames later";
        Frames(1);
        EXPECT_EQ(status, expected);
    }
    // "Fine" is not a known status; loading throws instead of skipping the entry.
    engine::Files::WriteAtomic(path, R"({"outcomes": [{"operation": "open", "status": "Fine"}]})");
    EXPECT_THROW(c->LoadConfiguration(path), std::invalid_argument);
}

}  // namespace
