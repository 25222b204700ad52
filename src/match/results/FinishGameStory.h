#pragma once
#include <memory>
#include <stdexcept>

#include "match/managers/GameManagerStory.h"
#include "match/results/FinishGameScreenBase.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

namespace engine {
class Button;
}
class BarUI;

// The story result screen: the won or the lost banner, the level's objectives (those completed in this
// match in their own look) and the share of them completed, which fills from before this match to now.
// A won level with a next one offers to go on to it, a lost one to try again. It plays no reward
// screens. Either button ends this match before the next begins. A cancelled match (left through the
// pause menu, or one that could not be set up) goes back to the menu half a second later, with the
// set-up's message when there is one.
class FinishGameStory : public FinishGameScreenBase<GameManagerStory::CompletionData> {
public:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::SceneObject> completedContainer;
    engine::Ref<engine::SceneObject> failedContainer;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::SceneObject> objectivesContainer;
    engine::Template alreadyCompletedObjectiveUITemplate;
    engine::Template newObjectivesUITemplate;
    engine::Ref<BarUI> levelProgress;

    void OnCreated() override;
    void Show(const GameManagerStory::CompletionData& record) override;
    using FinishGameScreenBase::Show;

    // The story screen has no reward screens and no win, lose or cancel flow of the base screen.
    void PrepareWinScreens() override { NotBuilt(); }
    std::shared_ptr<const UnlockableScreenUIBase::Args> GetArgs(UnlockableScreenUIBase&) override {
        NotBuilt();
        return nullptr;
    }
    void ExecuteCancel() override { NotBuilt(); }
    void ExecuteLose() override { NotBuilt(); }
    void ExecuteWin() override { NotBuilt(); }
    void StartLoseScreens() override { NotBuilt(); }

private:
    [[noreturn]] static void NotBuilt() {
        throw std::logic_error("The story result screen has no reward flow");
    }
    engine::Routine ShowSlowly(GameManagerStory::CompletionData record);
    void Leave();
    engine::Routine FillProgress(float now);
    // Ends this match, then opens `level` (the open one again for a retry).
    static void LeaveFor(LevelManagerInfo::LevelPtr level);
    engine::Subscription oldListener;
    bool hasOldListener_ = false;
};
