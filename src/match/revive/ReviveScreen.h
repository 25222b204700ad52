#pragma once
#include <cstdint>
#include <functional>

#include "match/revive/RevivesManager.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class ConfirmationMenu;
class GameManagerBase;
class SelectableUILoader;
class UIAnimator;

// The revive dialog of a match: when the player's character would die it offers a free, an ad or a
// gems revive (by the player's revive record) and answers the match manager with the choice, or with
// false when the player refuses. The game is paused while it is shown; hiding it resumes the fight and
// holds the enemy still for 0.75 s. Ad answers only set flags, which every 10th frame applies. Every
// prompt gets exactly one answer: an offer list or a gems balance that cannot be read answers as a
// refusal, and an answer of an earlier prompt never acts on a later one.
class ReviveScreen : public engine::Component {
public:
    using PurchaseMethod = RevivesManager::PurchaseMethod;
    engine::Event<> OnRevive;
    engine::Event<> OnCancelRevive;  // carried, never raised
    engine::Ref<ConfirmationMenu> dialog;
    engine::Ref<engine::Label> costTxt;
    engine::Ref<SelectableUILoader> gemsBtn;
    engine::Ref<engine::Button> freeBtn;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<UIAnimator> gemsBtnAnim, notEnoughGemsBtnAnim, adBtnAnim, freeBtnAnim;
    bool tryingToRevive = false;
    bool unlockAdReward = false;
    bool hasRevived = false;
    bool closeAd = false;
    bool adFailed = false;

    static constexpr float kEnemyHoldSeconds = 3 * 0.25f;

    void OnFirstTick() override;
    void Tick() override;
    // Offers a revive; `answer` gets true (revived) or false (refused), once.
    void Show(std::function<void(bool)> answer);
    void Revive(PurchaseMethod method);
    void Hide();
    // The player's refusal: hides the dialog, then answers false.
    void Refuse();
    // True while a prompt waits for its answer.
    bool Prompting() const { return static_cast<bool>(answer_); }

private:
    void ResetButtons();
    void Offer(const std::vector<RevivesManager::RevivePurchase>& offers);
    void SetupGemsButton(int32_t price);
    void PurchaseWithGems(int32_t price, std::function<void()> onDone, std::function<void()> onError);
    void WatchAd();
    void Answer(bool revived);
    void HideDialog();
    engine::Routine HoldEnemy();

    engine::Ref<GameManagerBase> manager_;
    std::function<void(bool)> answer_;
    uint64_t prompt_ = 0;  // the prompt that answers and callbacks belong to
    engine::RoutineHandle hold_;
};
