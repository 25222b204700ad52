/*
 * Puts an older stat's state on the screen's parts and feeds its buttons into the purchase steps
 * of StatUIBase. A finished hold goes to HandlePurchaseClick, which looks up the next level and
 * comes back here for the flash or the shake; UpdateUI comes back for the number, price and looks.
 * The parts are optional, so each is tested before use.
 */
#include "ui/stats/StatUI.h"

#include <fmt/format.h>

#include <utility>

#include "persistence/Lifetime.h"
#include "progression/skills/StatLevels.h"
#include "ui/shops/Looks.h"
#include "ui/shops/ShopNotice.h"

namespace UI {

using shops::SetLook;
using Utilities::Saves::CallIfSet;

template <class T>
void StatUI<T>::Setup() {
    // The base draws the current state first, so the screen is filled even when there are no parts
    // to bind below.
    StatUIBase<T>::Setup();
    StatUIVariables* parts = m_variables.Get();
    if (!parts) return;
    engine::Ref<StatUI> self(this);
    if (HoldButtonUI* hold = parts->purchaseButton.Get()) {
        hold->onHoldFinish.AddListener([self] {
            if (!self) return;
            self->HandlePurchaseClick({}, [self] {
                // The notice does not depend on the screen and is posted even if the screen has
                // gone; only the redraw needs it.
                ShopNotice::Post("shop.error.purchase");
                if (self) self->UpdateUI();
            });
        });
    }
    if (engine::Button* locked = parts->purchaseButtonLocked.Get()) {
        locked->onClick.AddListener([self] {
            // The locked button goes straight to the shake, without looking up the level again.
            if (self) self->HandleLockedPurchase({}, {});
        });
    }
    const UIAnimation* longest = parts->purchaseAnim ? parts->purchaseAnim->LongestAnimation() : nullptr;
    // Without a purchase animation the wait is 0 seconds, and the purchase callback follows almost
    // at once.
    purchaseAnimationDelay = engine::WaitForSeconds(longest ? longest->InfoBase().TotalTime() : 0.0f);
}

template <class T>
void StatUI<T>::UI_PurchaseAnimation(std::function<void()> callback) {
    this->StartRoutine(PurchaseAnimation(std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
template <class T>
engine::Routine StatUI<T>::PurchaseAnimation(std::function<void()> callback) {
    // The flash plays from hidden on every purchase and goes again once it has played.
    engine::Ref<UIAnimator> flash = m_variables ? m_variables->purchaseAnim : engine::Ref<UIAnimator>();
    if (flash) {
        flash->SkipAnimation(false);
        flash->Show();
    }
    co_await purchaseAnimationDelay;
    // Tested again because the animator may have been destroyed during the wait.
    if (flash) flash->Hide();
    CallIfSet(callback);
}

template <class T>
void StatUI<T>::UI_CantPurchaseAnimation(std::function<void()> callback) {
    this->StartRoutine(CantPurchaseAnimation(std::move(callback)));
}

template <class T>
engine::Routine StatUI<T>::CantPurchaseAnimation(std::function<void()> callback) {
    // Without a shaker nothing is awaited and the callback runs right away.
    if (engine::UIShaker* shaker = m_variables ? m_variables->shaker.Get() : nullptr)
        co_await this->StartRoutine(shaker->ShakeRoutine(0.2f));
    CallIfSet(callback);
}

template <class T>
void StatUI<T>::UI_SetLevelInfo(const T& level) {
    if (!m_variables) return;
    if (SyncedText* text = m_variables->levelText.Get()) text->SetText(fmt::format("{}", level.Index));
    if (SyncedText* text = m_variables->costText.Get()) text->SetText(shops::MoneyPrice(level.Cost()));
}

// Callers pass exactly one true, so showing one state also hides the other two.
template <class T>
void StatUI<T>::SetLooks(bool unlocked, bool locked, bool max) {
    if (!m_variables) return;
    SetLook(m_variables->unlockedAnim, unlocked);
    SetLook(m_variables->lockedAnim, locked);
    SetLook(m_variables->maxLevelAnim, max);
}

template <class T>
void StatUI<T>::UI_SetLevelToPurchase(const T& next) {
    UI_SetLevelInfo(next);
    SetLooks(true, false, false);
}

template <class T>
void StatUI<T>::UI_SetLevelAsNotPurchasable(const T& next) {
    UI_SetLevelInfo(next);
    SetLooks(false, true, false);
}

template <class T>
void StatUI<T>::UI_SetAllLevelsAsPurchased(const T* current) {
    // A stat without levels has no current one, so the texts stay as they are and just the looks
    // change.
    if (current) UI_SetLevelInfo(*current);
    SetLooks(false, false, true);
}

// The template bodies live in this source file, so a further stat type needs its own line here,
// and one in StatUIBase.cpp, to link.
template class StatUI<HealthStatLevel>;
template class StatUI<DamageStatLevel>;

}  // namespace UI
