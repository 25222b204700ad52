#pragma once
#include <memory>

#include "match/managers/GameManagerSurvival.h"
#include "match/results/FinishGameScreenBase.h"
#include "platform/core/Routine.h"

class RecordBarUI;

// A second, simpler survival result screen: one second of game time after each result record it only
// shows itself. Its reward and return flows are not written; nothing starts them.
class FinishGameSurvival : public FinishGameScreenBase<GameManagerSurvival::CompletionData> {
public:
    engine::Ref<RecordBarUI> recordBarUI;
    engine::Ref<engine::SceneObject> noRecordGO;
    engine::Ref<engine::SceneObject> recordGO;

    void OnCreated() override;
    void Show(const GameManagerSurvival::CompletionData& record) override;

    // Not written: each throws std::logic_error.
    void PrepareWinScreens() override;
    std::shared_ptr<const UnlockableScreenUIBase::Args> GetArgs(UnlockableScreenUIBase& screen) override;
    void ExecuteCancel() override;
    void ExecuteLose() override;
    void ExecuteWin() override;
    void StartLoseScreens() override;

private:
    engine::Routine ShowLater(GameManagerSurvival::CompletionData record);
};
