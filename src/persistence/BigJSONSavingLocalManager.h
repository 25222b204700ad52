#pragma once
#include <functional>
#include <memory>
#include <string>

#include "persistence/BigJSONBase.h"
#include "persistence/DocumentKeys.h"
#include "persistence/LocalJSONSaving.h"

namespace Utilities::Saves {

// The save document of a signed-out player: "save.json" in the folder "saves" on a device that never
// signed in, else the last signed-in player's name + "_save.json" (the preference "lastUser").
class BigJSONSavingLocalManager : public LocalJSONSaving<BigJSONBase> {
public:
    static constexpr const char* LastUserKey = "lastUser";

    // Used instead of the usual file name while not empty.
    std::string overrideFileName;

    std::string FileName() override;
    // An empty document marked "default".
    std::shared_ptr<BigJSONBase> DefaultValue() override;

    template <class T>
    void SaveKey(const std::string& key, std::shared_ptr<T> value, DoneCallback callback,
                 ErrorCallback error) {
        DocumentKeys::SaveKey(*this, key, std::move(value), std::move(callback), std::move(error));
    }
    template <class T>
    void LoadKey(const std::string& key, std::function<void(std::shared_ptr<T>)> callback,
                 ErrorCallback error) {
        DocumentKeys::LoadKey<T>(*this, key, std::move(callback), std::move(error));
    }

    // The document of the file "save.json", whatever the preference holds.
    void LoadFromOriginal(LoadCallback callback, ErrorCallback error);
};

}  // namespace Utilities::Saves
