#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/savers/SaverFactoryWithUserInfo.h"
#include "platform/core/Event.h"
#include "progression/purchasable/PurchasableLevelContainer.h"
#include "progression/purchasable/PurchasableLevelsSaveData.h"

namespace Utilities::Shopping {

// The levelled purchases of one catalogue (weapon lines, skin lines) under the record key of its
// manager, for the current user. An older one-file record, when the manager names one, is converted
// into the document the first time the key holds nothing. Events are raised after the save.
class PurchasableLevelsSaver
    : public Utilities::Saves::SaverFactoryWithUserInfo<PurchasableLevelsSaveData_v1> {
public:
    using SaveData_v1 = PurchasableLevelsSaveData_v1;
    using SaveData = PurchasableLevelsSaveData;
    using ContainerData = PurchasableLevelsContainerData;
    using Container = std::shared_ptr<PurchasableLevelContainer>;
    using Level = PurchasableLevelContainer::Level;
    using Error = std::function<void()>;

    // Container ids must be unique. `alwaysUseNetwork` has no effect.
    PurchasableLevelsSaver(std::vector<Container> purchasables, const std::string& fileName,
                           std::function<std::shared_ptr<SaveData_v1>()> defaultData, bool alwaysUseNetwork,
                           std::optional<std::string> fileToRecover,
                           std::function<std::shared_ptr<SaveData>()> defaultDataToRecover);

    std::vector<Container> purchasables;
    std::map<std::string, Container, std::less<>> db;

    // (container id, new level index) and (container id).
    engine::Event<std::string, int32_t> OnContainerChange;
    engine::Event<std::string> OnContainerRemoved;

    std::shared_ptr<Utilities::Saves::ISave<SaveData_v1>> LocalSaver() override { return local_; }
    std::shared_ptr<Utilities::Saves::ISave<SaveData_v1>> CloudSaver() override { return cloud_; }

    Container GetContainer(const std::string& containerId) const;
    // The containers of the record's items in record order (items of containers the catalogue lost are
    // left out), with the record itself.
    void GetPurchasedContainers(std::function<void(std::vector<Container>, Record)> callback,
                                Error errorCallback);
    // The owned level of the container, or null when none is owned; an empty id is an error.
    void GetContainerLevel(const std::string& containerId, std::function<void(Level)> callback,
                           Error errorCallback);
    // The level to buy next: the first one when none is owned, null when the container is complete.
    void GetContainerLevelToPurchase(const std::string& containerId, std::function<void(Level)> callback,
                                     Error errorCallback);
    // Owns the next level and saves; a complete container or an unknown id is an error and changes
    // nothing. OnContainerChange, then the callback.
    void UnlockNextLevel(const std::string& containerId, std::function<void(Container, Level)> callback,
                         Error errorCallback);
    // Puts the container back at an owned level (-1: none), taking back a purchase that could not be
    // charged. OnContainerChange (or OnContainerRemoved for -1), then the callback.
    void RestoreContainerLevel(const std::string& containerId, int32_t level, std::function<void()> callback,
                               Error errorCallback);
    // Forgets the container's item and saves (nothing when it has none). OnContainerRemoved, then the
    // callback.
    void RemoveContainer(const std::string& containerId, std::function<void()> callback, Error errorCallback);

private:
    std::shared_ptr<Utilities::Saves::ISave<SaveData_v1>> local_;
    std::shared_ptr<Utilities::Saves::ISave<SaveData_v1>> cloud_;
};

}  // namespace Utilities::Shopping
