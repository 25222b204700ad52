#include "ui/achievements/AchievementRewardNotification.h"

#include <utility>

#include "app/RoutineExecuter.h"
#include "meta/achievements/TuskvaleAchivementsManager.h"
#include "ui/UIAnimator.h"

void AchievementRewardNotification::OnFirstTick() {
    auto& manager = TuskvaleAchivementsManager::Instance();
    manager.OnAchievementCompleted.Subscribe(
        *this, [this](const std::string& id) { HandleAchievementCompleted(id); });
    manager.OnRewardClaimed.Subscribe(*this, [this](const std::string& id) { HandleRewardClaimed(id); });
    CheckForRewards();
}

void AchievementRewardNotification::OnRemoved() {
    RoutineExecuter::Stop(checkRoutine);
    RoutineExecuter::Stop(hasRewardRoutine);
    checkRoutine = {};
    hasRewardRoutine = {};
    // The subscriptions end with this component; a worker still running is waited for when it goes.
}

void AchievementRewardNotification::HandleAchievementCompleted(const std::string&) {
    CheckForRewards();
}

void AchievementRewardNotification::HandleRewardClaimed(const std::string&) {
    CheckForRewards();
}

void AchievementRewardNotification::CheckForRewards() {
    // The checks run on the routine host, so they go on while the badge's screen is hidden.
    checkRoutine = RoutineExecuter::Execute(Check(engine::Ref<AchievementRewardNotification>(this)));
}

engine::Routine AchievementRewardNotification::Check(engine::Ref<AchievementRewardNotification> self) {
    co_await engine::WaitForSeconds(kCheckDelay);
    if (!self) co_return;
    auto* manager = TuskvaleAchivementsManager::Existing();
    if (!manager) co_return;
    // Without a record nothing further happens.
    manager->Saver().GetCompletedAchievements(
        [self](const Entries& list) {
            if (!self) return;
            RoutineExecuter::Stop(self->hasRewardRoutine);
            // The worker gets its own copy: nothing the main thread does later can reach it.
            self->hasRewardRoutine = RoutineExecuter::Execute(HasReward(self, list));
        },
        {});
}

engine::Routine AchievementRewardNotification::HasReward(engine::Ref<AchievementRewardNotification> self,
                                                         Entries list) {
    while (self && self->searchForRewardThread && self->searchForRewardThread->IsAlive())
        co_await engine::NextFrame();
    if (!self) co_return;
    if (self->searchForRewardThread) self->searchForRewardThread->Join();
    // The flag is the worker's until it has ended; the list is the worker's alone.
    auto found = std::make_shared<bool>(false);
    auto entries = std::make_shared<const Entries>(std::move(list));
    self->searchForRewardThread = std::make_unique<WorkerThread>([entries, found] {
        for (const auto& entry : *entries) {
            if (!entry.hasReward) {
                *found = true;
                break;
            }
        }
    });
    while (self && self->searchForRewardThread->IsAlive())
        co_await engine::NextFrame();
    if (!self) co_return;
    if (self->anim) {
        if (*found) {
            self->anim->Show();
        } else {
            self->anim->Hide();
        }
    }
    self->hasRewardRoutine = {};
}
