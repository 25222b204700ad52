#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "persistence/BinaryRecordSerializer.h"
#include "persistence/ISave.h"
#include "persistence/Lifetime.h"
#include "persistence/LocalBinarySaving.h"
#include "platform/core/Log.h"
#include "platform/services/SavedGames.h"

namespace Utilities::Saves {

// One record in one saved game of the signed-in player, named like its file, with a binary mirror
// file on the device. The first load reconciles the two copies (the later record wins, the cloud on a
// tie); a save writes the mirror and starts an upload. Saved-game answers arrive frames later.
template <class T>
class PlayCloudSave : public ISave<T> {
    static_assert(std::is_base_of_v<SaveDataBase, T>);

public:
    using typename ISave<T>::DoneCallback;
    using typename ISave<T>::LoadCallback;
    using typename ISave<T>::ErrorCallback;
    using Metadata = engine::services::SavedGameMetadata;
    using Status = engine::services::SavedGameStatus;
    using OpenCallback = engine::services::ISavedGames::OpenCallback;
    using CloudCallback =
        std::function<void(std::shared_ptr<T> record, const Metadata& metadata, bool isDefault)>;

    // The mirror: the player's user name, "_", then the saved game's name ("Ada_weapons2.save").
    class Local : public LocalBinarySaving<T> {
    public:
        Local(std::string fileName, std::shared_ptr<T> defaultValue)
            : fileName_(std::move(fileName)), default_(std::move(defaultValue)) {
            default_->saveId = std::string(SaveDataBase::DefaultId);
        }
        std::string FileName() override {
            return engine::services::SavedGames::Instance().UserName() + "_" + fileName_;
        }
        // A copy each time: a caller that changes the record it was given cannot change the default.
        std::shared_ptr<T> DefaultValue() override { return std::make_shared<T>(*default_); }
        std::string UserId;

    private:
        std::string fileName_;
        std::shared_ptr<T> default_;
    };

    std::unique_ptr<Local> local;
    bool AlwaysUseNetwork = false;
    bool IsInitialized = false;
    bool IsSynced = false;

    // Run by the derived store's constructor, once FileName and DefaultValue can be called.
    void Initializer(bool alwaysUseNetwork) {
        AlwaysUseNetwork = alwaysUseNetwork;
        local = std::make_unique<Local>(FileName(), DefaultValue());
        InitialLoad({}, {});
    }

    void Save(std::shared_ptr<T> record, DoneCallback onDone, ErrorCallback onError) override {
        if (!AlwaysUseNetwork) {
            // The upload goes ahead whatever the mirror write did; its outcome is not reported.
            local->Save(record, std::move(onDone), std::move(onError));
            SaveToCloud(record, {}, {});
            return;
        }
        local->Save(
            record,
            [this, record, onDone, onError] {
                SaveToCloud(
                    record, [onDone](const Metadata&) { CallIfSet(onDone); }, onError);
            },
            onError);
    }

    // Not initialised: a reconciliation of its own for each call.
    void Load(LoadCallback onDone, ErrorCallback onError) override {
        if (!IsInitialized) {
            InitialLoad(std::move(onDone), std::move(onError));
        } else if (AlwaysUseNetwork) {
            LoadFromCloud(
                [onDone](std::shared_ptr<T> record, const Metadata&, bool) { CallIfSet(onDone, record); },
                std::move(onError));
        } else {
            local->Load(std::move(onDone), std::move(onError));
        }
    }

    // Deletes the saved game (the mirror stays); onDone is not called.
    void DeleteSave(DoneCallback, ErrorCallback onError) override {
        OpenCloudSave(
            [onError](Status status, std::optional<Metadata> metadata) {
                if (status == Status::Success && metadata) {
                    engine::services::SavedGames::Instance().Delete(*metadata);
                } else {
                    CallIfSet(onError);
                }
            },
            onError);
    }

    // The next load reconciles again, for the player then signed in.
    void Refresh(DoneCallback, ErrorCallback) override { IsInitialized = false; }

    virtual void InitialLoad(LoadCallback callback, ErrorCallback error) {
        local->Load(
            [this, callback, error](std::shared_ptr<T> mirror) {
                LoadFromCloud([this, mirror, callback, error](
                                  std::shared_ptr<T> cloud, const Metadata&,
                                  bool cloudEmpty) { Reconcile(mirror, cloud, cloudEmpty, callback, error); },
                              error);
            },
            error);
    }

    virtual std::string FileName() = 0;
    virtual engine::services::DataSource DataSource() {
        return engine::services::DataSource::ReadCacheOrNetwork;
    }
    virtual engine::services::ConflictResolutionStrategy ConflictResolution() {
        return engine::services::ConflictResolutionStrategy::UseLongestPlaytime;
    }
    // Signed out, the service is not asked and `errorCallback` reports the failure.
    virtual void OpenCloudSave(OpenCallback callback, ErrorCallback errorCallback) {
        auto& games = engine::services::SavedGames::Instance();
        if (!games.IsAuthenticated()) {
            CallIfSet(errorCallback);
            return;
        }
        games.OpenWithAutomaticConflictResolution(FileName(), DataSource(), ConflictResolution(),
                                                  lifetime_.Guard(std::move(callback)));
    }
    virtual std::shared_ptr<T> DefaultValue() = 0;

protected:
    // An empty saved game gives DefaultValue with the default flag; unreadable bytes are a failure.
    void LoadFromCloud(CloudCallback onDone, ErrorCallback onError) {
        OpenCloudSave(
            [this, onDone, onError](Status status, std::optional<Metadata> metadata) {
                if (status != Status::Success || !metadata) return CallIfSet(onError);
                engine::services::SavedGames::Instance().ReadBinaryData(
                    *metadata, lifetime_.Guard([this, metadata = *metadata, onDone, onError](
                                                   Status read, std::string bytes) {
                        if (read != Status::Success) return CallIfSet(onError);
                        if (bytes.empty()) return CallIfSet(onDone, DefaultValue(), metadata, true);
                        std::shared_ptr<T> record;
                        try {
                            record = BinaryRecordSerializer::Deserialize<T>(bytes);
                        } catch (const std::exception& e) {
                            engine::Log::Error("The saved game '" + metadata.name +
                                               "' holds no readable record: " + e.what());
                            return CallIfSet(onError);
                        }
                        CallIfSet(onDone, record, metadata, false);
                    }));
            },
            onError);
    }

    // Commits exactly the bytes of the record's stream.
    void SaveToCloud(std::shared_ptr<T> record, std::function<void(const Metadata&)> onDone,
                     ErrorCallback onError) {
        OpenCloudSave(
            [this, record, onDone, onError](Status status, std::optional<Metadata> metadata) {
                if (status != Status::Success || !metadata) return CallIfSet(onError);
                std::string bytes;
                try {
                    bytes = BinaryRecordSerializer::Serialize(*record);
                } catch (const std::exception& e) {
                    engine::Log::Error("Could not write the record of the saved game '" + metadata->name +
                                       "': " + e.what());
                    return CallIfSet(onError);
                }
                engine::services::SavedGames::Instance().CommitUpdate(
                    *metadata, {}, std::move(bytes),
                    lifetime_.Guard(
                        [opened = *metadata, onDone, onError](Status committed, std::optional<Metadata>) {
                            committed == Status::Success ? CallIfSet(onDone, opened) : CallIfSet(onError);
                        }));
            },
            onError);
    }

private:
    void Reconcile(std::shared_ptr<T> mirror, std::shared_ptr<T> cloud, bool cloudEmpty,
                   LoadCallback callback, ErrorCallback error) {
        auto done = [this, callback](std::shared_ptr<T> record) {
            IsInitialized = true;
            CallIfSet(callback, std::move(record));
        };
        if (mirror->IsDefault() && cloudEmpty) {
            done(DefaultValue());
        } else if (!mirror->IsDefault() &&
                   (cloudEmpty || mirror->lastModifiedTime > cloud->lastModifiedTime)) {
            SaveToCloud(
                mirror, [done, mirror](const Metadata&) { done(mirror); }, error);
        } else {
            local->Save(
                cloud, [done, cloud] { done(cloud); }, error);
        }
    }

    Lifetime lifetime_;
};

}  // namespace Utilities::Saves
