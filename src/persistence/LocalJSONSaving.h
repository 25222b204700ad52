#pragma once
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/FileWork.h"
#include "persistence/ISave.h"
#include "persistence/JSONStringSerializer.h"
#include "persistence/SaveDataBase.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Utilities::Saves {

// One record in one JSON file of the folder "saves". Every operation completes before it returns and
// reports a failure as an error line in the log and through onError; the callbacks run outside the
// guarded work, so an operation never reports both. The file is replaced atomically: a failed or
// interrupted save leaves the previous file whole.
template <class T>
class LocalJSONSaving : public ISave<T> {
    static_assert(std::is_base_of_v<SaveDataBase, T>);

public:
    using typename ISave<T>::DoneCallback;
    using typename ISave<T>::LoadCallback;
    using typename ISave<T>::ErrorCallback;

    // Stamps the record, then writes it.
    void Save(std::shared_ptr<T> data, DoneCallback onDone, ErrorCallback onError) override {
        const bool saved = Guarded("save", [&] {
            if (!data) throw std::invalid_argument("there is no record to save");
            data->Stamp();
            FileWork::Write(DirectoryPath(), FilePath(), JSONStringSerializer::Serialize<T>(*data));
        });
        FileWork::Report(saved, onDone, onError);
    }

    // A missing file goes to HandleNoData (by default: onDone with DefaultValue, nothing written).
    void Load(LoadCallback onDone, ErrorCallback onError) override {
        bool missing = false;
        std::shared_ptr<T> record;
        const bool read = Guarded("load", [&] {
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

    void DeleteSave(DoneCallback onDone, ErrorCallback onError) override {
        const bool deleted = Guarded("delete", [&] { engine::Files::Delete(FilePath()); });
        FileWork::Report(deleted, onDone, onError);
    }

    // Nothing to refresh: every load reads the file again.
    void Refresh(DoneCallback, ErrorCallback) override {}

    virtual std::string DirectoryPath() {
        return engine::Files::Join(engine::Application::PersistentDataPath(), "saves");
    }
    // File names may hold a player's name, which comes from outside: it cannot leave the folder.
    virtual std::string FilePath() {
        return engine::Files::Join(DirectoryPath(), engine::Files::SafeNamePart(FileName()) + ".json");
    }
    virtual std::string FileName() = 0;
    virtual void HandleNoData(LoadCallback callback, ErrorCallback error) {
        std::shared_ptr<T> value;
        if (!Guarded("make the default of", [&] { value = DefaultValue(); })) {
            if (error) error();
        } else if (callback) {
            callback(std::move(value));
        }
    }
    virtual std::shared_ptr<T> DefaultValue() = 0;

private:
    template <class Work>
    bool Guarded(const char* action, Work&& work) {
        return FileWork::Run(
            action, [this] { return FilePath(); }, std::forward<Work>(work));
    }
};

}  // namespace Utilities::Saves
