#pragma once
#include <cstdint>
#include <string>

#include "match/managers/GameManagerBounty.h"
#include "match/results/FinishGameScreenBase.h"
#include "platform/core/Routine.h"

namespace engine {
class Animator;
}
class UnlockFameScreen;
class UnlockGemsScreen;
class UnlockMoneyScreen;

// The bounty match's result screen. A win slows the game to half speed for a second, shows the victory
// banner and queues the fame (first wins only), money and, four times in ten, gems screens; the win is
// booked once the last of them finishes. A loss shows the defeat and fails one try; a cancel leaves
// without touching the bounty record. Each ends the match and hands back to the main menu, once.
class AfterGameScreenBounty : public FinishGameScreenBase<GameManagerBounty::CompletionData> {
public:
    AfterGameScreenBounty();

    engine::Ref<engine::Animator> m_winScreenAnimator;
    engine::Ref<engine::Animator> m_defeatcreenAnimator;
    engine::Ref<UnlockMoneyScreen> moneyScreen;
    engine::Ref<UnlockGemsScreen> gemsScreen;
    engine::Ref<UnlockFameScreen> fameScreen;
    bool showWinnerScreen = false;  // carried without use
    const int32_t showHash;

    // Raised once the menu is back after a match that could not be played, with the message's text id.
    static engine::Event<const std::string&>& OnReturnedWithMessage();

    void OnCreated() override;
    void OnRemoved() override;

    void PrepareWinScreens() override;
    std::shared_ptr<const UnlockableScreenUIBase::Args> GetArgs(UnlockableScreenUIBase& screen) override;
    void ExecuteCancel() override;
    void ExecuteLose() override;
    void ExecuteWin() override;
    void Show(const GameManagerBounty::CompletionData& record) override { ShowOutcome(record); }
    void StartWinScreens() override;
    void StartLoseScreens() override;
    // Ends the match and shows the main menu (once).
    void ReturnToMenu();

private:
    engine::Routine Lose();
    static void SetObjectActive(engine::Component* component, bool active);

    engine::Ref<GameManagerBounty> manager_;
    engine::Subscription cancel_;
    std::string message_;
    bool booked_ = false;
    bool returned_ = false;
};
