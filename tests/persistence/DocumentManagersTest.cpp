/*
 * Checks the stores that keep a player's whole progress as one JSON document, in a mirror file on
 * the device and in a cloud saved game. The first Load reads the mirror, then the cloud, picks one
 * by lastModifiedTime and gives it to each waiting caller; later saves go to the mirror, and a
 * timed step run by the frames uploads it. Refresh makes the next Load reconcile again, and the
 * recovery variant can adopt the signed-out file when the cloud is empty. The tests drive time by
 * hand with Frames and FrameAt, then read both copies back directly. Later() comes before a
 * document that has to be newer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/BigJSONPlayCloudManager.h"
#include "persistence/BigJSONPlayCloudManagerWithRecovery.h"
#include "persistence/BigJSONSavingLocalManager.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/TwoDevices.h"
#include "platform/core/PreferenceStore.h"

namespace {

using engine::services::SavedGameOutcome;
using engine::services::SavedGameStatus;
using testrecords::GameInfoRecord;
using testrecords::OtherRecord;
using Utilities::Saves::BigJSONBase;
using Utilities::Saves::BigJSONPlayCloudManager;
using Utilities::Saves::BigJSONPlayCloudManagerWithRecovery;
using Utilities::Saves::BigJSONSavingLocalManager;
using Utilities::Saves::JSONStringSerializer;

// A document holding one record under `key`, with its id and time as given (not stamped).
std::shared_ptr<BigJSONBase> Document(const std::string& id, engine::DateTime time,
                                      const std::string& key = "game_info") {
    auto document = std::make_shared<BigJSONBase>();
    auto record = std::make_shared<GameInfoRecord>();
    record->dataHasBeenRecovered = true;
    // The key serves as a marker: tests store different keys in the mirror and the cloud and tell
    // by the surviving key which copy won.
    document->DB.Set(key, record);
    document->saveId = id;
    document->lastModifiedTime = time;
    return document;
}

// Adds helpers that reach the two copies without going through the manager under test. The
// mirror's file name is fixed to Ada's, so they fit tests in which she is the signed-in player.
class DocumentManagersTest : public testdevices::TwoDevicesTest {
protected:
    // Writing the file directly keeps the id and time chosen by the test, on which the
    // reconciliation depends.
    void WriteMirror(const BigJSONBase& document) {
        engine::Files::CreateDirectories(SavesPath(""));
        engine::Files::WriteAtomic(SavesPath("Ada_save.json"), JSONStringSerializer::Serialize(document));
    }
    // Parses the file anew on each call, so an assertion sees what is on disk and not a document
    // cached by a manager.
    std::shared_ptr<BigJSONBase> ReadFile(const std::string& file) {
        return JSONStringSerializer::Deserialize<BigJSONBase>(engine::Files::ReadAll(SavesPath(file)));
    }
    // An absent saved game and one without bytes both count as no document, which lets tests clear
    // the cloud by putting an empty string there.
    std::shared_ptr<BigJSONBase> CloudDocument() {
        auto bytes = CloudBytes("cloud_save.json");
        if (!bytes || bytes->empty()) return nullptr;
        return JSONStringSerializer::Deserialize<BigJSONBase>(*bytes);
    }

    // Loads through the manager and runs frames until it answers.
    std::shared_ptr<BigJSONBase> LoadNow(BigJSONPlayCloudManager& manager, bool* failed = nullptr) {
        std::shared_ptr<BigJSONBase> loaded;
        bool error = false;
        manager.Load([&](std::shared_ptr<BigJSONBase> d) { loaded = d; }, [&] { error = true; });
        // Ten frames are the limit. A load that never answers returns null with *failed left
        // false, so a test expecting an error must check the flag as well as the null.
        for (int i = 0; i < 10 && !loaded && !error; ++i)
            Frames(1);
        if (failed) *failed = error;
        EXPECT_TRUE(loaded || failed) << "the load failed";
        return loaded;
    }

    // Waits for the save alone, which reaches the mirror. The cloud gets the record at a later
    // upload, so tests must still move time to see it there.
    void SaveRecord(BigJSONPlayCloudManager& manager, const std::string& key) {
        bool saved = false;
        manager.SaveKey(key, std::make_shared<OtherRecord>(), [&] { saved = true; }, {});
        for (int i = 0; i < 10 && !saved; ++i)
            Frames(1);
        ASSERT_TRUE(saved);
    }

    static std::vector<std::string> Opened(const std::string& status = "Success") {
        return {"OPENING cloud_save.json", "CLOUD SAVE OPENED " + status + "   cloud_save.json"};
    }
};

// Flattens groups of expected lines, so fixed text, the result of Opened() and a row's own lines
// can form one log in order.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every row of the reconciliation at the first load, with its log lines.
TEST_F(DocumentManagersTest, InitialLoadReconcilesMirrorAndCloud) {
    const engine::DateTime early = clock.AddSeconds(-100);
    const engine::DateTime late = clock.AddSeconds(-10);
    struct Row {
        const char* name;
        std::optional<engine::DateTime> mirror;
        std::optional<engine::DateTime> cloud;
        const char* delivered;  // "mirror", "cloud" or "default"
        // The expected IsCloudSynced. It stays false when just the cloud had data: the manager
        // then still uploads the document it has taken over, at its first synchronisation.
        bool synced;
        std::vector<std::string> lines;  // after "CLOUD DATA OBTAINED"
    };
    // The mirror wins if it is strictly later, so in a tie the cloud copy is delivered and written
    // over the mirror. Entries such as "LOCAL TIME" hold just the beginning of the logged line.
    const Row rows[] = {
        {"nothing anywhere", std::nullopt, std::nullopt, "default", false, {"NO DATA AVAILABLE"}},
        {"cloud only",
         std::nullopt,
         late,
         "cloud",
         false,
         {"NO LOCAL DATA AVAILABLE, CLOUD DATA IS AVAILABLE"}},
        {"mirror only",
         late,
         std::nullopt,
         "mirror",
         true,
         {"NO CLOUD DATA AVAILABLE, LOCAL DATA IS AVAILABLE", "OPENING cloud_save.json",
          "CLOUD DATA IS UP TO DATE"}},
        {"mirror later", late, early, "mirror", true,
         Join({{"BOTH DATA AREA AVAILABLE",
                "LOCAL TIME " + late.ToIsoString() + "  CLOUD TIME " + early.ToIsoString(),
                "LOCAL DATA IS BETTER, UPDATING CLOUD DATA", "OPENING cloud_save.json",
                "CLOUD DATA IS UP TO DATE"}})},
        {"cloud later",
         early,
         late,
         "cloud",
         true,
         {"BOTH DATA AREA AVAILABLE", "LOCAL TIME", "CLOUD DATA IS BETTER, UPDATING LOCAL DATA",
          "LOCAL DATA IS UP TO DATE"}},
        {"a tie",
         late,
         late,
         "cloud",
         true,
         {"BOTH DATA AREA AVAILABLE", "LOCAL TIME", "CLOUD DATA IS BETTER, UPDATING LOCAL DATA",
          "LOCAL DATA IS UP TO DATE"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share one device and one cloud, so both copies are reset before the row's own are
        // written; a leftover mirror would turn "cloud only" into a comparison.
        engine::Files::Delete(SavesPath("Ada_save.json"));
        PutInCloud("cloud_save.json", row.cloud ? JSONStringSerializer::Serialize(
                                                      *Document("cloudDoc123", *row.cloud, "cloud_key"))
                                                : "");
        if (row.mirror) WriteMirror(*Document("mirrorDoc12", *row.mirror, "mirror_key"));
        int started = 0, finished = 0;
        BigJSONPlayCloudManager manager;
        manager.OnStartSynchronization.Subscribe([&] { ++started; });
        manager.OnFinishSynchronization.Subscribe([&] { ++finished; });
        // Cleared after the setup and right before the load, so the log compared below holds the
        // load's own lines.
        engine::Log::ClearRecent();

        const auto document = LoadNow(manager);
        ASSERT_TRUE(document);
        const std::string delivered = document->DB.contains("mirror_key")  ? "mirror"
                                      : document->DB.contains("cloud_key") ? "cloud"
                                                                           : "default";
        EXPECT_EQ(delivered, row.delivered);
        EXPECT_EQ(document->saveId == "default", delivered == "default");
        EXPECT_TRUE(manager.IsInitialized);
        EXPECT_FALSE(manager.Initializing);
        EXPECT_EQ(manager.IsCloudSynced, row.synced);
        EXPECT_EQ(started, finished);
        // The synchronisation events belong to uploads. Just the two rows where the mirror wins
        // push something to the cloud within the load; taking the cloud's copy raises neither
        // event.
        EXPECT_EQ(started, delivered == "mirror" ? 1 : 0);
        ExpectLines(Join({{"CLOUD INITIAL LOAD",
                           std::string("LOCAL DATA OBTAINED  ") + (row.mirror ? "mirrorDoc12" : "default"),
                           "LOADING FROM CLOUD"},
                          Opened(),
                          {"BINARY DATA READY  STATUS=Success LENGTH=" + std::string(row.cloud ? "" : "0"),
                           std::string("CLOUD DATA OBTAINED ") + (row.cloud ? "cloudDoc123" : "default")},
                          row.lines}));
        // Afterwards both copies hold what was delivered (the default lives nowhere yet).
        if (delivered != "default") {
            // The losing or absent copy has been replaced: with "mirror" delivered, "mirror_key"
            // must now be found in the cloud too.
            EXPECT_TRUE(ReadFile("Ada_save.json")->DB.contains(delivered + "_key"));
            EXPECT_TRUE(CloudDocument()->DB.contains(delivered + "_key"));
        } else {
            EXPECT_FALSE(engine::Files::Exists(SavesPath("Ada_save.json")));
            EXPECT_FALSE(CloudDocument());
        }
    }
}

// Signed in for the first time on a device that was played signed out: the file "save.json" becomes
// the player's cloud document, and the other device then starts from it.
TEST_F(DocumentManagersTest, RecoveryTakesTheSignedOutDocument) {
    engine::Files::CreateDirectories(SavesPath(""));
    // With no last user recorded, the local store works on "save.json", so this is what playing
    // signed out leaves behind.
    engine::Files::WriteAtomic(SavesPath("save.json"),
                               JSONStringSerializer::Serialize(*Document("signedOut01", clock)));
    Later();
    auto old = std::make_shared<BigJSONSavingLocalManager>();
    BigJSONPlayCloudManagerWithRecovery manager(old);
    engine::Log::ClearRecent();
    const auto document = LoadNow(manager);
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->DB.contains("game_info"));
    const auto uploaded = CloudDocument();
    ASSERT_TRUE(uploaded);
    EXPECT_NE(uploaded->saveId, "signedOut01") << "stamped before the upload";
    EXPECT_TRUE(uploaded->DB.contains("game_info"));
    // Recovery slips in between reading the empty cloud and "CLOUD DATA OBTAINED": the signed-out
    // document is uploaded and returned as if the cloud had held it. The reconciliation then sees
    // a cloud document and no mirror, which is how the document reaches Ada_save.json as well.
    ExpectLines(Join(
        {{"CLOUD INITIAL LOAD", "LOCAL DATA OBTAINED  default", "LOADING FROM CLOUD"},
         Opened(),
         {"BINARY DATA READY  STATUS=Success LENGTH=0", "GETTING DATA FROM LOCAL SAVER",
          "SAVING DATA TO CLOUD", "OPENING cloud_save.json", "RETURNING THIS DATA AS NEW CLOUD DATA",
          "CLOUD DATA OBTAINED " + uploaded->saveId, "NO LOCAL DATA AVAILABLE, CLOUD DATA IS AVAILABLE"}}));
    EXPECT_TRUE(ReadFile("Ada_save.json")->DB.contains("game_info"));

    // The second device has neither a mirror nor a signed-out file, so the record can come from
    // nowhere but the cloud.
    Use(b);
    BigJSONPlayCloudManagerWithRecovery other(std::make_shared<BigJSONSavingLocalManager>());
    EXPECT_TRUE(LoadNow(other)->DB.contains("game_info"));
}

TEST_F(DocumentManagersTest, RecoveryWithoutASignedOutFileStartsEmpty) {
    BigJSONPlayCloudManagerWithRecovery manager(std::make_shared<BigJSONSavingLocalManager>());
    engine::Log::ClearRecent();
    // The signed-out store answers with its default document when it has no file. Recovery must
    // recognise that by its id and not upload it as progress.
    EXPECT_EQ(LoadNow(manager)->saveId, "default");
    const auto lines = InfoLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OLD LOCAL DATA IS ALSO THE DEFAULT DATA"), lines.end());
    EXPECT_EQ(lines.back(), "NO DATA AVAILABLE");
    EXPECT_FALSE(CloudDocument()) << "nothing is uploaded before the first synchronisation";
}

// When the signed-out document cannot be taken over (its file is unreadable, or the upload fails), the
// load fails with its reason, nothing is uploaded in its place, and the next load tries the recovery again.
TEST_F(DocumentManagersTest, FailedRecoveryFailsTheLoadAndRunsAgainNextTime) {
    using Op = SavedGameOutcome::Operation;
    const std::string guest = JSONStringSerializer::Serialize(*Document("signedOut01", clock));
    // arrange breaks one step and mend repairs it. The failing upload needs no repair, because the
    // scripted outcome is used up by the first commit.
    const struct {
        const char* what;
        std::function<void()> arrange, mend;
        const char* textId;
    } cases[] = {
        {"the upload fails",
         [&] { a.games->Script().Add(SavedGameOutcome::Failing(Op::Commit, SavedGameStatus::TimeoutError)); },
         [] {}, "error.cloud_save.time_out"},
        {"the signed-out file is unreadable",
         [] { engine::Files::WriteAtomic(SavesPath("save.json"), "{\"DB\":"); },
         [&] { engine::Files::WriteAtomic(SavesPath("save.json"), guest); }, "loading.data.error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Files::Delete(SavesPath("Ada_save.json"));
        engine::Files::CreateDirectories(SavesPath(""));
        engine::Files::WriteAtomic(SavesPath("save.json"), guest);
        PutInCloud("cloud_save.json", "");
        c.arrange();
        // Read after arrange, which replaces the file in the second case: a failed load must leave
        // whatever it found there untouched, readable or not.
        const std::string before = engine::Files::ReadAll(SavesPath("save.json"));
        BigJSONPlayCloudManagerWithRecovery manager(std::make_shared<BigJSONSavingLocalManager>());
        bool failed = false;
        EXPECT_FALSE(LoadNow(manager, &failed));
        EXPECT_TRUE(failed);
        EXPECT_EQ(std::string(manager.GetLastException().what()), c.textId);
        EXPECT_FALSE(manager.IsInitialized);
        // These times open the 55 s upload window. A manager that took the failed load for an
        // empty document would upload it here and hide the guest's progress behind it.
        for (double t : {55.0, 55.02, 55.04})
            FrameAt(t);
        EXPECT_FALSE(CloudDocument()) << "no empty document is uploaded over the guest's";
        EXPECT_EQ(engine::Files::ReadAll(SavesPath("save.json")), before);

        c.mend();
        // The same manager is used again: a failed initial load leaves it uninitialised, so the
        // next Load goes through the recovery from the start.
        const auto document = LoadNow(manager);
        ASSERT_TRUE(document);
        EXPECT_TRUE(document->DB.contains("game_info")) << "the guest's progress is offered again";
        ASSERT_TRUE(CloudDocument());
        EXPECT_TRUE(CloudDocument()->DB.contains("game_info"));
    }
}

// Every load is answered once, whatever happens to the initial load it waits for: a failure answers
// all of them, and after a Refresh (a change of player) a late answer for the previous player changes
// nothing: the loads made before and after it all get the document of the player now signed in.
TEST_F(DocumentManagersTest, EveryLoadIsAnsweredOnceThroughFailuresAndRefreshes) {
    using Op = SavedGameOutcome::Operation;
    // Counts rather than flags, so that a callback called twice shows up.
    struct Answers {
        int done = 0, failed = 0;
        std::shared_ptr<BigJSONBase> document;
    };
    const struct {
        const char* what;
        bool refresh;
        const char* newPlayer;  // signed in at the Refresh; empty: the same player
        bool readFails;
    } cases[] = {
        {"the initial load fails", false, "", true},
        {"refreshed for the same player", true, "", false},
        {"refreshed for another player", true, "Bo", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case leaves another player signed in, so each case signs Ada in again first.
        a.games->SignIn("Ada");
        engine::Files::Delete(SavesPath("Bo_save.json"));
        PutInCloud("cloud_save.json", JSONStringSerializer::Serialize(*Document("adasCloud01", clock)));
        if (c.readFails)
            a.games->Script().Add(SavedGameOutcome::Failing(Op::Read, SavedGameStatus::InternalError));
        BigJSONPlayCloudManager manager;
        engine::Log::ClearRecent();
        // The two loads in before wait for the same initial load; after is made once Refresh has
        // replaced it.
        Answers before[2], after;
        for (auto& answers : before)
            manager.Load([&](auto d) { ++answers.done, answers.document = d; }, [&] { ++answers.failed; });
        if (c.refresh) {
            // The player changes before Refresh, so the initial load that Refresh starts already
            // reads the new player's files.
            if (*c.newPlayer) a.games->SignIn(c.newPlayer);
            manager.Refresh({}, {});
            EXPECT_TRUE(manager.Initializing) << "the waiting loads are not left without an initial load";
            manager.Load([&](auto d) { ++after.done, after.document = d; }, [&] { ++after.failed; });
        }
        Frames(6);
        for (const auto& answers : before) {
            EXPECT_EQ(answers.done, c.refresh ? 1 : 0);
            EXPECT_EQ(answers.failed, c.refresh ? 0 : 1);
            // A pointer comparison: the earlier loads must get the very document of the later one,
            // not an equal copy from the abandoned load. In the failing case both sides are null.
            EXPECT_EQ(answers.document, after.document);
        }
        EXPECT_FALSE(manager.Initializing);
        if (!c.refresh) {
            EXPECT_FALSE(manager.IsInitialized);
            continue;
        }
        EXPECT_EQ(after.failed, 0);
        ASSERT_EQ(after.done, 1);
        EXPECT_TRUE(manager.IsInitialized);
        const auto lines = InfoLines();
        // One initial load comes from the first Load and one from Refresh; the extra Load calls
        // join the one that is running.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "CLOUD INITIAL LOAD"), 2);
        if (*c.newPlayer) {
            EXPECT_EQ(after.document->saveId, "default") << "Bo has nothing yet";
            EXPECT_FALSE(engine::Files::Exists(SavesPath("Bo_save.json")))
                << "Ada's document stays out of Bo's";
        } else {
            EXPECT_TRUE(after.document->DB.contains("game_info"));
            // Two initial loads ran but one cloud result is logged, so the late answer was dropped
            // before it could be reconciled.
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](auto& l) { return l.starts_with("CLOUD DATA OBTAINED"); }),
                      1);
        }
    }
}

// An upload of the previous player that ends after a Refresh neither reports an error nor holds up the
// new player's first upload.
TEST_F(DocumentManagersTest, LateUploadOfThePreviousPlayerLeavesTheNewOneAlone) {
    BigJSONPlayCloudManager manager;
    int errors = 0;
    manager.OnSynchronizationError.Subscribe([&] { ++errors; });
    LoadNow(manager);
    SaveRecord(manager, "adas");
    // One frame at 55 s starts the upload without ending it, so the change of player falls in the
    // middle.
    FrameAt(55.0);
    ASSERT_TRUE(manager.IsSyncrhonizing());
    a.games->SignIn("Bo");  // Ada's upload is then refused
    manager.Refresh({}, {});
    LoadNow(manager);
    for (double t : {55.1, 55.2, 55.3, 55.4})
        FrameAt(t);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(manager.IsSyncrhonizing());
    // Refresh puts lastSyncTime back to 0, so at 55.1 the window is already open for Bo. If Ada's
    // unfinished upload still counted as running, Bo's synchronisation would be skipped and the
    // time would stay at 0.
    EXPECT_GT(manager.lastSyncTime, 55.0f) << "Bo's first upload went at once";
}

// A save made while the initial load waits for the cloud is the newest document: it wins the
// reconciliation (and goes up to the cloud) instead of being overwritten by the cloud copy.
TEST_F(DocumentManagersTest, SaveDuringTheInitialLoadIsKept) {
    const struct {
        const char* what;
        bool mirror, cloud;
    } cases[] = {
        {"mirror older than the cloud", true, true},
        {"no mirror yet", false, true},
        {"nothing anywhere", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Files::Delete(SavesPath("Ada_save.json"));
        if (c.mirror) WriteMirror(*Document("mirrorDoc12", clock.AddSeconds(-100), "mirror_key"));
        PutInCloud("cloud_save.json", c.cloud ? JSONStringSerializer::Serialize(*Document(
                                                    "cloudDoc123", clock.AddSeconds(-10), "cloud_key"))
                                              : "");
        BigJSONPlayCloudManager manager;
        std::shared_ptr<BigJSONBase> loaded;
        // No frame runs before the Save below, so the initial load is still waiting for the cloud
        // when the new document arrives.
        manager.Load([&](auto d) { loaded = d; }, {});
        Later();
        bool saved = false;
        manager.Save(Document("during12345", clock, "during"), [&] { saved = true; }, {});
        // The save is answered at once and doesn't wait for the initial load to end.
        ASSERT_TRUE(saved);
        Frames(6);
        ASSERT_TRUE(loaded);
        // The initial load must compare the cloud with the mirror as it is now, not as it was at
        // the start. Otherwise the cloud copy, 10 s old, would beat the mirror read first, 100 s
        // old, and wipe out the save.
        EXPECT_TRUE(loaded->DB.contains("during"));
        EXPECT_TRUE(ReadFile("Ada_save.json")->DB.contains("during"));
        ASSERT_TRUE(CloudDocument());
        EXPECT_TRUE(CloudDocument()->DB.contains("during"));
        EXPECT_TRUE(manager.IsCloudSynced);
        Later();
    }
}

TEST_F(DocumentManagersTest, TwoLoadsDuringOneInitialLoadGetTheSameDocument) {
    PutInCloud("cloud_save.json", JSONStringSerializer::Serialize(*Document("cloudDoc123", clock)));
    BigJSONPlayCloudManager manager;
    engine::Log::ClearRecent();
    std::shared_ptr<BigJSONBase> first, second;
    manager.Load([&](auto d) { first = d; }, {});
    manager.Load([&](auto d) { second = d; }, {});
    EXPECT_TRUE(manager.Initializing);
    Frames(3);
    ASSERT_TRUE(first);
    // Both callers get the same object, not two equal ones, so a change one of them makes is
    // visible to the other.
    EXPECT_EQ(first, second);
    const auto lines = InfoLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CLOUD INITIAL LOAD"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LOADING FROM CLOUD"), 1);
}

// The background upload: not before 55 s of real time since the last one, then within a frame, and
// only when the mirror changed.
TEST_F(DocumentManagersTest, SynchronisesEvery55SecondsWhenChanged) {
    BigJSONPlayCloudManager manager;
    int finished = 0;
    manager.OnFinishSynchronization.Subscribe([&] { ++finished; });
    LoadNow(manager);
    SaveRecord(manager, "first");
    for (double t : {10.0, 30.0, 54.9})
        FrameAt(t);
    EXPECT_FALSE(CloudDocument()) << "no upload before 55 s";
    // An upload takes several frames: the first one past 55 s starts it and the following ones let
    // it finish.
    for (double t : {55.0, 55.02, 55.04})
        FrameAt(t);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(CloudDocument());
    EXPECT_TRUE(CloudDocument()->DB.contains("first"));
    EXPECT_TRUE(manager.IsCloudSynced);
    // The wait is counted from the end of the upload, not its start: 55.04 + 55 = 110.04, so the
    // frame at 110.0 below is still too early and the one at 110.1 is not.
    EXPECT_FLOAT_EQ(manager.lastSyncTime, 55.04f);

    for (double t : {60.0, 100.0})
        FrameAt(t);
    EXPECT_EQ(finished, 1) << "nothing changed, nothing uploaded";
    SaveRecord(manager, "second");
    for (double t : {101.0, 110.0})
        FrameAt(t);
    EXPECT_FALSE(CloudDocument()->DB.contains("second")) << "the next window opens at 110.04 s";
    for (double t : {110.1, 110.12, 110.14})
        FrameAt(t);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(CloudDocument()->DB.contains("second"));
}

// A failed upload is tried again at the next window, not in every frame, and then succeeds.
TEST_F(DocumentManagersTest, FailedUploadIsRetriedAtTheNextWindow) {
    BigJSONPlayCloudManager manager;
    int failures = 0, finished = 0;
    manager.OnSynchronizationError.Subscribe([&] { ++failures; });
    manager.OnFinishSynchronization.Subscribe([&] { ++finished; });
    LoadNow(manager);
    SaveRecord(manager, "progress");
    // Scripts a single failing commit; the retry later in the test meets a working service.
    a.games->Script().Add(
        SavedGameOutcome::Failing(SavedGameOutcome::Operation::Commit, SavedGameStatus::TimeoutError));
    for (double t : {55.0, 55.02, 55.04})
        FrameAt(t);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(manager.IsSyncrhonizing());
    EXPECT_EQ(std::string(manager.GetLastException().what()), "error.cloud_save.time_out");
    // A failed attempt restarts the wait just as a successful one does. Counted from about 55.04,
    // 109.9 is still short of 55 s and 110.1 is past it.
    for (double t : {56.0, 80.0, 109.9})
        FrameAt(t);
    EXPECT_EQ(failures + finished, 1) << "no retry before the next window";
    for (double t : {110.1, 110.12, 110.14})
        FrameAt(t);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(CloudDocument()->DB.contains("progress"));
}

// A save made while an upload is on its way is not in that upload: the cloud is not in step after it.
TEST_F(DocumentManagersTest, SaveDuringAnUploadIsUploadedNextWindow) {
    BigJSONPlayCloudManager manager;
    LoadNow(manager);
    SaveRecord(manager, "before");
    FrameAt(55.0);
    ASSERT_TRUE(manager.IsSyncrhonizing());
    SaveRecord(manager, "during");
    for (double t : {55.1, 55.2})
        FrameAt(t);
    EXPECT_FALSE(manager.IsSyncrhonizing());
    // The end of the first upload must not mark the cloud as synced, since the mirror has changed
    // meanwhile. Doing so would keep "during" off the cloud until some other save came along.
    EXPECT_FALSE(manager.IsCloudSynced);
    // The first upload ended by 55.2, so the next window is open by 110.2 at the latest and 111
    // lies safely past it.
    for (double t : {111.0, 111.1, 111.2})
        FrameAt(t);
    EXPECT_TRUE(CloudDocument()->DB.contains("during"));
    EXPECT_TRUE(manager.IsCloudSynced);
}

TEST_F(DocumentManagersTest, SynchronizeAnswersAtOnceWhenThereIsNothingToDo) {
    BigJSONPlayCloudManager manager;
    int answered = 0;
    // Success here means that there is nothing to wait for, not that an upload took place. The
    // three calls cover the three early returns in turn, with the flags set by hand to reach the
    // last two.
    manager.Synchronize([&] { ++answered; }, {});
    EXPECT_EQ(answered, 1) << "not initialised";
    LoadNow(manager);
    manager.IsCloudSynced = true;
    manager.Synchronize([&] { ++answered; }, {});
    EXPECT_EQ(answered, 2) << "in step";
    manager.IsCloudSynced = false;
    manager.SetIsSyncrhonizing(true);
    manager.Synchronize([&] { ++answered; }, {});
    EXPECT_EQ(answered, 3) << "already uploading";
    // None of the three calls started an upload.
    EXPECT_FALSE(CloudDocument());
}

TEST_F(DocumentManagersTest, RefreshMakesTheNextLoadReconcileAgain) {
    BigJSONPlayCloudManager manager;
    LoadNow(manager);
    // Any value other than 0 will do; it makes the reset by Refresh visible.
    manager.lastSyncTime = 12.0f;
    manager.Refresh({}, {});
    EXPECT_FALSE(manager.IsInitialized);
    EXPECT_EQ(manager.lastSyncTime, 0.0f);
    // Meanwhile the other device uploaded progress: the new initial load takes it.
    Later();
    PutInCloud("cloud_save.json", JSONStringSerializer::Serialize(*Document("fromOther01", clock)));
    EXPECT_TRUE(LoadNow(manager)->DB.contains("game_info"));
}

// The failures a player can meet, with the text id each one shows.
TEST_F(DocumentManagersTest, FailuresReachTheErrorCallbackWithTheirTextId) {
    using Op = SavedGameOutcome::Operation;
    struct Case {
        const char* name;
        std::function<void(engine::services::LocalSavedGames&)> arrange;
        const char* textId;
    };
    // Failures of the saved games service carry the text of their status, while a document that
    // can't be parsed gives "loading.data.error", whether it came from the cloud or from the
    // mirror.
    const Case cases[] = {
        {"signed out", [](auto& games) { games.SignOut(); }, "error.cloud_save.authentication_error"},
        {"open fails",
         [](auto& games) {
             games.Script().Add(SavedGameOutcome::Failing(Op::Open, SavedGameStatus::InternalError));
         },
         "error.cloud_save.internal_error"},
        {"read fails",
         [](auto& games) {
             games.Script().Add(SavedGameOutcome::Failing(Op::Read, SavedGameStatus::BadInputError));
         },
         "error.cloud_save.bad_input_error"},
        {"garbage in the cloud",
         [](auto& games) {
             games.Script().Add(SavedGameOutcome::Reading(SavedGameOutcome::Content::Garbage));
         },
         "loading.data.error"},
        {"unreadable mirror",
         [](auto&) {
             // The broken mirror fails the load even though the cloud is empty. Falling back to a
             // default document would let the next save replace a file that may still hold
             // progress.
             engine::Files::CreateDirectories(SavesPath(""));
             engine::Files::WriteAtomic(SavesPath("Ada_save.json"), "{");
         },
         "loading.data.error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is reset before arrange runs; signing in afterwards would undo the "signed
        // out" case.
        engine::Files::Delete(SavesPath("Ada_save.json"));
        PutInCloud("cloud_save.json", "");
        a.games->SignIn("Ada");
        c.arrange(*a.games);
        BigJSONPlayCloudManager manager;
        bool failed = false;
        EXPECT_FALSE(LoadNow(manager, &failed));
        EXPECT_TRUE(failed);
        EXPECT_FALSE(manager.IsInitialized);
        EXPECT_FALSE(manager.Initializing) << "the next load tries again";
        EXPECT_EQ(std::string(manager.GetLastException().what()), c.textId);
    }
}

// A failure of the mirror file itself while the saved game is fine is not shown as "success".
TEST_F(DocumentManagersTest, MirrorWriteFailureIsNotShownAsSuccess) {
    BigJSONPlayCloudManager manager;
    LoadNow(manager);
    // Refuses every write whatever the path, so the mirror can't be written while the saved games
    // service stays healthy.
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    bool failed = false;
    manager.Save(BigJSONPlayCloudManager::DefaultValue(), {}, [&] { failed = true; });
    // The fault is set for the whole process, so it is lifted before the checks and can't reach
    // later tests.
    engine::Files::SetWriteFaultForTests({});
    EXPECT_TRUE(failed);
    // The last cloud request did succeed, so turning this status into a message would give
    // "error.cloud_save.success". GetLastException therefore has to tell a local failure apart
    // from the status.
    EXPECT_EQ(manager.LastRequestStatus, SavedGameStatus::Success);
    EXPECT_EQ(std::string(manager.GetLastException().what()), "loading.data.error");
}

TEST_F(DocumentManagersTest, GetExceptionGivesTheTextIdOfEachStatus) {
    // Raw numbers are cast so that values without a status of their own can be tried too: 7 gets
    // the same unknown error text as 0.
    const std::pair<int, const char*> table[] = {
        {-4, "error.cloud_save.bad_input_error"}, {-3, "error.cloud_save.authentication_error"},
        {-2, "error.cloud_save.internal_error"},  {-1, "error.cloud_save.time_out"},
        {0, "error.cloud_save.unknown_error"},    {1, "error.cloud_save.success"},
        {7, "error.cloud_save.unknown_error"},
    };
    for (auto [status, id] : table) {
        EXPECT_EQ(
            std::string(BigJSONPlayCloudManager::GetException(static_cast<SavedGameStatus>(status)).what()),
            id);
    }
}

// Two devices taking turns: each sees what the other uploaded.
TEST_F(DocumentManagersTest, TwoDevicesTakeTurns) {
    BigJSONPlayCloudManager onA;
    LoadNow(onA);
    SaveRecord(onA, "from_a");
    // Carries device a's record to the cloud before the switch; without these frames it would
    // exist in a's mirror alone.
    for (double t : {55.0, 55.02, 55.04})
        FrameAt(t);

    Use(b);
    Later();
    BigJSONPlayCloudManager onB;
    EXPECT_TRUE(LoadNow(onB)->DB.contains("from_a"));
    Frames(3);  // b's first upload (of what it just took from the cloud) ends
    Later();
    SaveRecord(onB, "from_b");
    // 200 s is well beyond 55 s after b's first upload, so the window for "from_b" is open.
    for (double t : {200.0, 200.02, 200.04})
        FrameAt(t);
    EXPECT_TRUE(onB.IsCloudSynced);

    Use(a);
    Later();
    // This manager is already initialised and would answer from its own document. Refresh makes it
    // compare with the cloud again, where b's later copy wins and also replaces a's mirror.
    onA.Refresh({}, {});
    const auto back = LoadNow(onA);
    EXPECT_TRUE(back->DB.contains("from_b"));
    EXPECT_TRUE(ReadFile("Ada_save.json")->DB.contains("from_b"));
}

TEST_F(DocumentManagersTest, LocalDocumentFileFollowsTheLastUser) {
    BigJSONSavingLocalManager local;
    EXPECT_EQ(local.FilePath(), SavesPath("save.json"));
    // The "lastUser" preference picks the file: "save.json" without one, the player's own file
    // with one. The signed-out store thus goes on with the document of the last player.
    engine::PreferenceStore::SetString("lastUser", "Ada");
    EXPECT_EQ(local.FilePath(), SavesPath("Ada_save.json"));
    BigJSONPlayCloudManager manager;
    EXPECT_EQ(manager.local.FilePath(), local.FilePath()) << "the mirror is the same file";
    // A name from outside stays one file of the saves folder.
    a.games->SignIn("../../Ada");
    // Each slash and the first dot of each ".." become "_", character for character, so
    // "../../Ada" turns into "_.__._Ada" and can't lead out of the folder.
    EXPECT_EQ(manager.local.FilePath(), SavesPath("_.__._Ada_save.json"));
    bool loaded = false;
    local.overrideFileName = "";
    // No save file exists in this test, so the answer is the default document. The file name used
    // for this one load must not stick, or later saves would go to a different file than the
    // mirror.
    local.LoadFromOriginal([&](auto d) { loaded = d->saveId == "default"; }, {});
    EXPECT_TRUE(loaded);
    EXPECT_EQ(local.FilePath(), SavesPath("Ada_save.json")) << "the usual name is back";
}

// Preferences cut short by a crash still name the last player, so the signed-out store keeps using
// that player's document instead of starting a new one.
TEST_F(DocumentManagersTest, DamagedPreferencesKeepThePlayersDocument) {
    WriteMirror(*Document("adasDoc1234", clock));
    // The text breaks off inside the third key and is no longer valid JSON, but the "lastUser"
    // pair before the cut is complete and can still be read.
    engine::Files::WriteAtomic(
        engine::Files::Join(engine::Application::PersistentDataPath(), "preferences.json"),
        R"({"lastUser":"Ada","quality":2,"musicVol)");
    BigJSONSavingLocalManager local;
    std::shared_ptr<BigJSONBase> loaded;
    local.Load([&](auto d) { loaded = d; }, {});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->saveId, "adasDoc1234");
    bool saved = false;
    // Saving matters as much as loading: the record has to join Ada's document, and the check for
    // "save.json" below shows that no second document was begun.
    local.SaveKey("more", std::make_shared<OtherRecord>(), [&] { saved = true; }, {});
    EXPECT_TRUE(saved);
    EXPECT_TRUE(ReadFile("Ada_save.json")->DB.contains("more"));
    EXPECT_FALSE(engine::Files::Exists(SavesPath("save.json")));
}

TEST_F(DocumentManagersTest, KeysGoThroughTheWholeDocument) {
    BigJSONSavingLocalManager local;
    bool saved = false;
    auto record = std::make_shared<GameInfoRecord>();
    local.SaveKey("game_info", record, [&] { saved = true; }, {});
    EXPECT_TRUE(saved);
    std::shared_ptr<GameInfoRecord> found;
    // Starts out non-null, so the null delivered below can be told from a callback that never ran.
    std::shared_ptr<OtherRecord> other = std::make_shared<OtherRecord>();
    local.LoadKey<GameInfoRecord>("game_info", [&](auto r) { found = r; }, {});
    // The key exists but holds a GameInfoRecord. The success callback gets null instead of an
    // error, so callers must check the pointer.
    local.LoadKey<OtherRecord>("game_info", [&](auto r) { other = r; }, {});
    ASSERT_TRUE(found);
    // The caller's own record is stamped by the save, which is why its id can be compared with the
    // loaded one.
    EXPECT_EQ(found->saveId, record->saveId) << "stamped when written";
    EXPECT_FALSE(other) << "a record of another class counts as nothing";
    // Saving one key writes the whole document, which gets an id of its own in place of "default";
    // that is how an actual save is told from the default document.
    EXPECT_NE(ReadFile("save.json")->saveId, "default");
}

}  // namespace
