/*
 * Picks the file name of the signed-out document, and reads "save" whatever the preference says by
 * setting the override around one Load.
 */
#include "persistence/BigJSONSavingLocalManager.h"

#include "platform/core/PreferenceStore.h"

namespace Utilities::Saves {

std::string BigJSONSavingLocalManager::FileName() {
    // The override wins, then the last user: a stored "player1" gives "player1_save".
    if (!overrideFileName.empty()) return overrideFileName;
    const std::string lastUser = engine::PreferenceStore::GetString(LastUserKey);
    return lastUser.empty() ? "save" : lastUser + "_save";
}

std::shared_ptr<BigJSONBase> BigJSONSavingLocalManager::DefaultValue() {
    auto document = std::make_shared<BigJSONBase>();
    document->saveId = std::string(SaveDataBase::DefaultId);
    return document;
}

void BigJSONSavingLocalManager::LoadFromOriginal(LoadCallback callback, ErrorCallback error) {
    // The file store completes before it returns: the result is held until the name is back.
    bool failed = false;
    std::shared_ptr<BigJSONBase> document;
    overrideFileName = "save";
    Load([&](std::shared_ptr<BigJSONBase> d) { document = std::move(d); }, [&] { failed = true; });
    // Cleared before either callback runs, so a save or load made from one uses the usual name.
    overrideFileName.clear();
    failed ? CallIfSet(error) : CallIfSet(callback, std::move(document));
}

}  // namespace Utilities::Saves
