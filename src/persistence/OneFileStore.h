#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "persistence/FileWork.h"
#include "persistence/ISave.h"
#include "persistence/SaveDataBase.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"

namespace Utilities::Saves {

// The body the one-file stores share: one record in one file of the folder "saves". Every operation
// completes before it returns, reports a failure as an error line in the log and through onError, and
// calls its callbacks outside the guarded work, so it never reports both. The file is replaced
// atomically: a failed or interrupted save leaves the previous file whole. The stores differ in the
// file's encoding, its name and what a load makes of a missing file.
template <class T>
class OneFileStore : public ISave<T> {
    static_assert(std::is_base_of_v<SaveDataBase, T>);

public:
    using typename ISave<T>::DoneCallback;
    using typename ISave<T>::LoadCallback;
    using typename ISave<T>::ErrorCallback;

    void Save(std::shared_ptr<T> data, DoneCallback onDone, ErrorCallback onError) override {
        const bool saved = Guarded("save", [&] {
            if (!data) throw std::invalid_argument("there is no record to save");
            FileWork::Write(DirectoryPath(), FilePath(), Encode(*data));
        });
        FileWork::Report(saved, onDone, onError);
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
    virtual std::string FilePath() = 0;
    virtual std::string FileName() = 0;
    virtual std::shared_ptr<T> DefaultValue() = 0;

protected:
    // The file's bytes for a record about to be saved.
    virtual std::string Encode(T& data) = 0;

    template <class Work>
    bool Guarded(const char* action, Work&& work) {
        return FileWork::Run(
            action, [this] { return FilePath(); }, std::forward<Work>(work));
    }
};

}  // namespace Utilities::Saves
