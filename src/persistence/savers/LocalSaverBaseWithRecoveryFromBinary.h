#pragma once
#include <memory>

#include "persistence/LocalBinarySaving.h"
#include "persistence/savers/SaverBaseWithRecovery.h"
#include "platform/core/Files.h"

namespace Utilities::Saves {

// The signed-out keyed store that converts an older one-file save of the device: only an older file
// that exists is read and converted; a missing one means there is no older data.
template <class T, class TOld>
class LocalSaverBaseWithRecoveryFromBinary : public LocalSaverBaseWithRecovery<T, TOld> {
public:
    bool TryParseRecoverData(const std::shared_ptr<TOld>& previous, std::shared_ptr<T>& data) override {
        auto* binary = dynamic_cast<LocalBinarySaving<TOld>*>(this->OldSaver().get());
        if (!binary || !engine::Files::Exists(binary->FilePath())) {
            data = this->DefaultValue();
            return false;
        }
        data = ParseData(previous);
        return true;
    }
    virtual std::shared_ptr<T> ParseData(const std::shared_ptr<TOld>& previous) = 0;

protected:
    bool HasOlderData(ISave<TOld>& old) override {
        auto* binary = dynamic_cast<LocalBinarySaving<TOld>*>(&old);
        return !binary || engine::Files::Exists(binary->FilePath());
    }
};

}  // namespace Utilities::Saves
