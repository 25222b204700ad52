/*
 * Runs a JSON save store through whole save, load and delete calls, then checks which callback
 * fired, what was logged and what lies on disk. DocumentFile gives the store its file name and
 * default document. The fixture turns the callback interface into an Outcome that tests inspect as
 * soon as the call returns, so they depend on the store calling back before it returns. Clock and
 * write faults are set through static test hooks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "persistence/BigJSONBase.h"
#include "persistence/LocalJSONSaving.h"
#include "persistence/RecordTest.h"
#include "platform/core/Files.h"

namespace {

using namespace testrecords;
using Utilities::Saves::BigJSONBase;
using Utilities::Saves::LocalJSONSaving;

class DocumentFile : public LocalJSONSaving<BigJSONBase> {
public:
    std::string FileName() override { return name; }
    std::shared_ptr<BigJSONBase> DefaultValue() override {
        auto document = std::make_shared<BigJSONBase>();
        document->saveId = "default";
        return document;
    }
    // Public and mutable so that a test can point the same store at another file name.
    std::string name = "save";
};

// What one operation reported.
struct Outcome {
    // Counts rather than flags, so a callback that fires twice gives 2 and fails the equality
    // checks.
    int done = 0;
    int errors = 0;
    std::shared_ptr<BigJSONBase> loaded;
};

class LocalJSONSavingTest : public RecordTest {
protected:
    Outcome Save(std::shared_ptr<BigJSONBase> document) {
        Outcome o;
        // Both lambdas refer to the local o, so a callback that ran after this function returned
        // would write to a dead object.
        store.Save(
            std::move(document), [&] { ++o.done; }, [&] { ++o.errors; });
        return o;
    }
    Outcome Load() {
        Outcome o;
        store.Load([&](std::shared_ptr<BigJSONBase> d) { ++o.done, o.loaded = std::move(d); },
                   [&] { ++o.errors; });
        return o;
    }
    static std::shared_ptr<BigJSONBase> DocumentWith(bool recovered) {
        auto document = std::make_shared<BigJSONBase>();
        auto info = std::make_shared<GameInfoRecord>();
        info->dataHasBeenRecovered = recovered;
        document->Write("game_info", info);
        return document;
    }
    std::string FilePath() const { return engine::Files::Join(DataDir(), "saves/save.json"); }

    DocumentFile store;
};

TEST_F(LocalJSONSavingTest, SaveStampsAndWritesTheDocumentThatLoadReadsBack) {
    engine::DateTime::SetClockForTests([] { return At(42); });
    auto document = DocumentWith(true);
    // Starts from the id that DefaultValue uses, so the inequality below shows that saving
    // assigned a new one.
    document->saveId = "default";
    const Outcome saved = Save(document);
    EXPECT_EQ(saved.done, 1);
    EXPECT_EQ(saved.errors, 0);
    EXPECT_NE(document->saveId, "default");
    EXPECT_EQ(document->lastModifiedTime, At(42));
    EXPECT_EQ(store.FilePath(), FilePath());
    // A search backwards from position 0 can match only at index 0, so this checks the start of
    // the file and leaves the rest open.
    EXPECT_EQ(
        engine::Files::ReadAll(FilePath()).rfind(R"({"DB":{"game_info":{"dataHasBeenRecovered":true,)", 0),
        0u);

    const Outcome loaded = Load();
    EXPECT_EQ(loaded.done, 1);
    ASSERT_TRUE(loaded.loaded);
    EXPECT_EQ(loaded.loaded->saveId, document->saveId);
    ASSERT_TRUE(loaded.loaded->Read<GameInfoRecord>("game_info"));
    EXPECT_TRUE(loaded.loaded->Read<GameInfoRecord>("game_info")->dataHasBeenRecovered);
}

TEST_F(LocalJSONSavingTest, WithoutAFileLoadGivesTheDefaultAndCreatesNothing) {
    const Outcome loaded = Load();
    EXPECT_EQ(loaded.done, 1);
    ASSERT_TRUE(loaded.loaded);
    EXPECT_TRUE(loaded.loaded->IsDefault());
    EXPECT_FALSE(engine::Files::Exists(engine::Files::Join(DataDir(), "saves")));

    Outcome deleted;
    store.DeleteSave([&] { ++deleted.done; }, [&] { ++deleted.errors; });
    EXPECT_EQ(deleted.done, 1);
    EXPECT_EQ(deleted.errors, 0);
}

TEST_F(LocalJSONSavingTest, AnInterruptedWriteLeavesThePreviousDocumentReadable) {
    ASSERT_EQ(Save(DocumentWith(true)).done, 1);
    engine::Files::SetWriteFaultForTests([](const std::string&) { return true; });
    const Outcome failed = Save(DocumentWith(false));
    // An empty function removes the fault, so it covers a single Save.
    engine::Files::SetWriteFaultForTests({});
    EXPECT_EQ(failed.done, 0);
    EXPECT_EQ(failed.errors, 1);
    EXPECT_TRUE(Logged("Could not save the save file"));

    const Outcome loaded = Load();
    ASSERT_TRUE(loaded.loaded);
    EXPECT_TRUE(loaded.loaded->Read<GameInfoRecord>("game_info")->dataHasBeenRecovered);
}

TEST_F(LocalJSONSavingTest, AnUnreadableFileIsLoggedAndReportedAsAnError) {
    engine::Files::CreateDirectories(engine::Files::Join(DataDir(), "saves"));
    // Well-formed JSON, so the expected error comes from its content and not from broken syntax.
    engine::Files::WriteAtomic(FilePath(), R"({"DB":{},"$version":"savefile_v0"})");
    const Outcome loaded = Load();
    EXPECT_EQ(loaded.done, 0);
    EXPECT_EQ(loaded.errors, 1);
    EXPECT_TRUE(Logged("Could not load the save file"));
}

TEST_F(LocalJSONSavingTest, AFailingCallbackIsNotAlsoReportedAsAFailedSave) {
    Outcome o;
    // The exception has to pass through Save to the caller. The document is already on disk by
    // then, which the load at the end confirms.
    EXPECT_THROW(store.Save(
                     DocumentWith(true), [] { throw std::runtime_error("caller bug"); }, [&] { ++o.errors; }),
                 std::runtime_error);
    EXPECT_EQ(o.errors, 0);
    EXPECT_EQ(Load().loaded->Read<GameInfoRecord>("game_info")->dataHasBeenRecovered, true);
}

TEST_F(LocalJSONSavingTest, ANameFromOutsideStaysOneFileOfTheSavesFolder) {
    // In the expected name each ".." becomes "_." and each "/" becomes "_", so "../../x/y" gives
    // "_.__._x_y" before the extension.
    store.name = "../../x/y";
    EXPECT_EQ(Save(DocumentWith(true)).done, 1);
    EXPECT_TRUE(engine::Files::Exists(engine::Files::Join(DataDir(), "saves/_.__._x_y.json")));
    EXPECT_EQ(engine::Files::List(DataDir(), true).size(), 1u);
}

// A folder where the file should be is reported as such (not as a text that ends early) and left alone.
TEST_F(LocalJSONSavingTest, AFolderInPlaceOfTheFileIsReportedAsOne) {
    // Passing the file's own path makes save.json itself a folder.
    engine::Files::CreateDirectories(FilePath());
    EXPECT_EQ(Load().errors, 1);
    EXPECT_TRUE(Logged("Could not load the save file '" + FilePath() + "': Could not read '" + FilePath() +
                       "': it is a folder, not a file"));
    EXPECT_FALSE(Logged("ends early"));
    EXPECT_EQ(Save(DocumentWith(true)).errors, 1);
    EXPECT_TRUE(engine::Files::IsDirectory(FilePath()));
}

}  // namespace
