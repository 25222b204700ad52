#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "persistence/BinaryRecordSerializer.h"
#include "persistence/FileWork.h"
#include "persistence/ISave.h"
#include "persistence/Lifetime.h"
#include "persistence/SaveDataBase.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"

namespace Utilities::Saves {

// One record in one binary file of the folder "saves" (an older one-file save, MS-NRBF). The record is
// never stamped: it keeps the id and time it was made with. Every operation completes before it
// returns, reports a failure as an error line in the log and through onError, and calls its callbacks
// outside the guarded work. The file is replaced atomically.
template <class T>
class LocalBinarySaving : public ISave<T> {
    static_assert(std::is_base_of_v<SaveDataBase, T>);

public:
    using typename ISave<T>::DoneCallback;
    using typename ISave<T>::LoadCallback;
    using typename ISave<T>::ErrorCallback;

    void Save(std::shared_ptr<T> data, DoneCallback onDone, ErrorCallback onError) override {
        const bool saved = Guarded("save", [&] {
            if (!data) throw std::invalid_argument("there is no record to save");
            FileWork::Write(DirectoryPath(), FilePath(), BinaryRecordSerializer::Serialize(*data));
        });
        FileWork::Report(saved, onDone, onError);
    }

    // A missing file gives DefaultValue; a file of another record class is a failure.
    void Load(LoadCallback onDone, ErrorCallback onError) override {
        std::shared_ptr<T> record;
        const bool read = Guarded("load", [&] {
            const std::string path = FilePath();
            record = engine::Files::Exists(path)
                         ? BinaryRecordSerializer::Deserialize<T>(engine::Files::ReadAll(path))
                         : DefaultValue();
        });
        if (read) {
            CallIfSet(onDone, std::move(record));
        } else {
            CallIfSet(onError);
        }
    }

    void DeleteSave(DoneCallback onDone, ErrorCallback onError) final {
        const bool deleted = Guarded("delete", [&] { engine::Files::Delete(FilePath()); });
        FileWork::Report(deleted, onDone, onError);
    }

    // Nothing to refresh: every load reads the file again.
    void Refresh(DoneCallback, ErrorCallback) final {}

    virtual std::string DirectoryPath() {
        return engine::Files::Join(engine::Application::PersistentDataPath(), "saves");
    }
    // The file names carry their own extension (".save"). A name may hold a player's name, which comes
    // from outside: it is made safe first.
    virtual std::string FilePath() {
        return engine::Files::Join(DirectoryPath(), engine::Files::SafeNamePart(FileName()));
    }
    virtual std::string FileName() = 0;
    virtual std::shared_ptr<T> DefaultValue() = 0;

private:
    template <class Work>
    bool Guarded(const char* action, Work&& work) {
        return FileWork::Run(
            action, [this] { return FilePath(); }, std::forward<Work>(work));
    }
};

}  // namespace Utilities::Saves
