#pragma once
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "persistence/BigJSONPlayCloudManager.h"
#include "persistence/BigJSONSavingLocalManager.h"
#include "persistence/ISave.h"
#include "persistence/Lifetime.h"
#include "platform/core/Log.h"

namespace Utilities::Saves {

// One record under its key of a save document kept by a document manager (`M`, the signed-out or
// the signed-in one). A saver's nested stores derive from it and give the key and the default.
template <class T, class M>
class BigJSONKeyedStore : public ISave<T> {
public:
    using typename ISave<T>::DoneCallback;
    using typename ISave<T>::LoadCallback;
    using typename ISave<T>::ErrorCallback;

    // Stamps the record as it goes into the document.
    void Save(std::shared_ptr<T> data, DoneCallback onDone, ErrorCallback onError) override {
        Manager().template SaveKey<T>(KeyName(), std::move(data), std::move(onDone), std::move(onError));
    }

    // A key that holds no record of this class goes to HandleNoData.
    void Load(LoadCallback onDone, ErrorCallback onError) override {
        Manager().template LoadKey<T>(KeyName(),
                                      life_.Guard([this, onDone, onError](std::shared_ptr<T> record) {
                                          if (record) {
                                              CallIfSet(onDone, std::move(record));
                                          } else {
                                              HandleNoData(onDone, onError);
                                          }
                                      }),
                                      onError);
    }

    // The key then holds a stamped default record.
    void DeleteSave(DoneCallback onDone, ErrorCallback onError) override {
        std::shared_ptr<T> value = Default(onError);
        if (value) Save(std::move(value), std::move(onDone), std::move(onError));
    }

    // Nothing to refresh: the document managers are refreshed by the saver of the whole document.
    void Refresh(DoneCallback, ErrorCallback) override {}

    virtual M& Manager() = 0;
    virtual std::string KeyName() = 0;
    // By default the record is the default one, and nothing is stored.
    virtual void HandleNoData(LoadCallback callback, ErrorCallback error) {
        if (std::shared_ptr<T> value = Default(error)) CallIfSet(callback, std::move(value));
    }
    virtual std::shared_ptr<T> DefaultValue() = 0;

protected:
    const Lifetime& Life() const { return life_; }

private:
    // The default record, or null after reporting the failure to make it.
    std::shared_ptr<T> Default(const ErrorCallback& error) {
        try {
            return DefaultValue();
        } catch (const std::exception& e) {
            engine::Log::Error("Could not make the default record of the key '" + KeyName() +
                               "': " + e.what());
        }
        CallIfSet(error);
        return nullptr;
    }

    Lifetime life_;
};

template <class T>
using BigJSONSavingLocal = BigJSONKeyedStore<T, BigJSONSavingLocalManager>;
template <class T>
using BigJSONCloudSaver = BigJSONKeyedStore<T, BigJSONPlayCloudManager>;

}  // namespace Utilities::Saves
