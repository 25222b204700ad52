/*
 * Builds the achievements list in stages: it fetches the current world, loads the saved
 * achievements, and only then starts the build routine. The routine measures one achievement per
 * frame, sorts key snapshots on a worker thread while the main thread keeps yielding frames, and
 * finally hands the new order to the data provider. Measured achievements are kept, so a later
 * build only measures what is left and sorts again.
 */
#include "ui/achievements/AchievementListGenerator.h"

#include <algorithm>
#include <utility>

#include "meta/achievements/TuskvaleAchievementAssetBase.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "meta/achievements/framework/AchievementCompleterBase.h"
#include "platform/core/Log.h"
#include "progression/bounty/BountyManager.h"
#include "ui/achievements/AchievementComparer.h"
#include "ui/achievements/AchievementRowProvider.h"

namespace {
struct SortItem {
    AchievementComparer::Key key;
    size_t slot;  // place in the list before the sort
};
}  // namespace

void AchievementListGenerator::StartGeneration() {
    engine::Log::Info("START GENERATION");
    ShowLoadingScreen();
    // Both callbacks may come later, so each checks that this component still exists before going
    // on.
    engine::Ref<engine::Component> host = executer;
    BountyManager::Instance().GetCurrentWorld([this, host](const SurvivalWorldInfo* world) {
        if (!host) return;
        // With -1 only the achievements tied to no world count as current in the sort.
        const int32_t index = world ? world->Index() : -1;
        TuskvaleAchivementsManager::Instance().Saver().Load(
            [this, host, index](const auto&) {
                if (host) StartBuild(index);
            },
            [] { engine::Log::Warning("The achievements could not be loaded; the list is not built"); });
    });
}

void AchievementListGenerator::StartBuild(int32_t world) {
    worldIndex = world;
    UIGeneratorBase::StartGeneration();
}

UIBuildSteps AchievementListGenerator::GenerateUIRoutine() {
    // The first build of the screen measures each achievement, which publishes its progress and
    // completes the ones that reached their goal.
    auto& db = TuskvaleAchivementsManager::Instance().DB();
    while (measured_ < db.list.size()) {
        // Counted before the wait, so a build stopped there and started again measures it once.
        auto asset = std::dynamic_pointer_cast<TuskvaleAchievementAssetBase>(db.list[measured_++].asset);
        if (!asset) continue;
        achievements.push_back(asset);
        if (asset->Completer) asset->Completer->CalculateProgressAndComplete({}, {});
        co_yield engine::NextFrame();
    }

    // A sort from an earlier build may still be running; it must end and be joined before its
    // thread object is replaced.
    while (Sorting())
        co_yield engine::NextFrame();
    if (sortThread) sortThread->Join();
    // Shared with the worker, so the items outlive this routine if it is stopped during the sort.
    auto items = std::make_shared<std::vector<SortItem>>();
    items->reserve(achievements.size());
    for (size_t i = 0; i < achievements.size(); ++i)
        items->push_back({AchievementComparer::Key::Of(*achievements[i]), i});
    AchievementComparer comparer;
    comparer.currentWorld = worldIndex;
    sortThread = std::make_unique<WorkerThread>([items, comparer] {
        std::sort(items->begin(), items->end(),
                  [&comparer](const SortItem& a, const SortItem& b) { return comparer(a.key, b.key); });
    });
    while (Sorting())
        co_yield engine::NextFrame();
    co_yield engine::NextFrame();

    std::vector<std::shared_ptr<TuskvaleAchievementAssetBase>> sorted;
    sorted.reserve(items->size());
    // Slots refer to the order before the sort: slots 2, 0, 1 yield the old third, first and
    // second entries.
    for (const SortItem& item : *items)
        sorted.push_back(achievements[item.slot]);
    achievements = std::move(sorted);
    engine::Log::Info("APLYING TO DATA PROVIDER");
    if (uiDataProvider) uiDataProvider->Apply();
}
