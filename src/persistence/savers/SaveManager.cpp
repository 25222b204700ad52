/*
 * Builds the two document managers and shares one SaveManager through LazyInstance. Uploads and
 * stored failures belong to the cloud manager, so both are tied to the store that is current.
 */
#include "persistence/savers/SaveManager.h"

#include "persistence/savers/GameRecords.h"
#include "persistence/savers/LazyInstance.h"

namespace Utilities::Saves {

SaveManager& SaveManager::Instance() {
    return LazyInstance<SaveManager>::Instance();
}

void SaveManager::Reset() {
    LazyInstance<SaveManager>::Reset();
}

// The comma operator runs the registration before the local manager is made. local_ must stay
// declared ahead of cloud_, whose manager is built from it.
SaveManager::SaveManager()
    : local_((RegisterGameRecords(), std::make_shared<BigJSONSavingLocalManager>())),
      cloud_(std::make_shared<BigJSONPlayCloudManagerWithRecovery>(local_)) {}

void SaveManager::Sync(DoneCallback callback, ErrorCallback error) {
    if (CurrentSaveType() == SaveType::Cloud) cloud_->Synchronize(std::move(callback), std::move(error));
}

std::runtime_error SaveManager::GetLastException() const {
    if (CurrentSaveType() != SaveType::Cloud) return std::runtime_error("loading.data.error");
    return cloud_->GetLastException();
}

}  // namespace Utilities::Saves
