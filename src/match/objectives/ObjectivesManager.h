#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/objectives/ObjectiveBaseInfo.h"
#include "platform/core/DataAsset.h"

// A story level's objectives and the ids of those completed. It lives inside the level's asset for the
// whole run: the completed ids are read from the level's file by the first Initialize of the run and
// afterwards kept current by Complete (the file is the same for every user, so a change of user does
// not read it again).
class ObjectivesManager {
public:
    using Callback = std::function<void()>;

    std::string id;  // names the level's save file
    std::vector<engine::AssetRef<ObjectiveBaseInfo>> m_objectives;
    std::vector<std::string> CompletedObjectives;

    const std::vector<engine::AssetRef<ObjectiveBaseInfo>>& Objectives() const { return m_objectives; }
    // Objective by id, built on first use; two objectives with one id are an error.
    const std::map<std::string, std::shared_ptr<ObjectiveBaseInfo>>& ObjectivesDB();

    // Loads the completed ids once per run, then calls onLoad. A load that fails calls nothing and is
    // tried again by the next Initialize.
    void Initialize(Callback onLoad);
    bool IsCompleted(const std::string& objectiveId) const;
    // Adds the ids not completed yet (in their order) and saves the whole list; with none new, nothing
    // is saved and onComplete is not called. A failed save is not reported: the ids count as completed
    // for the rest of the run.
    void Complete(const std::vector<std::string>& ids, Callback onComplete);
    bool IsInitialized() const { return isInitialized; }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("m_objectives", m_objectives);
    }

private:
    std::map<std::string, std::shared_ptr<ObjectiveBaseInfo>> _db;
    bool dbBuilt_ = false;
    bool isInitialized = false;
};
