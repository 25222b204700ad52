#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/achievements/WorkerThread.h"
#include "ui/widgets/UIGeneratorBase.h"

class AchievementRowProvider;
class TuskvaleAchievementAssetBase;

// The achievements screen's list build, run at every opening: the first one measures every
// achievement (one per frame); each sorts the list on a worker thread and hands it to the rows. The
// worker sorts a snapshot of what the order reads, so the main thread may go on changing the
// achievements meanwhile; the list itself is reordered on the main thread once the worker has ended.
class AchievementListGenerator : public UIGeneratorBase {
public:
    AchievementListGenerator(engine::Component& host, AchievementRowProvider& provider)
        : UIGeneratorBase(host), uiDataProvider(&provider) {}

    AchievementRowProvider* uiDataProvider;
    std::vector<std::shared_ptr<TuskvaleAchievementAssetBase>> achievements;  // in shown order
    int32_t worldIndex = -1;

    // Loads the current world and the achievements record first; a failed load ends the opening there.
    void StartGeneration() override;
    bool Sorting() const { return sortThread && sortThread->IsAlive(); }
    // Waits for the running sort to end (the build takes its answer at the next frame).
    void JoinWorker() {
        if (sortThread) sortThread->Join();
    }

protected:
    UIBuildSteps GenerateUIRoutine() override;

private:
    void StartBuild(int32_t world);

    std::unique_ptr<WorkerThread> sortThread;
    size_t measured_ = 0;  // catalogue entries measured by the first build
};
