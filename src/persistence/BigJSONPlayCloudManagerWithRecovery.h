#pragma once
#include <memory>

#include "persistence/BigJSONPlayCloudManager.h"
#include "persistence/BigJSONSavingLocalManager.h"

namespace Utilities::Saves {

// The signed-in document manager that, when the player's cloud holds no document yet, takes the
// device's signed-out document (the file "save.json") as the player's first cloud document.
class BigJSONPlayCloudManagerWithRecovery : public BigJSONPlayCloudManager {
public:
    explicit BigJSONPlayCloudManagerWithRecovery(std::shared_ptr<BigJSONSavingLocalManager> oldSaver)
        : oldSaver_(std::move(oldSaver)) {}

    virtual BigJSONSavingLocalManager* OldSaver() const { return oldSaver_.get(); }
    void HandleNoCloudDataFound(NoDataCallback callback, ErrorCallback onError) override;

private:
    std::shared_ptr<BigJSONSavingLocalManager> oldSaver_;
};

}  // namespace Utilities::Saves
