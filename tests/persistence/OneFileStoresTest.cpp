/*
 * Tests two stores that keep one binary record under one name: a purely local one, and one that
 * pairs a local mirror file with a saved game in a simulated cloud. The fixture's Load and Save
 * start an operation, run some frames so that callbacks can arrive, and return what was reported;
 * tests then compare that with the bytes on disk and in the cloud. Sign-in state, cloud content
 * and the current device are shared by the fixture, so they have to be set before the store
 * operation that should see them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "persistence/BinaryRecordSerializer.h"
#include "persistence/LocalBinarySaving.h"
#include "persistence/PlayCloudSave.h"
#include "persistence/TwoDevices.h"

namespace {

using engine::services::SavedGameOutcome;
using engine::services::SavedGameStatus;
using Utilities::Saves::BinaryRecordSerializer;
using Utilities::Saves::SaveDataBase;

// The shape of the survival progress record.
struct SurvivalRecord : SaveDataBase {
    static constexpr std::string_view TypeName = "Survival.SurvivalManagerData";
    int32_t currentWorldIndex = 0;
    int32_t currentSectionIndex = 0;
    int32_t unlockedWorldIndex = 0;
    // The visitor receives each name together with its member. The base call adds the inherited
    // fields after these three; without it the id and time would not survive a round trip.
    template <class V>
    void Fields(V& v) {
        v("currentWorldIndex", currentWorldIndex);
        v("currentSectionIndex", currentSectionIndex);
        v("unlockedWorldIndex", unlockedWorldIndex);
        SaveDataBase::Fields(v);
    }
};

// The world number is the mark by which tests recognise a record after loading. The time is always
// passed in, so that a test can tell a kept time from a newly stamped one.
std::shared_ptr<SurvivalRecord> Record(int32_t world, engine::DateTime time, std::string id = "record00001") {
    auto r = std::make_shared<SurvivalRecord>();
    r->currentWorldIndex = world;
    r->saveId = std::move(id);
    r->lastModifiedTime = time;
    return r;
}

class SurvivalFile : public Utilities::Saves::LocalBinarySaving<SurvivalRecord> {
public:
    std::string FileName() override { return "survival2.save"; }
    std::shared_ptr<SurvivalRecord> DefaultValue() override { return std::make_shared<SurvivalRecord>(); }
};

class SurvivalCloud : public Utilities::Saves::PlayCloudSave<SurvivalRecord> {
public:
    // Called here rather than in a base constructor, because virtual calls reach this class's
    // overrides only once its own constructor runs. It also starts the first reconciliation, so
    // sign-in and cloud content must be in place before construction if that run is to see them.
    explicit SurvivalCloud(bool alwaysUseNetwork) { Initializer(alwaysUseNetwork); }
    std::string FileName() override { return "survival2.save"; }
    std::shared_ptr<SurvivalRecord> DefaultValue() override { return std::make_shared<SurvivalRecord>(); }
};

struct Outcome {
    std::shared_ptr<SurvivalRecord> record;
    bool done = false;
    int errors = 0;
};

class OneFileStoresTest : public testdevices::TwoDevicesTest {
protected:
    // The local store answers within the call, so its tests pass 0 frames; the cloud store needs
    // frames before it reports. The callbacks refer to the local o, so they must have run by the
    // time the frames are over.
    template <class Store>
    Outcome Load(Store& store, int frames = 4) {
        Outcome o;
        store.Load(
            [&o](std::shared_ptr<SurvivalRecord> r) {
                o.record = r;
                o.done = true;
            },
            [&o] { ++o.errors; });
        Frames(frames);
        return o;
    }
    template <class Store>
    Outcome Save(Store& store, std::shared_ptr<SurvivalRecord> record, int frames = 4) {
        Outcome o;
        store.Save(
            record, [&o] { o.done = true; }, [&o] { ++o.errors; });
        Frames(frames);
        return o;
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        // A test may write a file before any store has saved, so the folder is made first.
        engine::Files::CreateDirectories(SavesPath(""));
        engine::Files::WriteAtomic(SavesPath(name), bytes);
    }
    // Reads the file directly and not through a store, so the result shows what is on disk.
    std::shared_ptr<SurvivalRecord> ReadFile(const std::string& name) {
        return BinaryRecordSerializer::Deserialize<SurvivalRecord>(engine::Files::ReadAll(SavesPath(name)));
    }
};

TEST_F(OneFileStoresTest, LocalFileKeepsTheRecordUnstamped) {
    SurvivalFile file;
    const Outcome missing = Load(file, 0);
    ASSERT_TRUE(missing.done);
    EXPECT_EQ(missing.record->currentWorldIndex, 0);
    EXPECT_FALSE(engine::Files::Exists(SavesPath("survival2.save"))) << "loading creates no file";

    // Two days before the clock, so a time stamped during the save could not pass for this one.
    const engine::DateTime made = clock.AddDays(-2);
    const auto record = Record(3, made);
    Later();
    EXPECT_TRUE(Save(file, record, 0).done);
    // Comparing whole contents shows that the file is the bare stream, with nothing added around
    // it.
    EXPECT_EQ(engine::Files::ReadAll(SavesPath("survival2.save")),
              BinaryRecordSerializer::Serialize(*record));
    const Outcome loaded = Load(file, 0);
    EXPECT_EQ(loaded.record->currentWorldIndex, 3);
    EXPECT_EQ(loaded.record->saveId, "record00001");
    EXPECT_EQ(loaded.record->lastModifiedTime, made);

    // An interrupted write leaves the previous file whole.
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    EXPECT_EQ(Save(file, Record(9, clock), 0).errors, 1);
    engine::Files::SetWriteFaultForTests({});
    EXPECT_EQ(Load(file, 0).record->currentWorldIndex, 3);

    bool deleted = false;
    file.DeleteSave([&] { deleted = true; }, {});
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(engine::Files::Exists(SavesPath("survival2.save")));
    deleted = false;
    file.DeleteSave([&] { deleted = true; }, {});
    EXPECT_TRUE(deleted) << "deleting a missing file still succeeds";
}

TEST_F(OneFileStoresTest, LocalFileOfAnotherClassOrDamagedFailsTheLoad) {
    const std::string good = BinaryRecordSerializer::Serialize(*Record(1, clock));
    // Three kinds of bad input: a complete stream of a different record type, the first half of a
    // valid stream, and text in another format.
    const std::pair<const char*, std::string> files[] = {
        {"another class", BinaryRecordSerializer::Serialize(testrecords::OtherRecord{})},
        {"cut short", good.substr(0, good.size() / 2)},
        {"not a stream", "{\"currentWorldIndex\":1}"},
    };
    SurvivalFile file;
    for (const auto& [what, bytes] : files) {
        WriteFile("survival2.save", bytes);
        // Cleared for each case, so the last log entry cannot be one left by the case before.
        engine::Log::ClearRecent();
        const Outcome o = Load(file, 0);
        EXPECT_FALSE(o.done) << what;
        EXPECT_EQ(o.errors, 1) << what;
        ASSERT_FALSE(engine::Log::Recent().empty());
        EXPECT_EQ(engine::Log::Recent().back().level, engine::LogLevel::Error) << what;
    }
}

// Every row of the reconciliation at the first load of a one-record cloud store.
TEST_F(OneFileStoresTest, InitialLoadReconcilesMirrorAndSavedGame) {
    const engine::DateTime early = clock.AddSeconds(-100);
    const engine::DateTime late = clock.AddSeconds(-10);
    struct Row {
        const char* name;
        std::optional<engine::DateTime> mirror;  // world 1
        std::optional<engine::DateTime> cloud;   // world 2
        int32_t delivered;                       // the world of the delivered record; 0: the default
    };
    // The mirror wins only if its time is strictly later. With the mirror at 10 seconds before the
    // clock and the saved game at 100, world 1 is delivered; with both at 10, the saved game's
    // world 2 is.
    const Row rows[] = {
        {"nothing anywhere", std::nullopt, std::nullopt, 0},
        {"saved game only", std::nullopt, late, 2},
        {"mirror only", late, std::nullopt, 1},
        {"mirror later", late, early, 1},
        {"saved game later", early, late, 2},
        {"a tie", late, late, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share one folder and one cloud, and an earlier row leaves its record in both. The
        // mirror is therefore deleted and the cloud entry overwritten, even for rows that have
        // neither.
        engine::Files::Delete(SavesPath("Ada_survival2.save"));
        PutInCloud("survival2.save",
                   row.cloud ? BinaryRecordSerializer::Serialize(*Record(2, *row.cloud, "cloudRecord")) : "");
        if (row.mirror)
            WriteFile("Ada_survival2.save",
                      BinaryRecordSerializer::Serialize(*Record(1, *row.mirror, "localRecord")));
        // Signed out while the store is built, so that the reconciliation under test is the one
        // Load performs after signing in, not the one the constructor starts.
        a.games->SignOut();
        SurvivalCloud store(false);  // its own first reconciliation fails quietly while signed out
        Frames(2);
        EXPECT_FALSE(store.IsInitialized);
        a.games->SignIn("Ada");

        const Outcome o = Load(store);
        ASSERT_TRUE(o.done);
        EXPECT_EQ(o.errors, 0);
        EXPECT_TRUE(store.IsInitialized);
        EXPECT_EQ(o.record->currentWorldIndex, row.delivered);
        // A default record is delivered without being written to either side, so there are no
        // copies to compare.
        if (row.delivered == 0) {
            EXPECT_FALSE(engine::Files::Exists(SavesPath("Ada_survival2.save")));
            EXPECT_EQ(CloudBytes("survival2.save"), "");
            continue;
        }
        // Both copies now hold the delivered record, as it was: nothing is stamped.
        const std::string bytes = BinaryRecordSerializer::Serialize(*o.record);
        // Whichever side lost must have been overwritten: in the "mirror later" row the cloud
        // changes to world 1, in "saved game later" the mirror changes to world 2.
        EXPECT_EQ(CloudBytes("survival2.save"), bytes);
        EXPECT_EQ(engine::Files::ReadAll(SavesPath("Ada_survival2.save")), bytes);
        EXPECT_EQ(o.record->saveId, row.delivered == 1 ? "localRecord" : "cloudRecord");
    }
}

TEST_F(OneFileStoresTest, SignedOutLoadsAndDeletesFailAndSavesStayLocal) {
    a.games->SignOut();
    SurvivalCloud store(false);
    Frames(2);
    const Outcome loaded = Load(store);
    EXPECT_FALSE(loaded.done);
    EXPECT_EQ(loaded.errors, 1);
    int deleteErrors = 0;
    store.DeleteSave({}, [&] { ++deleteErrors; });
    Frames(2);
    EXPECT_EQ(deleteErrors, 1);
    const Outcome saved = Save(store, Record(4, clock));
    EXPECT_TRUE(saved.done);
    EXPECT_EQ(saved.errors, 0) << "the failed upload is not reported";
    // The mirror's name is the player's name, an underscore and the file name, so without a player
    // it begins with the underscore.
    EXPECT_EQ(ReadFile("_survival2.save")->currentWorldIndex, 4);
    EXPECT_FALSE(CloudBytes("survival2.save"));
}

// A save writes the mirror and uploads exactly the record's stream; the other device then starts from it.
TEST_F(OneFileStoresTest, SaveUploadsTheStreamAndTheOtherDeviceTakesIt) {
    SurvivalCloud onA(false);
    // Lets the reconciliation begun by the constructor finish before the save.
    Frames(4);
    ASSERT_TRUE(onA.IsInitialized);
    const auto record = Record(5, clock);
    EXPECT_TRUE(Save(onA, record).done);
    EXPECT_EQ(CloudBytes("survival2.save"), BinaryRecordSerializer::Serialize(*record));
    EXPECT_EQ(ReadFile("Ada_survival2.save")->currentWorldIndex, 5);

    // The device is switched before the second store is built, so that its first reconciliation
    // runs there. Load follows at once, without frames in between, and must still deliver the
    // uploaded record.
    Use(b);
    SurvivalCloud onB(false);
    EXPECT_EQ(Load(onB).record->currentWorldIndex, 5);
    EXPECT_EQ(ReadFile("Ada_survival2.save")->currentWorldIndex, 5);
}

TEST_F(OneFileStoresTest, NetworkStoreReadsTheSavedGameEachTime) {
    SurvivalCloud store(true);
    Frames(4);
    ASSERT_TRUE(store.IsInitialized);
    EXPECT_EQ(Load(store).record->currentWorldIndex, 0) << "an empty saved game gives a default record";
    // Changes the cloud without going through the store, so a load that answered from the mirror
    // would still return world 0.
    PutInCloud("survival2.save", BinaryRecordSerializer::Serialize(*Record(6, clock)));
    EXPECT_EQ(Load(store).record->currentWorldIndex, 6) << "seen without a refresh";

    // Saved games may carry zero bytes after the stream.
    a.games->Script().Add(SavedGameOutcome::Reading(SavedGameOutcome::Content::ZeroTail));
    EXPECT_EQ(Load(store).record->currentWorldIndex, 6);
    // A scripted outcome is used up by one operation: this load fails, while the load at the end
    // of the test works again.
    a.games->Script().Add(SavedGameOutcome::Reading(SavedGameOutcome::Content::Garbage));
    EXPECT_EQ(Load(store).errors, 1);

    // Its save reports the upload.
    a.games->Script().Add(
        SavedGameOutcome::Failing(SavedGameOutcome::Operation::Commit, SavedGameStatus::TimeoutError));
    // Unlike the store built with false, this one reports a failed upload as an error. World 7
    // still reaches the mirror, so after a failed save the two copies differ.
    const Outcome failed = Save(store, Record(7, clock));
    EXPECT_FALSE(failed.done);
    EXPECT_EQ(failed.errors, 1);
    EXPECT_EQ(ReadFile("Ada_survival2.save")->currentWorldIndex, 7) << "the mirror was written first";
    EXPECT_TRUE(Save(store, Record(8, clock)).done);
    EXPECT_EQ(Load(store).record->currentWorldIndex, 8);
}

// The mirror's default is handed out as a copy: changing one loaded default changes no later one.
TEST_F(OneFileStoresTest, DefaultRecordCannotBeChangedThroughALoad) {
    SurvivalCloud store(false);
    Frames(4);
    auto first = Load(store).record;
    // If the store handed out its own object, this 9 would show up in the second load.
    first->currentWorldIndex = 9;
    const auto second = Load(store).record;
    EXPECT_EQ(second->currentWorldIndex, 0);
    EXPECT_EQ(second->saveId, "default");
}

}  // namespace
