#pragma once
#include <memory>
#include <string>

#include "persistence/JSONStringSerializer.h"
#include "persistence/OneFileStore.h"
#include "platform/core/Files.h"

namespace Utilities::Saves {

// One record in one JSON file of the folder "saves" (see OneFileStore). A save stamps the record
// first; a missing file goes to HandleNoData.
template <class T>
class LocalJSONSaving : public OneFileStore<T> {
public:
    using typename OneFileStore<T>::LoadCallback;
    using typename OneFileStore<T>::ErrorCallback;

    // A missing file goes to HandleNoData (by default: onDone with DefaultValue, nothing written).
    void Load(LoadCallback onDone, ErrorCallback onError) override {
        bool missing = false;
        std::shared_ptr<T> record;
        const bool read = this->Guarded("load", [&] {
            const std::string path = FilePath();
            if (!engine::Files::Exists(path)) {
                missing = true;
                return;
            }
            const std::string text = engine::Files::ReadAll(path);
            if (onDone) record = JSONStringSerializer::Deserialize<T>(text);
        });
        if (!read) {
            if (onError) onError();
        } else if (missing) {
            HandleNoData(std::move(onDone), std::move(onError));
        } else if (onDone) {
            onDone(std::move(record));
        }
    }

    // File names may hold a player's name, which comes from outside: it cannot leave the folder.
    std::string FilePath() override {
        return engine::Files::Join(this->DirectoryPath(),
                                   engine::Files::SafeNamePart(this->FileName()) + ".json");
    }
    virtual void HandleNoData(LoadCallback callback, ErrorCallback error) {
        std::shared_ptr<T> value;
        if (!this->Guarded("make the default of", [&] { value = this->DefaultValue(); })) {
            if (error) error();
        } else if (callback) {
            callback(std::move(value));
        }
    }

protected:
    // Stamps the record, then writes it.
    std::string Encode(T& data) override {
        data.Stamp();
        return JSONStringSerializer::Serialize<T>(data);
    }
};

}  // namespace Utilities::Saves
