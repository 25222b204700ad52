#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/BigJSONBase.h"
#include "persistence/BigJSONSavingLocalManager.h"
#include "persistence/CloudSaveType.h"
#include "persistence/DocumentKeys.h"
#include "persistence/ISave.h"
#include "persistence/Lifetime.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/services/SavedGameTypes.h"

namespace Utilities::Saves {

// The save document of a signed-in player: the saved game "cloud_save.json" with a mirror file on the
// device. The first load reconciles the two; afterwards every save goes to the mirror, and a routine
// uploads the mirror when it has changed, at most once per 55 s of real time.
class BigJSONPlayCloudManager : public ISave<BigJSONBase> {
public:
    using Metadata = engine::services::SavedGameMetadata;
    using Status = engine::services::SavedGameStatus;
    using OpenCallback = std::function<void(Status, std::optional<Metadata>)>;
    using CloudCallback = std::function<void(std::shared_ptr<BigJSONBase>, const Metadata&, bool isDefault)>;
    using NoDataCallback = std::function<void(std::shared_ptr<BigJSONBase>, bool isDefault)>;

    static constexpr const char* CloudFileName = "cloud_save.json";

    // The mirror: the signed-in player's user name + "_save.json".
    class Local : public BigJSONSavingLocalManager {
    public:
        std::string FileName() override;
        std::string UserId;
    };

    // Starts the synchronisation routine on the routine host.
    BigJSONPlayCloudManager();
    ~BigJSONPlayCloudManager() override;
    BigJSONPlayCloudManager(const BigJSONPlayCloudManager&) = delete;
    BigJSONPlayCloudManager& operator=(const BigJSONPlayCloudManager&) = delete;

    Local local;
    bool Initializing = false;
    bool IsInitialized = false;
    bool IsCloudSynced = false;
    float lastSyncTime = 0.0f;
    Status LastRequestStatus = Status::Success;
    engine::Event<> OnStartSynchronization;
    engine::Event<> OnFinishSynchronization;
    engine::Event<> OnSynchronizationError;
    engine::Event<std::shared_ptr<BigJSONBase>> OnInitialDataRetrieved;

    void Save(std::shared_ptr<BigJSONBase> document, DoneCallback onDone, ErrorCallback onError) override;
    void Load(LoadCallback onDone, ErrorCallback onError) override;
    // Deletes the saved game (the mirror stays); onDone is not called.
    void DeleteSave(DoneCallback onDone, ErrorCallback onError) override;
    // Forgets the initial load and the synchronisation time: the next load reconciles again. Answers
    // still on their way for requests made before it change nothing; loads still waiting for the
    // initial load are answered by a new one.
    void Refresh(DoneCallback onDone, ErrorCallback onError) override;

    virtual CloudSaveType DefaultType() const { return defaultType_; }
    virtual void SetDefaultType(CloudSaveType type) { defaultType_ = type; }
    virtual bool IsSyncrhonizing() const { return synchronizing_; }
    virtual void SetIsSyncrhonizing(bool value) { synchronizing_ = value; }
    virtual int UpdateRateInSeconds() const { return 60; }
    virtual engine::services::DataSource DataSource() const {
        return engine::services::DataSource::ReadNetworkOnly;
    }
    virtual engine::services::ConflictResolutionStrategy ConflictResolution() const {
        return engine::services::ConflictResolutionStrategy::UseMostRecentlySaved;
    }
    virtual void OpenCloudSave(OpenCallback callback, ErrorCallback errorCallback);
    virtual void HandleNoCloudDataFound(NoDataCallback callback, ErrorCallback onError);

    bool UseNetwork() const { return DefaultType() == CloudSaveType::UseNetwork; }
    // A new empty document marked "default".
    static std::shared_ptr<BigJSONBase> DefaultValue();

    // Uploads the mirror when it changed since the last upload; answers at once when not initialised,
    // already in step or already uploading.
    void Synchronize(DoneCallback callback, ErrorCallback error);

    // A failure whose message is the text id of a saved-game status.
    static std::runtime_error GetException(Status status);
    // The failure to show for the last operation that failed: the text id of its saved-game status, or
    // "loading.data.error" when the mirror file or the document itself failed (the saved game was then
    // fine, and its status would read as success).
    std::runtime_error GetLastException() const;

    template <class T>
    void SaveKey(const std::string& key, std::shared_ptr<T> value, DoneCallback callback,
                 ErrorCallback error) {
        DocumentKeys::SaveKey(*this, key, std::move(value), std::move(callback), std::move(error));
    }
    template <class T>
    void LoadKey(const std::string& key, std::function<void(std::shared_ptr<T>)> callback,
                 ErrorCallback error) {
        DocumentKeys::LoadKey<T>(*this, key, std::move(callback), std::move(error));
    }

protected:
    void LoadFromCloud(CloudCallback onDone, ErrorCallback onError);
    void SaveToCloud(std::shared_ptr<BigJSONBase> document, std::function<void(const Metadata&)> onDone,
                     ErrorCallback onError);
    void InitialLoad(LoadCallback callback, ErrorCallback error);
    // Saved-game answers are dropped once the manager is gone.
    const Lifetime& Life() const { return lifetime_; }
    // Wraps the handler of a saved-game answer: an answer to a request made before the last Refresh
    // (for the previous player) does not reach it and fails the request through `stale` instead.
    template <class F>
    auto Current(F handler, ErrorCallback stale) {
        return lifetime_.Guard([this, generation = generation_, handler = std::move(handler),
                                stale = std::move(stale)](auto&&... args) {
            if (generation != generation_) return CallIfSet(stale);
            handler(std::forward<decltype(args)>(args)...);
        });
    }
    // Whether nothing was refreshed since `generation` was taken.
    bool IsCurrent(uint64_t generation) const { return generation == generation_; }
    uint64_t Generation() const { return generation_; }
    // The error callback of a failure that is not a saved-game status (mirror file, document text).
    ErrorCallback LocalFailure(ErrorCallback error);

private:
    struct WaitingLoad {
        LoadCallback onDone;
        ErrorCallback onError;
    };
    using WaitingLoads = std::vector<WaitingLoad>;

    // Runs the initial load for the loads in waiting_.
    void StartInitialLoad();
    void Reconcile(std::shared_ptr<BigJSONBase> mirror, std::shared_ptr<BigJSONBase> cloud,
                   bool cloudIsDefault, LoadCallback callback, ErrorCallback error);
    void UploadInitial(std::shared_ptr<BigJSONBase> mirror, LoadCallback callback, ErrorCallback error);
    void RecordStatus(Status status);
    engine::Routine SynchronizationLoop();

    CloudSaveType defaultType_ = CloudSaveType::UseCache;
    bool synchronizing_ = false;
    // Saves since start: an upload marks the cloud in step only when no save came while it ran, and a
    // save made during the initial load is read back before the reconciliation.
    uint64_t saves_ = 0;
    // Moves on at each Refresh.
    uint64_t generation_ = 0;
    // The loads the running initial load answers, each exactly once.
    std::shared_ptr<WaitingLoads> waiting_;
    // After a failed synchronisation the routine waits for the next window instead of retrying each frame.
    double retryNotBefore_ = 0.0;
    bool lastFailureWasLocal_ = false;
    engine::RoutineHandle routine_;
    Lifetime lifetime_;
};

}  // namespace Utilities::Saves
