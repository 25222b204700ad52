/*
 * Keeps the player's document in a mirror file and a cloud saved game, and moves it between the
 * two. The first load reads the mirror, then the cloud, and Reconcile picks one, copying it over
 * the other when either holds data; loads made meanwhile queue in waiting_ and share the answer.
 * After that a save writes the mirror and, with UseNetwork off, clears IsCloudSynced, which lets
 * SynchronizationLoop upload through Synchronize. Saved-game handlers are wrapped by Current, so
 * an answer from before a Refresh fails its request instead of touching the new player's state.
 */
#include "persistence/BigJSONPlayCloudManager.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "app/RoutineExecuter.h"
#include "persistence/JSONStringSerializer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/SavedGames.h"

namespace Utilities::Saves {

using engine::Log;
using engine::services::SavedGames;

// Built from the current user name on each call, so after a change of player the same object names
// the new player's mirror.
std::string BigJSONPlayCloudManager::Local::FileName() {
    return SavedGames::Instance().UserName() + "_save";
}

BigJSONPlayCloudManager::BigJSONPlayCloudManager() {
    routine_ = RoutineExecuter::Execute(SynchronizationLoop());
}

// The loop reads members of this object whenever it resumes, so it has to be stopped before they
// are gone.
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
    // Without a signed-in player the callback runs before this method returns, with no metadata. A
    // failed open reaches the callback as a status and not through the error callback, so handlers
    // check both the status and the metadata.
    if (!games.IsAuthenticated()) {
        Log::Info("NOT AUTHENTICATED");
        CallIfSet(callback, Status::AuthenticationError, std::nullopt);
        return;
    }
    Log::Info(std::string("OPENING ") + CloudFileName);
    games.OpenWithAutomaticConflictResolution(CloudFileName, DataSource(), ConflictResolution(),
                                              lifetime_.Guard(std::move(callback)));
}

// Opens the saved game, then reads its bytes. Each step has its own Current wrapper, so a Refresh
// during either one ends in onError.
void BigJSONPlayCloudManager::LoadFromCloud(CloudCallback onDone, ErrorCallback onError) {
    Log::Info("LOADING FROM CLOUD");
    OpenCloudSave(
        Current(
            [this, onDone, onError](Status status, std::optional<Metadata> metadata) {
                // Recorded before the check, so that GetLastException can name this status once
                // onError runs.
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
                        // No document yet. When looking for one elsewhere fails, the load fails (taking the
                        // cloud for empty would upload an empty document over what was not found), and the
                        // next load looks again.
                        return HandleNoCloudDataFound(
                            [onDone, opened](std::shared_ptr<BigJSONBase> document, bool isDefault) {
                                CallIfSet(onDone, std::move(document), opened, isDefault);
                            },
                            onError);
                    }
                    std::shared_ptr<BigJSONBase> document;
                    try {
                        // The read itself succeeded here, so a text that cannot be parsed is
                        // reported as a local failure; going by the status alone it would look
                        // like a success.
                        document = JSONStringSerializer::Deserialize<BigJSONBase>(bytes);
                    } catch (const std::exception& e) {
                        Log::Error(std::string("The cloud save holds no readable document: ") + e.what());
                        // LocalFailure only builds a callback; the trailing call runs it now.
                        return LocalFailure(onError)();
                    }
                    CallIfSet(onDone, std::move(document), opened, false);
                };
                SavedGames::Instance().ReadBinaryData(*metadata, Current(std::move(read), onError));
            },
            onError),
        onError);
}

// Opens the saved game anew for each upload, because the commit needs the metadata of an open. On
// success onDone gets that metadata, not what the commit returned.
void BigJSONPlayCloudManager::SaveToCloud(std::shared_ptr<BigJSONBase> document,
                                          std::function<void(const Metadata&)> onDone,
                                          ErrorCallback onError) {
    OpenCloudSave(
        Current(
            [this, document, onDone, onError](Status status, std::optional<Metadata> metadata) {
                RecordStatus(status);
                if (status != Status::Success || !metadata) return CallIfSet(onError);
                std::string bytes;
                try {
                    // The document is turned into text only once the saved game is open, so
                    // changes made to the shared object while waiting for the open are uploaded
                    // too.
                    bytes = JSONStringSerializer::Serialize<BigJSONBase>(*document);
                } catch (const std::exception& e) {
                    Log::Error(std::string("Could not write the document for the cloud: ") + e.what());
                    return LocalFailure(onError)();
                }
                SavedGames::Instance().CommitUpdate(
                    *metadata, {}, std::move(bytes),
                    Current(
                        [this, opened = *metadata, onDone, onError](Status status, std::optional<Metadata>) {
                            RecordStatus(status);
                            status == Status::Success ? CallIfSet(onDone, opened) : CallIfSet(onError);
                        },
                        onError));
            },
            onError),
        onError);
}

// The flag true tells Reconcile that the cloud holds nothing, so a mirror with data is uploaded
// instead of being compared by time.
void BigJSONPlayCloudManager::HandleNoCloudDataFound(NoDataCallback callback, ErrorCallback) {
    CallIfSet(callback, DefaultValue(), true);
}

void BigJSONPlayCloudManager::RecordStatus(Status status) {
    LastRequestStatus = status;
    // A success leaves the local flag as it is. After a mirror failure and then a Success,
    // GetLastException still gives "loading.data.error"; a TimeoutError after that clears the flag
    // and gives "error.cloud_save.time_out".
    if (status != Status::Success) lastFailureWasLocal_ = false;
}

// The flag is set when the returned callback runs, not when it is built, so handlers can be
// prepared ahead of an operation that may yet succeed.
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
    // Taken before the mirror is read. With 3 here and 4 when the cloud answers, a save has
    // finished in between and the mirror object in hand may be out of date.
    const uint64_t savesAtStart = saves_;
    local.Load(
        [this, callback, error, savesAtStart](std::shared_ptr<BigJSONBase> mirror) {
            Log::Info("LOCAL DATA OBTAINED  " + mirror->saveId);
            LoadFromCloud(
                [this, mirror, callback, error, savesAtStart](std::shared_ptr<BigJSONBase> cloud,
                                                              const Metadata&, bool isDefault) {
                    Log::Info("CLOUD DATA OBTAINED " + cloud->saveId);
                    if (saves_ == savesAtStart) return Reconcile(mirror, cloud, isDefault, callback, error);
                    // A save came while the cloud answered: the mirror as it is now is weighed against the
                    // cloud copy, so that save, the newest document, wins instead of being overwritten.
                    local.Load(
                        [this, cloud, isDefault, callback, error](std::shared_ptr<BigJSONBase> now) {
                            Reconcile(now, cloud, isDefault, callback, error);
                        },
                        LocalFailure(error));
                },
                error);
        },
        LocalFailure(error));
}

// Decides which copy wins and brings the other into line. IsInitialized is set only on the paths
// that succeed, so after a failure the next Load begins a new initial load.
void BigJSONPlayCloudManager::Reconcile(std::shared_ptr<BigJSONBase> mirror,
                                        std::shared_ptr<BigJSONBase> cloud, bool cloudIsDefault,
                                        LoadCallback callback, ErrorCallback error) {
    const bool localIsDefault = mirror->IsDefault();
    // With nothing on either side, neither the mirror nor the cloud is written; the caller gets a
    // fresh empty document.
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
    // With the mirror at 10:05 and the cloud at 10:00, the mirror is uploaded; the other way
    // round, the cloud copy is written over the mirror below.
    if (mirror->lastModifiedTime > cloud->lastModifiedTime) {
        Log::Info("LOCAL DATA IS BETTER, UPDATING CLOUD DATA");
        return UploadInitial(mirror, callback, error);
    }
    // A tie goes to the cloud.
    Log::Info("CLOUD DATA IS BETTER, UPDATING LOCAL DATA");
    // Calling local.Save directly does not move saves_; only Save does. A different count
    // afterwards therefore means that a caller's save finished during this write, and
    // IsCloudSynced stays false so that the routine uploads it.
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

// Runs while IsInitialized is still false. Synchronize answers at once in that state, so the
// routine starts no second upload beside this one.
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
        [this, error, generation = generation_] {
            // The event is for the current player only, while the error callback runs even after a
            // Refresh; StartInitialLoad's finish then returns no loads to answer.
            if (IsCurrent(generation)) OnSynchronizationError.Invoke();
            CallIfSet(error);
        });
}

// ---- the store operations --------------------------------------------------------------------------

void BigJSONPlayCloudManager::Load(LoadCallback onDone, ErrorCallback onError) {
    if (IsInitialized) {
        // DefaultType starts as UseCache, so unless that is changed a later load reads the mirror
        // and leaves the cloud alone.
        if (UseNetwork()) {
            LoadFromCloud([onDone](std::shared_ptr<BigJSONBase> document, const Metadata&,
                                   bool) { CallIfSet(onDone, std::move(document)); },
                          std::move(onError));
        } else {
            local.Load(std::move(onDone), LocalFailure(std::move(onError)));
        }
        return;
    }
    // One initial load at a time: its result, or its failure, answers every load made meanwhile.
    const bool running = Initializing && waiting_;
    if (!running) waiting_ = std::make_shared<WaitingLoads>();
    // Queued before the start, because the initial load can answer before StartInitialLoad
    // returns, for instance when the mirror is read at once and nobody is signed in. A load queued
    // afterwards would miss that answer.
    waiting_->push_back({std::move(onDone), std::move(onError)});
    if (!running) StartInitialLoad();
}

void BigJSONPlayCloudManager::StartInitialLoad() {
    // The closures share this list with waiting_, so loads that Load appends later are answered
    // too, and the list outlives the reset of waiting_.
    auto waiting = waiting_;
    const uint64_t generation = generation_;
    // A result that comes after a Refresh belongs to the previous player and answers nobody: the loads
    // that waited for it are answered by the initial load of the player now signed in.
    auto finish = [this, waiting, generation] {
        if (!IsCurrent(generation)) return WaitingLoads{};
        // The state is cleared before any callback runs, so a load made from inside one does not
        // join a finished list. The exchange empties the list, which keeps each load from being
        // answered twice.
        Initializing = false;
        waiting_.reset();
        return std::exchange(*waiting, {});
    };
    InitialLoad(
        [this, finish](std::shared_ptr<BigJSONBase> document) {
            auto loads = finish();
            // An outdated result gives an empty list, so the event is not raised for the previous
            // player's document.
            if (loads.empty()) return;
            // The event comes before the waiting loads are answered. Listeners and loads receive
            // the same object, so a change made by one is seen by the others.
            OnInitialDataRetrieved.Invoke(document);
            for (auto& load : loads)
                CallIfSet(load.onDone, document);
        },
        [finish] {
            for (auto& load : finish())
                CallIfSet(load.onError);
        });
}

// Writes the mirror first and the cloud second. With UseNetwork on, a failed upload calls onError
// although the mirror already holds the document.
void BigJSONPlayCloudManager::Save(std::shared_ptr<BigJSONBase> document, DoneCallback onDone,
                                   ErrorCallback onError) {
    if (!document) {
        Log::Error("There is no document to save");
        return LocalFailure(std::move(onError))();
    }
    // Stamped before the write so that the file carries the new time, which Reconcile compares
    // after a later start.
    document->Stamp();
    local.Save(
        document,
        [this, document, onDone, onError] {
            // Counted only once the mirror write has succeeded; a failed write leaves nothing new
            // to upload.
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
    // Delete takes the metadata of an opened saved game, hence the open first.
    OpenCloudSave(Current(
                      [this, onError](Status status, std::optional<Metadata> metadata) {
                          RecordStatus(status);
                          if (status == Status::Success && metadata) {
                              SavedGames::Instance().Delete(*metadata);
                          } else {
                              CallIfSet(onError);
                          }
                      },
                      onError),
                  onError);
}

void BigJSONPlayCloudManager::Refresh(DoneCallback, ErrorCallback) {
    // Moved on first, so that work begun earlier counts as outdated and the initial load started
    // below captures the new number.
    ++generation_;
    Initializing = false;
    // Zero measures the window from application start: after 55 s of running the time check passes
    // at once, and an upload waits only for the new initial load.
    lastSyncTime = 0.0f;
    // An upload of the previous player may still be running. Its answer fails through Current, and
    // the generation check in Synchronize keeps it from clearing the flag of a newer one.
    SetIsSyncrhonizing(false);
    IsInitialized = false;
    IsCloudSynced = false;
    retryNotBefore_ = 0.0;
    // Loads still waiting (savers that reloaded before this Refresh in the same change of player) get
    // the document of the player now signed in.
    if (waiting_ && !waiting_->empty()) {
        // The loads move to a new list, since the closures of the outdated initial load still hold
        // the old one.
        waiting_ = std::make_shared<WaitingLoads>(std::exchange(*waiting_, {}));
        StartInitialLoad();
    } else {
        waiting_.reset();
    }
}

// ---- synchronisation -------------------------------------------------------------------------------

void BigJSONPlayCloudManager::Synchronize(DoneCallback callback, ErrorCallback error) {
    // Having nothing to do counts as success: the callback runs, not the error.
    if (!IsInitialized || IsCloudSynced || IsSyncrhonizing()) return CallIfSet(callback);
    // Set before the load, so the routine and other callers see a synchronisation under way from
    // its first step.
    SetIsSyncrhonizing(true);
    OnStartSynchronization.Invoke();
    auto failed = [this, error, generation = generation_] {
        // A synchronisation of the previous player changes nothing of the current one's.
        const bool current = IsCurrent(generation);
        if (current) {
            // Tried again at the next window, not in the next frame (lastSyncTime moves only on success).
            SetIsSyncrhonizing(false);
            // At the rate of 60, a failure at 200 s allows the next try at 255 s.
            retryNotBefore_ = engine::Time::RealtimeSinceStartupAsDouble() + (UpdateRateInSeconds() - 5);
        }
        CallIfSet(error);
        if (current) OnSynchronizationError.Invoke();
    };
    // Taken before the document is loaded, so a save that lands between the load and the upload
    // also leaves IsCloudSynced false.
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
                    // Cleared last: a Synchronize call made from the finish event or the callback
                    // answers at once instead of starting another upload.
                    SetIsSyncrhonizing(false);
                },
                failed);
        },
        failed);
}

engine::Routine BigJSONPlayCloudManager::SynchronizationLoop() {
    // Waiting a frame first lets construction finish, including that of a derived class, before
    // the loop calls virtual methods such as UpdateRateInSeconds.
    co_await engine::NextFrame();
    while (true) {
        // Both conditions must hold: the first counts from the last success, the second from the
        // last failure. With the rate at 60 and a success at 100 s, the window opens at 155 s; a
        // failure at 160 s moves the next try to 215 s.
        const bool due = engine::Time::RealtimeSinceStartup() - lastSyncTime >=
                             static_cast<float>(UpdateRateInSeconds() - 5) &&
                         engine::Time::RealtimeSinceStartupAsDouble() >= retryNotBefore_;
        if (due) {
            if (IsSyncrhonizing()) {
                // Looked at again once the running upload has ended: it may have moved the window.
                co_await engine::WaitWhile([this] { return IsSyncrhonizing(); });
                continue;
            }
            // While nothing has changed, the window stays open and this call returns at its first
            // check in each frame. The next save to the mirror is then uploaded without waiting
            // for another window.
            Synchronize({}, {});
        }
        // Gives control back to the host; without it the endless loop would never leave the frame.
        co_await engine::NextFrame();
    }
}

// ---- failures shown to the player ------------------------------------------------------------------

std::runtime_error BigJSONPlayCloudManager::GetException(Status status) {
    // Builds the exception without throwing it. Success has a text too, because any status may be
    // passed in.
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
    // Checked first: when the read succeeds but its text cannot be parsed, the last status is
    // Success and would give "error.cloud_save.success".
    if (lastFailureWasLocal_) return std::runtime_error("loading.data.error");
    return GetException(LastRequestStatus);
}

}  // namespace Utilities::Saves
