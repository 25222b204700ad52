#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "persistence/ISave.h"
#include "persistence/Lifetime.h"
#include "persistence/SaveType.h"
#include "platform/core/Event.h"

namespace Utilities::Saves {

// The saver identities: nine random decimal digits read as one number.
int32_t NewSaverId();

// The base of every domain saver: one cached record, read and written through the signed-out
// ("local") or the signed-in ("cloud") store, whichever is current. Callers share the cached record
// object: they change it and save it back.
template <class T>
class SaversFactory {
public:
    using Record = std::shared_ptr<T>;
    using DoneCallback = typename ISave<T>::DoneCallback;
    using LoadCallback = typename ISave<T>::LoadCallback;
    using ErrorCallback = typename ISave<T>::ErrorCallback;

    SaversFactory() : Id(NewSaverId()) {}
    virtual ~SaversFactory() = default;
    SaversFactory(const SaversFactory&) = delete;
    SaversFactory& operator=(const SaversFactory&) = delete;

    const int32_t Id;
    engine::Event<> OnRefreshStart;
    engine::Event<> OnRefreshEnd;
    engine::Event<Record> OnRefreshEndWithData;

    // Virtual, so that a saver may keep state of its own in step with the record.
    virtual Record Cache() const { return cache_; }
    virtual void SetCache(Record record) { cache_ = std::move(record); }

    virtual SaveType CurrentSaveType() const = 0;
    virtual std::shared_ptr<ISave<T>> LocalSaver() = 0;
    virtual std::shared_ptr<ISave<T>> CloudSaver() = 0;

    // The cache takes the record only once the store has it.
    virtual void Save(Record data, DoneCallback onDone, ErrorCallback onError) {
        CurrentSaver()->Save(data, lifetime_.Guard([this, data, onDone] {
            SetCache(data);
            CallIfSet(onDone);
        }),
                             std::move(onError));
    }

    // The cached record at once, else the current store's; a failure leaves the cache empty. Two loads
    // made before the first answers both reach the store, and the later answer wins the cache.
    virtual void Load(LoadCallback onDone, ErrorCallback onError) {
        if (Record cached = Cache()) {
            CallIfSet(onDone, cached);
            return;
        }
        CurrentSaver()->Load(lifetime_.Guard([this, onDone](Record record) {
            SetCache(record);
            CallIfSet(onDone, Cache());
        }),
                             std::move(onError));
    }

    virtual void ClearCache() { cache_.reset(); }

    virtual std::shared_ptr<ISave<T>> CurrentSaver() { return GetSaver(CurrentSaveType()); }
    std::shared_ptr<ISave<T>> GetSaver(SaveType type) {
        return type == SaveType::Cloud ? CloudSaver() : LocalSaver();
    }

protected:
    // Forgets the record and loads it again from the store now current; a failed reload raises nothing.
    virtual void Reload() {
        ClearCache();
        LocalSaver()->Refresh({}, {});
        CloudSaver()->Refresh({}, {});
        OnRefreshStart.Invoke();
        Load(lifetime_.Guard([this](Record record) {
            OnRefreshEnd.Invoke();
            OnRefreshEndWithData.Invoke(record);
        }),
             {});
    }

    // Puts `value` into the record's field and saves the record. When the save fails the field gets
    // its earlier value back, so the cached record keeps agreeing with the stored one.
    template <class F>
    void SaveField(const Record& record, F T::*field, F value, DoneCallback onSaved, ErrorCallback onError) {
        F previous = std::exchange((*record).*field, std::move(value));
        Save(record, std::move(onSaved), [record, field, previous = std::move(previous), onError]() mutable {
            (*record).*field = std::move(previous);
            CallIfSet(onError);
        });
    }

    // Store answers that arrive after the saver is gone are dropped.
    const Lifetime& Life() const { return lifetime_; }

private:
    Record cache_;
    Lifetime lifetime_;
};

}  // namespace Utilities::Saves
