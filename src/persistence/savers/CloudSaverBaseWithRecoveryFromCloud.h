#pragma once
#include <memory>

#include "persistence/PlayCloudSave.h"
#include "persistence/savers/SaverBaseWithRecovery.h"

namespace Utilities::Saves {

// The signed-in keyed store that converts an older per-record saved game of the player (reconciled
// with its mirror on the device by the older store).
template <class T, class TOld>
class CloudSaverBaseWithRecoveryFromCloud : public CloudSaverBaseWithRecovery<T, TOld> {
public:
    bool TryParseRecoverData(const std::shared_ptr<TOld>& previous, std::shared_ptr<T>& data) override {
        if (!dynamic_cast<PlayCloudSave<TOld>*>(this->OldSaver().get())) {
            data = this->DefaultValue();
            return false;
        }
        data = ParseData(previous);
        return true;
    }
    virtual std::shared_ptr<T> ParseData(const std::shared_ptr<TOld>& previous) = 0;
};

}  // namespace Utilities::Saves
