#pragma once
#include <memory>
#include <stdexcept>

#include "persistence/BigJSONBase.h"
#include "persistence/BigJSONPlayCloudManagerWithRecovery.h"
#include "persistence/BigJSONSavingLocalManager.h"
#include "persistence/savers/SaverFactoryWithUserInfo.h"

namespace Utilities::Saves {

template <class T>
class LazyInstance;

// The saver of the whole save document, and the owner of its two managers: the signed-out file and
// the signed-in cloud document (which takes the device's signed-out document as a new player's
// first). Its reload on a change of user is what refreshes the managers. Made on first use; every
// record class of the game is registered before the first document is read.
class SaveManager : public SaverFactoryWithUserInfo<BigJSONBase> {
public:
    static SaveManager& Instance();
    // Drops the instance (tests start from a fresh one).
    static void Reset();

    BigJSONSavingLocalManager& LocalSaveManager() { return *local_; }
    BigJSONPlayCloudManagerWithRecovery& CloudSaveManager() { return *cloud_; }

    std::shared_ptr<ISave<BigJSONBase>> LocalSaver() override { return local_; }
    std::shared_ptr<ISave<BigJSONBase>> CloudSaver() override { return cloud_; }

    // An upload now when the cloud document is current; otherwise neither callback is called.
    void Sync(DoneCallback callback, ErrorCallback error);
    // What to show when the document failed to load: "loading.data.error" on the signed-out store,
    // else the cloud manager's last failure.
    std::runtime_error GetLastException() const;

private:
    SaveManager();
    friend class LazyInstance<SaveManager>;

    std::shared_ptr<BigJSONSavingLocalManager> local_;
    std::shared_ptr<BigJSONPlayCloudManagerWithRecovery> cloud_;
};

}  // namespace Utilities::Saves
