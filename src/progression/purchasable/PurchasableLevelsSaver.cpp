/*
 * Keeps, per container, the index of the highest level owned and moves it up, back or away. Each
 * change loads the record, remembers its old items, edits them and saves; success raises the event
 * and then calls back, while failure puts the old items back in the record. Reading goes through
 * GetContainerLevel, which turns a stored index into a catalogue level, and
 * GetContainerLevelToPurchase builds on it to give UnlockNextLevel its target.
 */
#include "progression/purchasable/PurchasableLevelsSaver.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "persistence/Lifetime.h"
#include "platform/core/Log.h"
#include "progression/OlderRecordStores.h"

namespace Utilities::Shopping {

using Utilities::Saves::CallIfSet;

namespace {

std::optional<progression::OlderRecord<PurchasableLevelsSaveData_v1, PurchasableLevelsSaveData>> Older(
    const std::optional<std::string>& fileToRecover,
    std::function<std::shared_ptr<PurchasableLevelsSaveData>()> defaultData) {
    // With no older file named there is nothing to convert, and the stores are built without a
    // recovery source.
    if (!fileToRecover) return std::nullopt;
    return progression::OlderRecord<PurchasableLevelsSaveData_v1, PurchasableLevelsSaveData>{
        *fileToRecover, std::move(defaultData), [](const PurchasableLevelsSaveData& older, bool fromCloud) {
            if (fromCloud) engine::Log::Info("PARSE SAVE DATA " + std::to_string(older.items.size()));
            auto converted = std::make_shared<PurchasableLevelsSaveData_v1>();
            for (const auto& item : older.items) {
                // The older items are pointers and may be null; those entries are dropped and the
                // rest are copied by value in the same order.
                if (item) converted->items.push_back(*item);
            }
            return converted;
        }};
}

}  // namespace

PurchasableLevelsSaver::PurchasableLevelsSaver(
    std::vector<Container> purchasables, const std::string& fileName,
    std::function<std::shared_ptr<SaveData_v1>()> defaultData, bool, std::optional<std::string> fileToRecover,
    std::function<std::shared_ptr<SaveData>()> defaultDataToRecover)
    : purchasables(std::move(purchasables)) {
    // `this->` is required: the plain name means the constructor parameter, which has already been
    // moved from. For a repeated id, emplace would keep the first container.
    for (const Container& container : this->purchasables)
        db.emplace(container->ContainerId, container);
    auto stores = progression::MakeKeyedStores<SaveData_v1, SaveData>(
        fileName, std::move(defaultData), Older(fileToRecover, std::move(defaultDataToRecover)));
    local_ = std::move(stores.local);
    cloud_ = std::move(stores.cloud);
}

PurchasableLevelsSaver::Container PurchasableLevelsSaver::GetContainer(const std::string& containerId) const {
    auto it = db.find(containerId);
    return it == db.end() ? nullptr : it->second;
}

void PurchasableLevelsSaver::GetPurchasedContainers(
    std::function<void(std::vector<Container>, Record)> callback, Error errorCallback) {
    Load(Life().Guard([this, callback](Record record) {
        std::vector<Container> owned;
        for (const ContainerData& item : record->items) {
            // An item whose container is gone is skipped here but stays in the record, so the list
            // can be shorter than the record's items.
            if (Container container = GetContainer(item.containerId)) owned.push_back(std::move(container));
        }
        CallIfSet(callback, std::move(owned), record);
    }),
         std::move(errorCallback));
}

void PurchasableLevelsSaver::GetContainerLevel(const std::string& containerId,
                                               std::function<void(Level)> callback, Error errorCallback) {
    if (containerId.empty()) return CallIfSet(errorCallback);
    Load(Life().Guard([this, containerId, callback](Record record) {
        const auto& items = record->items;
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const ContainerData& item) { return item.containerId == containerId; });
        Container container = GetContainer(containerId);
        // Owning nothing is a normal answer, not an error: GetContainerLevelToPurchase reads this
        // null as an offer of the first level. The empty check also keeps `last` below from being
        // -1, which would break the clamp's bounds.
        if (it == items.end() || !container || container->levels.empty()) return CallIfSet(callback, Level());
        // A level the catalogue no longer has counts as its last one: what was bought stays bought.
        const auto last = static_cast<int32_t>(container->levels.size()) - 1;
        // Example: with three levels `last` is 2, so a stored 5 is read as 2 and a stored -4 as 0.
        // The record itself is not corrected.
        const int32_t level = std::clamp(it->currentLevel, 0, last);
        if (level != it->currentLevel) {
            engine::Log::Warning(fmt::format("The stored level {} of '{}' is out of range; using {}",
                                             it->currentLevel, containerId, level));
        }
        CallIfSet(callback, container->LevelAt(level));
    }),
         std::move(errorCallback));
}

void PurchasableLevelsSaver::GetContainerLevelToPurchase(const std::string& containerId,
                                                         std::function<void(Level)> callback,
                                                         Error errorCallback) {
    // Checked before the lookup, since GetContainerLevel answers null for an unknown container
    // too, and that would be mistaken for one with nothing owned yet.
    Container container = GetContainer(containerId);
    if (!container || container->levels.empty()) {
        engine::Log::Error("No container of levels has the id '" + containerId + "'");
        return CallIfSet(errorCallback);
    }
    GetContainerLevel(
        containerId,
        [container, callback](Level owned) {
            // Example with three levels: nothing owned gives level 0, owning 0 gives level 1, and
            // owning 2 gives null because the last level has no next one.
            CallIfSet(callback, owned ? owned->NextLevel() : container->levels.front());
        },
        std::move(errorCallback));
}

void PurchasableLevelsSaver::UnlockNextLevel(const std::string& containerId,
                                             std::function<void(Container, Level)> callback,
                                             Error errorCallback) {
    Load(Life().Guard([this, containerId, callback, errorCallback](Record record) {
        // The target is worked out by the same lookup that shoppers use, which loads the record
        // again; the edit below is made on the record from the outer load.
        GetContainerLevelToPurchase(
            containerId, Life().Guard([this, record, containerId, callback, errorCallback](Level next) {
                if (!next) {
                    engine::Log::Error("The container '" + containerId + "' has no level left to buy");
                    return CallIfSet(errorCallback);
                }
                // Two copies: `previous` is kept for undoing a failed save, `items` is edited. The
                // record is untouched until the edited list is moved in.
                std::vector<ContainerData> previous = record->items;
                std::vector<ContainerData> items = previous;
                auto it = std::find_if(items.begin(), items.end(), [&](const ContainerData& item) {
                    return item.containerId == containerId;
                });
                if (it == items.end()) {
                    items.push_back({containerId, next->LevelIndex});
                } else {
                    // The index comes from the level found, not from adding one to the stored
                    // number. Example: a stored -4 is read as level 0, so the next level is 1 and
                    // 1 is written.
                    it->currentLevel = next->LevelIndex;
                }
                record->items = std::move(items);
                Save(record, Life().Guard([this, containerId, next, callback] {
                    OnContainerChange.Invoke(containerId, next->LevelIndex);
                    CallIfSet(callback, GetContainer(containerId), next);
                }),
                     // The cached record keeps agreeing with the stored one.
                     [record, previous = std::move(previous), errorCallback]() mutable {
                         // The lambda is mutable so that its captured copy can be moved out. The
                         // record goes back before the error is reported, so an error handler
                         // already sees the old levels.
                         record->items = std::move(previous);
                         CallIfSet(errorCallback);
                     });
            }),
            errorCallback);
    }),
         errorCallback);
}

void PurchasableLevelsSaver::RestoreContainerLevel(const std::string& containerId, int32_t level,
                                                   std::function<void()> callback, Error errorCallback) {
    // A negative level means nothing was owned before, and that state is the absence of an item
    // rather than an item holding -1.
    if (level < 0) return RemoveContainer(containerId, std::move(callback), std::move(errorCallback));
    Load(Life().Guard([this, containerId, level, callback, errorCallback](Record record) {
        // Copied before the search because the record is edited in place below; a failed save puts
        // this copy back.
        std::vector<ContainerData> previous = record->items;
        auto it = std::find_if(record->items.begin(), record->items.end(),
                               [&](const ContainerData& item) { return item.containerId == containerId; });
        if (it == record->items.end()) {
            record->items.push_back({containerId, level});
        } else {
            // Neither the id nor the level is compared with the catalogue here. An index past the
            // last level is stored as given and clamped when GetContainerLevel reads it.
            it->currentLevel = level;
        }
        Save(record, Life().Guard([this, containerId, level, callback] {
            OnContainerChange.Invoke(containerId, level);
            CallIfSet(callback);
        }),
             [record, previous = std::move(previous), errorCallback]() mutable {
                 record->items = std::move(previous);
                 CallIfSet(errorCallback);
             });
    }),
         errorCallback);
}

void PurchasableLevelsSaver::RemoveContainer(const std::string& containerId, std::function<void()> callback,
                                             Error errorCallback) {
    Load(Life().Guard([this, containerId, callback, errorCallback](Record record) {
        std::vector<ContainerData> previous = record->items;
        std::vector<ContainerData> items;
        // Rebuilding the list drops every item with this id, even a repeated one, and keeps the
        // order of the others.
        for (const ContainerData& item : previous) {
            if (item.containerId != containerId) items.push_back(item);
        }
        // Equal sizes mean that no item matched. That counts as success, with no save and no
        // event, so removing twice is harmless.
        if (items.size() == previous.size()) return CallIfSet(callback);
        record->items = std::move(items);
        Save(record, Life().Guard([this, containerId, callback] {
            OnContainerRemoved.Invoke(containerId);
            CallIfSet(callback);
        }),
             [record, previous = std::move(previous), errorCallback]() mutable {
                 record->items = std::move(previous);
                 CallIfSet(errorCallback);
             });
    }),
         errorCallback);
}

}  // namespace Utilities::Shopping
