#pragma once
#include <cstdint>
#include <memory>

#include "match/levels/LevelInfo.h"
#include "match/managers/GameManagerSurvival.h"
#include "match/results/FinishGameScreenBase.h"
#include "platform/core/Routine.h"

namespace engine {
class Animator;
}
class UnlockGemsScreen;
class UnlockMoneyScreen;

namespace HUD {

// The survival match's result screen. A win slows the game to half speed for a second, then (after the
// victory banner when `showWinnerScreen` is set) queues the money screen with the coins earned and, four
// times in ten, the gems screen; once the last of them finishes the survival map advances to the next
// level. A loss shows the defeat; a cancel leaves. Each ends the match and hands back to the main menu,
// once.
class AfterGameScreenSurvival : public FinishGameScreenBase<GameManagerSurvival::CompletionData> {
public:
    AfterGameScreenSurvival();

    std::shared_ptr<LevelInfo> level;  // carried without use
    engine::Ref<engine::Animator> m_winScreenAnimator;
    engine::Ref<engine::Animator> m_defeatcreenAnimator;
    engine::Ref<UnlockMoneyScreen> moneyScreen;
    engine::Ref<UnlockGemsScreen> gemsScreen;
    bool showWinnerScreen = false;
    const int32_t showHash;

    void OnCreated() override;
    void OnRemoved() override;

    void PrepareWinScreens() override;
    std::shared_ptr<const UnlockableScreenUIBase::Args> GetArgs(UnlockableScreenUIBase& screen) override;
    void ExecuteCancel() override;
    void ExecuteLose() override;
    void ExecuteWin() override;
    void Show(const GameManagerSurvival::CompletionData& record) override { ShowOutcome(record); }
    void StartWinScreens() override;
    void StartLoseScreens() override;
    void ReturnToMenu();

private:
    engine::Routine WinBanner();
    engine::Routine Lose();
    engine::Routine Leave();
    static void SetObjectActive(engine::Component* component, bool active);

    engine::Ref<GameManagerSurvival> manager_;
    engine::Subscription cancel_;
    bool advanced_ = false;
    bool returned_ = false;
};

}  // namespace HUD
