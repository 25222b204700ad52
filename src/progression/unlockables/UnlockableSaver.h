#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveDataBase.h"
#include "persistence/savers/DocumentSaver.h"
#include "platform/core/Event.h"

// The ids the player has unlocked, in unlock order (an id may repeat).
struct UnlockableSaveData_v1 : Utilities::Saves::SaveDataBase {
    static constexpr std::string_view TypeName = "UnlockableSaver+SaveData_v1";
    static constexpr std::string_view VersionTag = "unlockable_saver_1";
    std::vector<std::string> List;
    template <class V>
    void Fields(V& v) {
        v("List", List);
        SaveDataBase::Fields(v);
    }
};

// The saver of the record "unlockables" with the set of its ids in memory; the set and the events
// change only after a successful save.
class UnlockableSaver : public Utilities::Saves::DocumentSaver<UnlockableSaveData_v1> {
public:
    using SaveData_v1 = UnlockableSaveData_v1;

    UnlockableSaver();

    engine::Event<const std::string&> OnUnlock;
    engine::Event<const std::string&> OnLock;

    // Filled from the record on the first load after creation or after a reload.
    const std::set<std::string>& Unlockables() const { return unlockables_; }

    void Load(LoadCallback onDone, ErrorCallback onError) override;
    void IsUnlocked(const std::string& id, std::function<void(bool)> callback, ErrorCallback error);
    // Appended even when it is there already.
    void Unlock(const std::string& id, DoneCallback callback, ErrorCallback error);
    // Appends, in order, each id the set does not hold yet.
    void Unlock(const std::vector<std::string>& ids, DoneCallback callback, ErrorCallback error);
    // Removes the first occurrence; saved and announced also for an id that is not there.
    void Lock(const std::string& id, DoneCallback callback, ErrorCallback error);
    void ClearCache() override;

private:
    void SaveList(const Record& record, std::vector<std::string> list, std::function<void()> afterSave,
                  DoneCallback callback, ErrorCallback error);

    std::set<std::string> unlockables_;
    bool filled_ = false;
};

// The single owner of the unlockables saver, made on first use.
class UnlockablesManager {
public:
    static UnlockablesManager& Instance();
    static void Reset();
    UnlockableSaver Saver;
};
