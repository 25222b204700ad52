/*
 * Stores the owned tiers and skill levels in one record and keeps map_, an index of its entries by
 * skill id. Reads and unlocks go through Load, which builds the map from the record when it isn't
 * built, so the methods can rely on the map inside a load callback. Unlocking or restoring a skill
 * level edits a copy of the list, and the map follows only once the save succeeds. ResetSkills and
 * ClearCache drop the map, and the next Load rebuilds it.
 */
#include "progression/skills/SkillsSaver.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "persistence/SaveKeys.h"
#include "platform/core/Log.h"

using Utilities::Saves::CallIfSet;

SkillsSaver::SkillsSaver() : DocumentSaver(SaveKeys::Skills) {}

void SkillsSaver::Load(LoadCallback onDone, ErrorCallback onError) {
    DocumentSaver::Load(Life().Guard([this, onDone, onError](Record record) {
        if (!mapBuilt_) {
            std::map<int32_t, SkillData> built;
            for (const SkillData& entry : record->purchasedContainers) {
                if (!built.emplace(entry.containerId, entry).second) {
                    engine::Log::Error(
                        fmt::format("The skills record holds the skill {} twice", entry.containerId));
                    // map_ and mapBuilt_ are untouched here, so the next load checks the record
                    // again.
                    return CallIfSet(onError);
                }
            }
            map_ = std::move(built);
            mapBuilt_ = true;
        }
        CallIfSet(onDone, std::move(record));
    }),
                        onError);
}

void SkillsSaver::GetContainerInfo(int32_t id, Callback<SkillData> callback, ErrorCallback error) {
    Load(Life().Guard([this, id, callback](Record) {
        auto it = map_.find(id);
        // Level -1 for an unowned skill spares the callers a special case: IsPurchased sees it
        // below 0, and the level to purchase is -1 + 1 = 0.
        CallIfSet(callback, it != map_.end() ? it->second : SkillData{-1, id, -1});
    }),
         std::move(error));
}

void SkillsSaver::IsPurchased(int32_t id, Callback<bool> callback, ErrorCallback error) {
    GetContainerInfo(
        id, [callback](SkillData data) { CallIfSet(callback, data.levelIndex >= 0); }, std::move(error));
}

void SkillsSaver::GetContainerLevel(int32_t id, Callback<int32_t> callback, ErrorCallback error) {
    GetContainerInfo(
        id, [callback](SkillData data) { CallIfSet(callback, data.levelIndex); }, std::move(error));
}

void SkillsSaver::GetContainerLevelToPurchase(int32_t id, Callback<int32_t> callback, ErrorCallback error) {
    GetContainerInfo(
        id, [callback](SkillData data) { CallIfSet(callback, data.levelIndex + 1); }, std::move(error));
}

void SkillsSaver::GetCurrentTier(Callback<int32_t> callback, ErrorCallback error) {
    Load([callback](Record record) { CallIfSet(callback, record->currentTierIndex); }, std::move(error));
}

void SkillsSaver::GetTierToPurchase(Callback<int32_t> callback, ErrorCallback error) {
    Load([callback](Record record) { CallIfSet(callback, record->currentTierIndex + 1); }, std::move(error));
}

void SkillsSaver::GetPurchasedSkills(Callback<std::vector<SkillData>> callback, ErrorCallback error) {
    Load([callback](Record record) { CallIfSet(callback, record->purchasedContainers); }, std::move(error));
}

void SkillsSaver::UnlockNextTier(DoneCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, callback, error](Record record) {
        // From tier 2 this saves 3. The index isn't checked against the tree here; SkillsManager
        // looks the tier up before it calls.
        SaveField(record, &SaveData_v1::currentTierIndex, record->currentTierIndex + 1, callback, error);
    }),
         error);
}

void SkillsSaver::UnlockNextContainerLevel(int32_t tierIndex, int32_t id, DoneCallback callback,
                                           ErrorCallback error) {
    Load(Life().Guard([this, tierIndex, id, callback, error](Record record) {
        std::vector<SkillData> changed = record->purchasedContainers;
        SkillData entry{tierIndex, id, 0};
        if (auto it = map_.find(id); it != map_.end()) {
            // The stored tier wins over the tierIndex argument: an entry {1, id, 2} becomes {1,
            // id, 3} even if the skill now sits in another tier.
            entry = {it->second.tier, id, it->second.levelIndex + 1};
            for (SkillData& item : changed) {
                if (item.containerId == id) {
                    item = entry;
                    break;
                }
            }
        } else {
            changed.push_back(entry);
        }
        SaveField(record, &SaveData_v1::purchasedContainers, std::move(changed),
                  Life().Guard([this, entry, callback] {
                      // Runs only after the save, so after a failure the map still gives the old
                      // level.
                      map_[entry.containerId] = entry;
                      CallIfSet(callback);
                  }),
                  error);
    }),
         error);
}

void SkillsSaver::RestoreTier(int32_t tierIndex, DoneCallback callback, ErrorCallback error) {
    Load(Life().Guard([this, tierIndex, callback, error](Record record) {
        // Sets the index outright, unlike UnlockNextTier, which counts up from the stored one.
        SaveField(record, &SaveData_v1::currentTierIndex, tierIndex, callback, error);
    }),
         error);
}

void SkillsSaver::RestoreContainerLevel(int32_t id, int32_t levelIndex, DoneCallback callback,
                                        ErrorCallback error) {
    Load(Life().Guard([this, id, levelIndex, callback, error](Record record) {
        // The list is rebuilt in its order: the skill's entry gets the new level, or is left out
        // when levelIndex is -1. An id without an entry leaves the list as it was, and it is still
        // saved.
        std::vector<SkillData> changed;
        for (const SkillData& item : record->purchasedContainers) {
            if (item.containerId != id) {
                changed.push_back(item);
            } else if (levelIndex >= 0) {
                changed.push_back({item.tier, id, levelIndex});
            }
        }
        SaveField(record, &SaveData_v1::purchasedContainers, std::move(changed),
                  Life().Guard([this, id, levelIndex, callback] {
                      // Mirrors the saved list, and adds nothing for an id the map doesn't hold.
                      if (levelIndex < 0) {
                          map_.erase(id);
                      } else if (auto it = map_.find(id); it != map_.end()) {
                          it->second.levelIndex = levelIndex;
                      }
                      CallIfSet(callback);
                  }),
                  error);
    }),
         error);
}

void SkillsSaver::ResetSkills(DoneCallback callback, ErrorCallback error) {
    // Dropped before the save, so the next Load builds the map from the record it delivers.
    map_.clear();
    mapBuilt_ = false;
    Save(std::make_shared<SaveData_v1>(), std::move(callback), std::move(error));
}

void SkillsSaver::ClearCache() {
    map_.clear();
    // Cleared along with the base's cache, or the map could describe a record no longer in use.
    mapBuilt_ = false;
    DocumentSaver::ClearCache();
}
