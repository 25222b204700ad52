#include "persistence/BigJSONPlayCloudManager.h"

#include <fmt/format.h>

#include <exception>

#include "app/RoutineExecuter.h"
#include "persistence/JSONStringSerializer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/SavedGames.h"

namespace Utilities::Saves {

using engine::Log;
using engine::services::SavedGames;

std::string BigJSONPlayCloudManager::Local::FileName() {
    return SavedGames::Instance().UserName() + "_save";
}

BigJSONPlayCloudManager::BigJSONPlayCloudManager() {
    routine_ = RoutineExecuter::Execute(SynchronizationLoop());
}

BigJSONPlayCloudManager::~BigJSONPlayCloudManager() {
    RoutineExecuter::Stop(routine_);
}

std::shared_ptr<BigJSONBase> BigJSONPlayCloudManager::DefaultValue() {
    auto document = std::make_shared<BigJSONBase>();
    document->saveId = std::string(SaveDataBase::DefaultId);
    return document;
}

// ---- the saved game --------------------------------------------------------------------------------

void BigJSONPlayCloudManager::OpenCloudSave(OpenCallback callback, ErrorCallback) {
    auto& games = SavedGames::Instance();
    if (!games.IsAuthenticated()) {
        Log::Info("NOT AUTHENTICATED");
        CallIfSet(callback, Status::AuthenticationError, std::nullopt);
        return;
    }
    Log::Info(std::string("OPENING ") + CloudFileName);
    games.OpenWithAutomaticConflictResolution(CloudFileName, DataSource(), ConflictResolution(),
                                              lifetime_.Guard(std::move(callback)));
}

void BigJSONPlayCloudManager::LoadFromCloud(CloudCallback onDone, ErrorCallback onError) {
    Log::Info("LOADING FROM CLOUD");
    OpenCloudSave(
        [this, onDone, onError](Status status, std::optional<Metadata> metadata) {
            RecordStatus(status);
            Log::Info(fmt::format("CLOUD SAVE OPENED {}   {}", engine::services::ToString(status),
                                  metadata ? engine::services::ToString(*metadata) : std::string()));
            if (status != Status::Success || !metadata) return CallIfSet(onError);
            auto read = [this, opened = *metadata, onDone, onError](Status status, std::string bytes) {
                Log::Info(fmt::format("BINARY DATA READY  STATUS={} LENGTH={}",
                                      engine::services::ToString(status), bytes.size()));
                RecordStatus(status);
                if (status != Status::Success) return CallIfSet(onError);
                if (bytes.empty()) {
                    // No document yet.
                    return HandleNoCloudDataFound(
                        [onDone, opened](std::shared_ptr<BigJSONBase> document, bool isDefault) {
                            CallIfSet(onDone, std::move(document), opened, isDefault);
                        },
                        [onDone, opened] { CallIfSet(onDone, DefaultValue(), opened, true); });
                }
                std::shared_ptr<BigJSONBase> document;
                try {
                    document = JSONStringSerializer::Deserialize<BigJSONBase>(bytes);
                } catch (const std::exception& e) {
                    Log::Error(std::string("The cloud save holds no readable document: ") + e.what());
                    return LocalFailure(onError)();
                }
                CallIfSet(onDone, std::move(document), opened, false);
            };
            SavedGames::Instance().ReadBinaryData(*metadata, lifetime_.Guard(std::move(read)));
        },
        onError);
}

void BigJSONPlayCloudManager::SaveToCloud(std::shared_ptr<BigJSONBase> document,
                                          std::function<void(const Metadata&)> onDone,
                                          ErrorCallback onError) {
    OpenCloudSave(
        [this, document, onDone, onError](Status status, std::optional<Metadata> metadata) {
            RecordStatus(status);
            if (status != Status::Success || !metadata) return CallIfSet(onError);
            std::string bytes;
            try {
                bytes = JSONStringSerializer::Serialize<BigJSONBase>(*document);
            } catch (const std::exception& e) {
                Log::Error(std::string("Could not write the document for the cloud: ") + e.what());
                return LocalFailure(onError)();
            }
            SavedGames::Instance().CommitUpdate(*metadata, {}, std::move(bytes),
                                                lifetime_.Guard([this, opened = *metadata, onDone, onError](
                                                                    Status status, std::optional<Metadata>) {
                                                    RecordStatus(status);
                                                    status == Status::Success ? CallIfSet(onDone, opened)
                                                                              : CallIfSet(onError);
                                                }));
        },
        onError);
}

void BigJSONPlayCloudManager::HandleNoCloudDataFound(NoDataCallback callback, ErrorCallback) {
    CallIfSet(callback, DefaultValue(), true);
}

void BigJSONPlayCloudManager::RecordStatus(Status status) {
    LastRequestStatus = status;
    if (status != Status::Success) lastFailureWasLocal_ = false;
}

BigJSONPlayCloudManager::ErrorCallback BigJSONPlayCloudManager::LocalFailure(ErrorCallback error) {
    return [this, error = std::move(error)] {
        lastFailureWasLocal_ = true;
        CallIfSet(error);
    };
}

// ---- the initial load ------------------------------------------------------------------------------

void BigJSONPlayCloudManager::InitialLoad(LoadCallback callback, ErrorCallback error) {
    Initializing = true;
    Log::Info("CLOUD INITIAL LOAD");
    local.Load(
        [this, callback, error](std::shared_ptr<BigJSONBase> mirror) {
            Log::Info("LOCAL DATA OBTAINED  " + mirror->saveId);
            LoadFromCloud(
                [this, mirror, callback, error](std::shared_ptr<BigJSONBase> cloud, const Metadata&,
                                                bool isDefault) {
                    Log::Info("CLOUD DATA OBTAINED " + cloud->saveId);
                    Reconcile(mirror, cloud, isDefault, callback, error);
                },
                error);
        },
        LocalFailure(error));
}

void BigJSONPlayCloudManager::Reconcile(std::shared_ptr<BigJSONBase> mirror,
                                        std::shared_ptr<BigJSONBase> cloud, bool cloudIsDefault,
                                        LoadCallback callback, ErrorCallback error) {
    const bool localIsDefault = mirror->IsDefault();
    if (localIsDefault && cloudIsDefault) {
        Log::Info("NO DATA AVAILABLE");
        IsInitialized = true;
        return CallIfSet(callback, DefaultValue());
    }
    if (localIsDefault) {
        Log::Info("NO LOCAL DATA AVAILABLE, CLOUD DATA IS AVAILABLE");
        return local.Save(
            cloud,
            [this, cloud, callback] {
                IsInitialized = true;
                CallIfSet(callback, cloud);
            },
            LocalFailure(error));
    }
    if (cloudIsDefault) {
        Log::Info("NO CLOUD DATA AVAILABLE, LOCAL DATA IS AVAILABLE");
        return UploadInitial(mirror, callback, error);
    }
    Log::Info("BOTH DATA AREA AVAILABLE");
    Log::Info(fmt::format("LOCAL TIME {}  CLOUD TIME {}", mirror->lastModifiedTime.ToIsoString(),
                          cloud->lastModifiedTime.ToIsoString()));
    if (mirror->lastModifiedTime > cloud->lastModifiedTime) {
        Log::Info("LOCAL DATA IS BETTER, UPDATING CLOUD DATA");
        return UploadInitial(mirror, callback, error);
    }
    // A tie goes to the cloud.
    Log::Info("CLOUD DATA IS BETTER, UPDATING LOCAL DATA");
    const uint64_t savesBefore = saves_;
    local.Save(
        cloud,
        [this, cloud, callback, savesBefore] {
            Log::Info("LOCAL DATA IS UP TO DATE");
            IsInitialized = true;
            IsCloudSynced = saves_ == savesBefore;
            CallIfSet(callback, cloud);
        },
        LocalFailure(error));
}

void BigJSONPlayCloudManager::UploadInitial(std::shared_ptr<BigJSONBase> mirror, LoadCallback callback,
                                            ErrorCallback error) {
    OnStartSynchronization.Invoke();
    const uint64_t savesBefore = saves_;
    SaveToCloud(
        mirror,
        [this, mirror, callback, savesBefore](const Metadata&) {
            Log::Info("CLOUD DATA IS UP TO DATE");
            IsInitialized = true;
            IsCloudSynced = saves_ == savesBefore;
            OnFinishSynchronization.Invoke();
            CallIfSet(callback, mirror);
        },
        [this, error] {
            OnSynchronizationError.Invoke();
            CallIfSet(error);
        });
}

// ---- the store operations --------------------------------------------------------------------------

void BigJSONPlayCloudManager::Load(LoadCallback onDone, ErrorCallback onError) {
    if (IsInitialized) {
        if (UseNetwork()) {
            LoadFromCloud([onDone](std::shared_ptr<BigJSONBase> document, const Metadata&,
                                   bool) { CallIfSet(onDone, std::move(document)); },
                          std::move(onError));
        } else {
            local.Load(std::move(onDone), LocalFailure(std::move(onError)));
        }
        return;
    }
    if (!Initializing) {
        InitialLoad(
            [this, onDone](std::shared_ptr<BigJSONBase> document) {
                Initializing = false;
                OnInitialDataRetrieved.Invoke(document);
                CallIfSet(onDone, document);
            },
            [this, onError] {
                Initializing = false;
                CallIfSet(onError);
            });
        return;
    }
    // One initial load at a time: this load is answered by the next one that succeeds.
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription =
        OnInitialDataRetrieved.Subscribe([this, subscription, onDone](std::shared_ptr<BigJSONBase> document) {
            OnInitialDataRetrieved.Unsubscribe(*subscription);
            CallIfSet(onDone, std::move(document));
        });
}

void BigJSONPlayCloudManager::Save(std::shared_ptr<BigJSONBase> document, DoneCallback onDone,
                                   ErrorCallback onError) {
    if (!document) {
        Log::Error("There is no document to save");
        return LocalFailure(std::move(onError))();
    }
    document->Stamp();
    local.Save(
        document,
        [this, document, onDone, onError] {
            ++saves_;
            if (UseNetwork()) {
                return SaveToCloud(
                    document, [onDone](const Metadata&) { CallIfSet(onDone); }, onError);
            }
            IsCloudSynced = false;
            CallIfSet(onDone);
        },
        LocalFailure(onError));
}

void BigJSONPlayCloudManager::DeleteSave(DoneCallback, ErrorCallback onError) {
    OpenCloudSave(
        [this, onError](Status status, std::optional<Metadata> metadata) {
            RecordStatus(status);
            if (status == Status::Success && metadata) {
                SavedGames::Instance().Delete(*metadata);
            } else {
                CallIfSet(onError);
            }
        },
        onError);
}

void BigJSONPlayCloudManager::Refresh(DoneCallback, ErrorCallback) {
    lastSyncTime = 0.0f;
    SetIsSyncrhonizing(false);
    IsInitialized = false;
    IsCloudSynced = false;
    retryNotBefore_ = 0.0;
}

// ---- synchronisation -------------------------------------------------------------------------------

void BigJSONPlayCloudManager::Synchronize(DoneCallback callback, ErrorCallback error) {
    if (!IsInitialized || IsCloudSynced || IsSyncrhonizing()) return CallIfSet(callback);
    SetIsSyncrhonizing(true);
    OnStartSynchronization.Invoke();
    auto failed = [this, error] {
        // Tried again at the next window, not in the next frame (lastSyncTime moves only on success).
        SetIsSyncrhonizing(false);
        retryNotBefore_ = engine::Time::RealtimeSinceStartupAsDouble() + (UpdateRateInSeconds() - 5);
        CallIfSet(error);
        OnSynchronizationError.Invoke();
    };
    const uint64_t savesBefore = saves_;
    Load(
        [this, callback, failed, savesBefore](std::shared_ptr<BigJSONBase> document) {
            SaveToCloud(
                document,
                [this, callback, savesBefore](const Metadata&) {
                    lastSyncTime = engine::Time::RealtimeSinceStartup();
                    // A save made while the upload ran is not in the cloud yet.
                    IsCloudSynced = saves_ == savesBefore;
                    OnFinishSynchronization.Invoke();
                    CallIfSet(callback);
                    SetIsSyncrhonizing(false);
                },
                failed);
        },
        failed);
}

engine::Routine BigJSONPlayCloudManager::SynchronizationLoop() {
    co_await engine::NextFrame();
    while (true) {
        const bool due = engine::Time::RealtimeSinceStartup() - lastSyncTime >=
                             static_cast<float>(UpdateRateInSeconds() - 5) &&
                         engine::Time::RealtimeSinceStartupAsDouble() >= retryNotBefore_;
        if (due) {
            if (IsSyncrhonizing()) {
                // Looked at again once the running upload has ended: it may have moved the window.
                co_await engine::WaitWhile([this] { return IsSyncrhonizing(); });
                continue;
            }
            Synchronize({}, {});
        }
        co_await engine::NextFrame();
    }
}

// ---- failures shown to the player ------------------------------------------------------------------

std::runtime_error BigJSONPlayCloudManager::GetException(Status status) {
    switch (status) {
        case Status::BadInputError:
            return std::runtime_error("error.cloud_save.bad_input_error");
        case Status::AuthenticationError:
            return std::runtime_error("error.cloud_save.authentication_error");
        case Status::InternalError:
            return std::runtime_error("error.cloud_save.internal_error");
        case Status::TimeoutError:
            return std::runtime_error("error.cloud_save.time_out");
        case Status::Success:
            return std::runtime_error("error.cloud_save.success");
        default:
            return std::runtime_error("error.cloud_save.unknown_error");
    }
}

std::runtime_error BigJSONPlayCloudManager::GetLastException() const {
    if (lastFailureWasLocal_) return std::runtime_error("loading.data.error");
    return GetException(LastRequestStatus);
}

}  // namespace Utilities::Saves
