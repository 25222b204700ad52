#pragma once
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "persistence/ISave.h"
#include "persistence/Lifetime.h"
#include "persistence/savers/SaverBases.h"
#include "platform/core/Log.h"

namespace Utilities::Saves {

// A keyed store that, the first time its key holds nothing, converts the record of an older store
// (a one-file save of the older scheme) and stores it under the key; later loads find the key
// filled. An older save that exists but cannot be read is never replaced by a default: it stays as it
// is, the failure is logged and reported, and the next load tries again.
template <class T, class TOld, class Base>
class SaverBaseWithRecovery : public Base {
public:
    using typename Base::DoneCallback;
    using typename Base::ErrorCallback;
    using typename Base::LoadCallback;

    // The older store, or nothing when this store never converts.
    virtual std::shared_ptr<ISave<TOld>> OldSaver() = 0;
    // Gives the converted record and whether there was one; by default there is none.
    virtual bool TryParseRecoverData(const std::shared_ptr<TOld>& previous, std::shared_ptr<T>& data) {
        (void)previous;
        data = this->DefaultValue();
        return false;
    }

    void HandleNoData(LoadCallback callback, ErrorCallback error) override {
        std::shared_ptr<ISave<TOld>> old = OldSaver();
        if (!old || !HasOlderData(*old)) return Base::HandleNoData(std::move(callback), std::move(error));
        old->Load(
            this->Life().Guard([this, callback, error](std::shared_ptr<TOld> previous) {
                Convert(std::move(previous), callback, error);
            }),
            this->Life().Guard([this, error] {
                engine::Log::Error("The older save of the record '" + this->KeyName() +
                                   "' could not be read: it is kept as it is and nothing was converted");
                CallIfSet(error);
            }));
    }

    // The older store forgets its reconciliation too, so that a new player's older save is read as
    // that player's.
    void Refresh(DoneCallback onDone, ErrorCallback onError) override {
        if (std::shared_ptr<ISave<TOld>> old = OldSaver()) old->Refresh({}, {});
        Base::Refresh(std::move(onDone), std::move(onError));
    }

protected:
    // False when there is plainly nothing to convert (an older file that does not exist).
    virtual bool HasOlderData(ISave<TOld>& old) {
        (void)old;
        return true;
    }

private:
    void Convert(std::shared_ptr<TOld> previous, const LoadCallback& callback, const ErrorCallback& error) {
        std::shared_ptr<T> converted;
        bool parsed = false;
        try {
            parsed = TryParseRecoverData(previous, converted) && converted;
        } catch (const std::exception& e) {
            engine::Log::Error("The older save of the record '" + this->KeyName() +
                               "' could not be converted: " + e.what() + "; it is kept as it is");
            return CallIfSet(error);
        }
        if (!parsed) return Base::HandleNoData(callback, error);
        this->Save(
            converted, [callback, converted] { CallIfSet(callback, converted); }, error);
    }
};

template <class T, class TOld>
using LocalSaverBaseWithRecovery = SaverBaseWithRecovery<T, TOld, LocalSaverBase<T>>;
template <class T, class TOld>
using CloudSaverBaseWithRecovery = SaverBaseWithRecovery<T, TOld, CloudSaverBase<T>>;

}  // namespace Utilities::Saves
