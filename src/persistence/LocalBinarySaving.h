#pragma once
#include <memory>
#include <string>

#include "persistence/BinaryRecordSerializer.h"
#include "persistence/Lifetime.h"
#include "persistence/OneFileStore.h"
#include "platform/core/Files.h"

namespace Utilities::Saves {

// One record in one binary file of the folder "saves" (an older one-file save, MS-NRBF; see
// OneFileStore). The record is never stamped: it keeps the id and time it was made with.
template <class T>
class LocalBinarySaving : public OneFileStore<T> {
public:
    using typename OneFileStore<T>::DoneCallback;
    using typename OneFileStore<T>::LoadCallback;
    using typename OneFileStore<T>::ErrorCallback;

    // A missing file gives DefaultValue; a file of another record class is a failure.
    void Load(LoadCallback onDone, ErrorCallback onError) override {
        std::shared_ptr<T> record;
        const bool read = this->Guarded("load", [&] {
            const std::string path = FilePath();
            record = engine::Files::Exists(path)
                         ? BinaryRecordSerializer::Deserialize<T>(engine::Files::ReadAll(path))
                         : this->DefaultValue();
        });
        if (read) {
            CallIfSet(onDone, std::move(record));
        } else {
            CallIfSet(onError);
        }
    }

    void DeleteSave(DoneCallback onDone, ErrorCallback onError) final {
        OneFileStore<T>::DeleteSave(std::move(onDone), std::move(onError));
    }
    void Refresh(DoneCallback onDone, ErrorCallback onError) final {
        OneFileStore<T>::Refresh(std::move(onDone), std::move(onError));
    }

    // The file names carry their own extension (".save"). A name may hold a player's name, which comes
    // from outside: it is made safe first.
    std::string FilePath() override {
        return engine::Files::Join(this->DirectoryPath(), engine::Files::SafeNamePart(this->FileName()));
    }

protected:
    std::string Encode(T& data) override { return BinaryRecordSerializer::Serialize(data); }
};

}  // namespace Utilities::Saves
