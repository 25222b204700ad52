#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"

// One skill with an owned level: its tier when first bought, its numeric id and its highest owned level.
struct SkillData {
    static constexpr std::string_view TypeName = "SkillsSaver+SkillData";
    int32_t tier = -1;
    int32_t containerId = 0;
    int32_t levelIndex = -1;
    template <class V>
    void Fields(V& v) {
        v("tier", tier);
        v("containerId", containerId);
        v("levelIndex", levelIndex);
    }
};

// The owned tiers (every one up to currentTierIndex) and the owned levels of the skills, in the order
// of each skill's first purchase.
struct SkillsSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "SkillsSaver+SaveData_v1";
    int32_t currentTierIndex = 0;
    std::vector<SkillData> purchasedContainers;
    std::string metadata;  // reserved, never written
    template <class V>
    void Fields(V& v) {
        v("currentTierIndex", currentTierIndex);
        v("purchasedContainers", purchasedContainers);
        v("metadata", metadata);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "skills", with a map from skill id to its entry kept beside the record.
class SkillsSaver : public Utilities::Saves::DocumentSaver<SkillsSaveData_v1> {
public:
    using SaveData_v1 = SkillsSaveData_v1;
    template <class... A>
    using Callback = std::function<void(A...)>;

    SkillsSaver();

    // A record holding one skill twice fails the load.
    void Load(LoadCallback onDone, ErrorCallback onError) override;
    const std::map<int32_t, SkillData>& PurchasedContainers() const { return map_; }

    // {tier -1, the id, level -1} for a skill without an owned level.
    void GetContainerInfo(int32_t id, Callback<SkillData> callback, ErrorCallback error);
    void IsPurchased(int32_t id, Callback<bool> callback, ErrorCallback error);
    void GetContainerLevel(int32_t id, Callback<int32_t> callback, ErrorCallback error);
    void GetContainerLevelToPurchase(int32_t id, Callback<int32_t> callback, ErrorCallback error);
    void GetTierToPurchase(Callback<int32_t> callback, ErrorCallback error);
    void GetCurrentTier(Callback<int32_t> callback, ErrorCallback error);
    void GetPurchasedSkills(Callback<std::vector<SkillData>> callback, ErrorCallback error);
    void UnlockNextTier(DoneCallback callback, ErrorCallback error);
    void UnlockNextContainerLevel(int32_t tierIndex, int32_t id, DoneCallback callback, ErrorCallback error);
    // Take back a purchase that could not be charged: the current tier back to `tierIndex`, a skill back
    // to `levelIndex` (-1: none owned).
    void RestoreTier(int32_t tierIndex, DoneCallback callback, ErrorCallback error);
    void RestoreContainerLevel(int32_t id, int32_t levelIndex, DoneCallback callback, ErrorCallback error);
    // Saves a new default record through the current store.
    void ResetSkills(DoneCallback callback, ErrorCallback error);
    void ClearCache() override;

private:
    std::map<int32_t, SkillData> map_;
    bool mapBuilt_ = false;
};
