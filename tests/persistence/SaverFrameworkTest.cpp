/*
 * Checks the shared behaviour of savers with a small counter record: caching, failed writes and
 * loads, defaults, deletion, the choice between local and cloud store, and the conversion of an
 * older one-file save. CounterSaver goes through the cache, while RecoveringCounterStore is used
 * directly and falls back on OldCounterFile. Both use the key "counter", so StoredCounter can look
 * into save.json for either and tell what was stored from what was only answered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/BinaryRecordSerializer.h"
#include "persistence/LocalBinarySaving.h"
#include "persistence/SaversTest.h"
#include "persistence/savers/DocumentSaver.h"
#include "persistence/savers/LocalSaverBaseWithRecoveryFromBinary.h"

namespace {

using testrecords::OtherRecord;
using testsavers::Answer;
using Utilities::Saves::SaveType;

class CounterSaver : public Utilities::Saves::DocumentSaver<OtherRecord> {
public:
    CounterSaver() : DocumentSaver("counter") {}
    using DocumentSaver::Reload;
};

// The older one-file shape of the counter.
struct OldCounter : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "Tests.OldCounter";
    int32_t count = 0;
    template <class V>
    void Fields(V& v) {
        // The record's own field comes first and the envelope follows, the same order as in the
        // other stored records.
        v("count", count);
        SaveDataBase::Fields(v);
    }
};

// Reads and writes the older shape as a single file of its own, next to save.json in the saves
// folder.
class OldCounterFile : public Utilities::Saves::LocalBinarySaving<OldCounter> {
public:
    std::string FileName() override { return "counter.save"; }
    std::shared_ptr<OldCounter> DefaultValue() override { return std::make_shared<OldCounter>(); }
};

// The signed-out store of a counter that converts the older file.
class RecoveringCounterStore
    : public Utilities::Saves::LocalSaverBaseWithRecoveryFromBinary<OtherRecord, OldCounter> {
public:
    std::string KeyName() override { return "counter"; }
    std::shared_ptr<OtherRecord> DefaultValue() override { return std::make_shared<OtherRecord>(); }
    std::shared_ptr<Utilities::Saves::ISave<OldCounter>> OldSaver() override { return old_; }
    // Only the count is carried over. The new record starts with its own envelope, so the older id
    // and time are not kept.
    std::shared_ptr<OtherRecord> ParseData(const std::shared_ptr<OldCounter>& previous) override {
        auto record = std::make_shared<OtherRecord>();
        record->count = previous->count;
        return record;
    }

private:
    // Held for the life of the store, so each call of OldSaver hands out the same object.
    std::shared_ptr<OldCounterFile> old_ = std::make_shared<OldCounterFile>();
};

class SaverFrameworkTest : public testsavers::SaversTest {
protected:
    static std::shared_ptr<OtherRecord> Counter(int32_t count) {
        auto record = std::make_shared<OtherRecord>();
        record->count = count;
        return record;
    }
    // No frames are run, so this suits only stores that answer within the call. The callbacks
    // point at the local answer and must not run after it is gone.
    template <class Store>
    static Answer<OtherRecord> Load(Store& store) {
        Answer<OtherRecord> answer;
        store.Load(answer.OnLoad(), answer.OnError());
        return answer;
    }
    // Reads the file itself and not a saver's cache, so a test can tell the two apart.
    static std::shared_ptr<OtherRecord> StoredCounter() {
        auto document = DocumentFile();
        return document ? document->Read<OtherRecord>("counter") : nullptr;
    }
};

TEST_F(SaverFrameworkTest, LoadsHandOutTheCachedRecordUntilTheCacheIsCleared) {
    CounterSaver saver;
    auto record = Counter(3);
    saver.Save(record, {}, {});
    // With the file gone, a count of 3 can come only from the cache.
    engine::Files::Delete(SavesPath("save.json"));

    // Both loads answer with the saved object itself, without reading the (now missing) file.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Load(saver).record, record);

    saver.ClearCache();
    // The missing file now yields the default count of 0 in place of the 3.
    EXPECT_EQ(Load(saver).record->count, 0) << "after a clear the store is read again";
}

TEST_F(SaverFrameworkTest, AFailedSaveKeepsTheCacheAndTheFileAndOnlyReportsTheError) {
    CounterSaver saver;
    // A successful save first, so that there is an earlier state in the cache and in the file to
    // compare with.
    auto stored = Counter(5);
    saver.Save(stored, {}, {});

    FailWrites();
    Answer<OtherRecord> save;
    saver.Save(Counter(9), save.OnDone(), save.OnError());
    FailWrites(false);

    EXPECT_EQ(save.done, 0);
    EXPECT_EQ(save.errors, 1);
    // Compares pointers: the cache must still hold the object saved before, not the refused one
    // with 9.
    EXPECT_EQ(saver.Cache(), stored);
    EXPECT_EQ(StoredCounter()->count, 5);
}

TEST_F(SaverFrameworkTest, AFailedFirstLoadCachesNothingAndTheNextLoadTriesAgain) {
    CounterSaver saver;
    // Nothing has been saved yet, so the folder is made before the broken file is put into it.
    engine::Files::CreateDirectories(SavesPath(""));
    engine::Files::WriteAtomic(SavesPath("save.json"), "not a document");
    EXPECT_EQ(Load(saver).errors, 1);
    // A cached default here would hide the failure from the next load.
    EXPECT_FALSE(saver.Cache());

    engine::Files::Delete(SavesPath("save.json"));
    auto again = Load(saver);
    EXPECT_EQ(again.done, 1);
    // The default is handed out and cached as the same object, even though no file exists.
    EXPECT_EQ(saver.Cache(), again.record);
}

TEST_F(SaverFrameworkTest, AnEmptyKeyGivesTheDefaultWithoutStoringItAndDeleteStoresAStampedDefault) {
    CounterSaver saver;
    saver.Save(Counter(2), {}, {});
    // Another key of the same document stays as it is.
    Utilities::Saves::SaveManager::Instance().LocalSaveManager().SaveKey<OtherRecord>("other", Counter(7), {},
                                                                                      {});
    auto local = saver.LocalSaver();
    Answer<OtherRecord> deleted;
    Later();
    // Deleting resets one key to a fresh default and leaves the rest of the document in place.
    local->DeleteSave(deleted.OnDone(), deleted.OnError());
    ASSERT_EQ(deleted.done, 1);
    auto stored = StoredCounter();
    EXPECT_EQ(stored->count, 0);
    EXPECT_EQ(stored->lastModifiedTime, clock) << "stamped when written";
    // A write gives the record a new id, so the stored default can't keep a fixed one.
    EXPECT_NE(stored->saveId, "default");
    EXPECT_EQ(DocumentFile()->Read<OtherRecord>("other")->count, 7);

    engine::Files::Delete(SavesPath("save.json"));
    // Asks the local store directly, so the record cached by the saver's first save plays no part.
    EXPECT_EQ(Load(*local).record->count, 0);
    EXPECT_FALSE(DocumentFile()) << "a default is not stored by a load";
}

TEST_F(SaverFrameworkTest, OnlyTheCloudKindSelectsTheCloudStore) {
    CounterSaver saver;
    // The 7 matches neither named kind and must fall back to the local store.
    for (auto [type, cloud] : {std::pair{SaveType::Local, false}, std::pair{SaveType::Cloud, true},
                               std::pair{static_cast<SaveType>(7), false}}) {
        EXPECT_EQ(saver.GetSaver(type), cloud ? saver.CloudSaver() : saver.LocalSaver());
    }
}

// An older one-file save is converted once into the document, and never lost: a missing file is
// no older data, an unreadable one is kept as it is and the load fails.
TEST_F(SaverFrameworkTest, TheOlderFileIsConvertedOnceAndKeptWhenUnreadable) {
    // An empty olderFile means that no file is written, which differs from a file with unreadable
    // contents.
    struct Row {
        const char* name;
        std::optional<std::string> olderFile;
        std::optional<int32_t> delivered;  // none: the load fails
        std::optional<int32_t> stored;     // what the key holds afterwards
    };
    auto older = std::make_shared<OldCounter>();
    older->count = 4;
    // With no older file the default is delivered but not stored, hence 0 and none. The unreadable
    // bytes are given with a length because the first one is zero, where a plain C string would
    // end. The last row is written by the same serializer but holds another class, so it must fail
    // as well.
    const std::vector<Row> rows = {
        {"no older file", std::nullopt, 0, std::nullopt},
        {"an older file", Utilities::Saves::BinaryRecordSerializer::Serialize(*older), 4, 4},
        {"unreadable bytes", std::string("\x00\x01\x02 not a stream", 17), std::nullopt, std::nullopt},
        {"a record of another class", Utilities::Saves::BinaryRecordSerializer::Serialize(OtherRecord{}),
         std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one folder and one log, so leftovers of the row before would change the
        // outcome.
        engine::Files::Delete(SavesPath("save.json"));
        engine::Files::Delete(SavesPath("counter.save"));
        engine::Log::ClearRecent();
        if (row.olderFile) {
            engine::Files::CreateDirectories(SavesPath(""));
            engine::Files::WriteAtomic(SavesPath("counter.save"), *row.olderFile);
        }
        RecoveringCounterStore store;
        auto answer = Load(store);
        EXPECT_EQ(answer.errors, row.delivered ? 0 : 1);
        if (row.delivered) {
            EXPECT_EQ(answer.record->count, *row.delivered);
        }
        auto stored = StoredCounter();
        // Turns a missing record into an empty optional, so that "nothing stored" differs from a
        // stored count of 0.
        EXPECT_EQ(stored ? std::optional(stored->count) : std::nullopt, row.stored);
        if (row.olderFile) {
            // The bytes must be the same after a conversion too, not only after a failure.
            EXPECT_EQ(engine::Files::ReadAll(SavesPath("counter.save")), *row.olderFile) << "never changed";
        }
        if (!row.delivered) {
            // The log is checked only for failed loads; it was cleared above, so the message
            // belongs to this row.
            EXPECT_TRUE(Logged("could not be read: it is kept as it is"));
        }

        // Once converted, the key answers even without the older file.
        if (row.stored) {
            // With the older file gone, the count of 4 can't come from a second conversion.
            engine::Files::Delete(SavesPath("counter.save"));
            EXPECT_EQ(Load(store).record->count, *row.stored);
        }
    }
}

}  // namespace
