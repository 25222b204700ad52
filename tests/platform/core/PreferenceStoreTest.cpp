#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/PreferenceStore.h"
#include "support/EngineTest.h"

namespace {

using engine::PreferenceStore;

class PreferenceStoreTest : public testsupport::EngineTest {};

TEST_F(PreferenceStoreTest, ValuesLastInTheirDataFolder) {
    EXPECT_EQ(PreferenceStore::GetString("lastUser", "none"), "none");
    PreferenceStore::SetString("lastUser", "Ada");
    PreferenceStore::SetInt("quality", 2);
    PreferenceStore::SetFloat("volume", 0.25f);
    // Another folder has its own values; coming back reads the file again.
    engine::Application::SetPersistentDataPath(engine::Files::Join(DataDir(), "other"));
    EXPECT_FALSE(PreferenceStore::HasKey("lastUser"));
    engine::Application::SetPersistentDataPath(DataDir());
    EXPECT_EQ(PreferenceStore::GetString("lastUser"), "Ada");
    EXPECT_EQ(PreferenceStore::GetInt("quality"), 2);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PreferenceStore::GetInt("lastUser", -1), -1) << "a value of another kind reads as the fallback";
    PreferenceStore::DeleteKey("lastUser");
    EXPECT_FALSE(PreferenceStore::HasKey("lastUser"));
}

TEST_F(PreferenceStoreTest, DamagedFileCountsAsEmptyAndIsReplaced) {
    engine::Files::WriteAtomic(engine::Files::Join(DataDir(), "preferences.json"), "{\"lastUser\":");
    EXPECT_EQ(PreferenceStore::GetString("lastUser", "none"), "none");
    PreferenceStore::SetString("lastUser", "Bo");
    engine::Application::SetPersistentDataPath(engine::Files::Join(DataDir(), "other"));
    engine::Application::SetPersistentDataPath(DataDir());
    EXPECT_EQ(PreferenceStore::GetString("lastUser"), "Bo");
}

}  // namespace
