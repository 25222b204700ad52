#pragma once
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/framework/AchievementSaver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/achievements/WorkerThread.h"

class UIAnimator;

// The badge that shows while some completed achievement has rewards to claim. A quarter of a second
// after its first tick and after every completion and claim it takes the stored list and has a worker
// thread scan a copy of it; the badge follows the answer once the worker is seen to have ended.
class AchievementRewardNotification : public engine::Component {
public:
    using Entries = std::vector<Quillmoss::Backend::Achievements::AchievementInfo>;
    static constexpr float kCheckDelay = 0.25f;

    engine::Ref<UIAnimator> anim;

    void CheckForRewards();
    static engine::Routine HasReward(engine::Ref<AchievementRewardNotification> self, Entries list);
    void HandleAchievementCompleted(const std::string& id);
    void HandleRewardClaimed(const std::string& id);
    // Waits for the running worker to end (its answer is taken at the next frame).
    void JoinWorker() {
        if (searchForRewardThread) searchForRewardThread->Join();
    }

    void OnFirstTick() override;
    void OnRemoved() override;

private:
    static engine::Routine Check(engine::Ref<AchievementRewardNotification> self);

    engine::RoutineHandle checkRoutine;
    engine::RoutineHandle hasRewardRoutine;
    std::unique_ptr<WorkerThread> searchForRewardThread;
};
