/*
 * Turns the story manager's two events into either a result screen or a return to the menu. A
 * completion record goes through ShowSlowly into Show, which sets up banners, buttons, objective
 * rows and the progress bar, while a cancellation reaches Leave after a delay. Both buttons end in
 * LeaveFor, which clears the match before loading a level. Since the screen goes with the match,
 * those last steps rely on locals and statics rather than members.
 */
#include "match/results/FinishGameStory.h"

#include <algorithm>

#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "match/loading/OnGameReadyEvents.h"
#include "match/objectives/ObjectiveUI.h"
#include "match/objectives/ObjectivesManager.h"
#include "match/results/AfterGameScreenBounty.h"
#include "match/results/MatchExit.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "ui/bars/BarUI.h"

void FinishGameStory::OnCreated() {
    FinishGameScreenBase::OnCreated();
    if (retryButton)
        retryButton->onClick.AddListener([] {
            LevelManagerInfo& registry = LevelManagerInfo::Require();
            LeaveFor(registry.PlayingLevel());
        });
    GameManagerStory* manager = GameManagerStory::InstanceStory();
    if (!manager) return;
    engine::Ref<FinishGameStory> self(this);
    manager->OnCompleteData.Subscribe(*this, [self](const GameManagerStory::CompletionData& record) {
        // ShowSlowly takes the record by value, so its copy outlives the event's reference during
        // the wait.
        if (self) self->StartRoutine(self->ShowSlowly(record));
    });
    manager->OnCancelGame.Subscribe(*this, [self] {
        if (!self) return;
        ComponentExtensions::ExecuteLater(
            *self,
            [self] {
                // Half a second has passed since the first check, so the screen may be gone by
                // now.
                if (self) self->Leave();
            },
            0.5f);
    });
}

void FinishGameStory::Leave() {
    GameManagerStory* manager = GameManagerStory::InstanceStory();
    // Copied out first, because the manager may go with the match before the message is sent.
    const std::string message = manager ? manager->setupFailureMessage : std::string();
    // The match goes with this screen in it: nothing of it is used afterwards.
    MatchExit::ReturnToMenu(*this);
    if (!message.empty()) AfterGameScreenBounty::OnReturnedWithMessage().Invoke(message);
}

// The record halves the game's pace for one second of game time before the screen shows.
engine::Routine FinishGameStory::ShowSlowly(GameManagerStory::CompletionData record) {
    // From a scale of 1 this gives 0.5, so the one-second wait lasts about two real seconds; the
    // doubling after Show brings it back to 1.
    engine::Time::SetTimeScale(engine::Time::TimeScale() / 2.0f);
    co_await engine::WaitForSeconds(1.0f);
    Show(record);
    engine::Time::SetTimeScale(engine::Time::TimeScale() * 2.0f);
}

// A match tree still standing would keep its manager in charge of the next match: it goes first.
void FinishGameStory::LeaveFor(LevelManagerInfo::LevelPtr level) {
    // Tested before the clear, so a null level leaves the present match standing. The by-value
    // parameter keeps the level alive through the clear.
    if (!level) return;
    if (OnGameReadyEvents* events = OnGameReadyEvents::Instance()) events->Clear();
    LevelManagerInfo::Require().LoadLevel(level);
}

void FinishGameStory::Show(const GameManagerStory::CompletionData& record) {
    data = record;
    if (completedContainer) completedContainer->SetActive(record.completed);
    if (failedContainer) failedContainer->SetActive(!record.completed);
    if (retryButton) retryButton->Owner().SetActive(!record.completed);
    if (continueButton) {
        continueButton->Owner().SetActive(record.completed && record.nextLevel.has_value());
        // Without the removal, a second showing would leave two listeners and one press would ask
        // for two levels.
        if (hasOldListener_) continueButton->onClick.RemoveListener(oldListener);
        const std::string next = record.nextLevel.value_or("");
        oldListener = continueButton->onClick.AddListener([next] {
            LevelManagerInfo& registry = LevelManagerInfo::Require();
            LeaveFor(registry.Get(next));
        });
        hasOldListener_ = true;
    }

    // Rows of an earlier showing go: a record shows the level's objectives once.
    if (objectivesContainer) Utilities::Helper::DestroyAllChildren(*objectivesContainer);
    const LevelManagerInfo::LevelPtr& level = LevelManagerInfo::Require().PlayingLevel();
    int32_t counted = 0;
    size_t total = 0;
    if (level && objectivesContainer) {
        // Shares ownership with the level while pointing at its objectives member, so holding this
        // pointer keeps the whole level alive.
        std::shared_ptr<ObjectivesManager> objectives(level, &level->objectives);
        for (const auto& objective : objectives->Objectives()) {
            if (!objective) continue;
            ++total;
            const auto& fresh = record.newCompletedObjectives;
            const bool isNew = std::find(fresh.begin(), fresh.end(), objective->id) != fresh.end();
            auto* row = Utilities::Helper::CreateFromTemplate<ObjectiveUI>(
                objectivesContainer.Get(),
                isNew ? newObjectivesUITemplate : alreadyCompletedObjectiveUITemplate, objective->id);
            if (row) row->Setup(objectives, objective.asset);
            if (objectives->IsCompleted(objective->id)) ++counted;
        }
    }
    // A level without objectives shows an empty bar rather than a share of nothing.
    if (levelProgress) {
        const float n = total > 0 ? static_cast<float>(total) : 1.0f;
        const auto fresh = static_cast<float>(record.newCompletedObjectives.size());
        // With 5 objectives, 3 complete and 1 of them new, the bar starts at (3 - 1) / 5 = 0.4 and
        // then fills to 3 / 5 = 0.6. The floor at zero covers a record that lists more new
        // objectives than were counted.
        const float before = total > 0 ? std::max(0.0f, (static_cast<float>(counted) - fresh) / n) : 0.0f;
        levelProgress->SetValueWithoutLerp(before, 1.0f);
        StartRoutine(FillProgress(total > 0 ? static_cast<float>(counted) / n : 0.0f));
    }
    MenuBase::Show();
}

engine::Routine FinishGameStory::FillProgress(float now) {
    co_await engine::WaitForSeconds(0.4f);
    if (levelProgress) levelProgress->SetValue(now, 1.0f);
}
