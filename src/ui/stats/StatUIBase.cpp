/*
 * Decides what an older stat's screen shows and what a press does, leaving the drawing to the UI_
 * methods of the subclass. Both UpdateUI and HandlePurchaseClick ask the stat for its next level
 * and split three ways: none left, purchasable, or not purchasable. Money and level changes run
 * UpdateUI again.
 */
#include "ui/stats/StatUIBase.h"

#include <utility>

#include "persistence/Lifetime.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Ref.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/StatLevels.h"

namespace UI {

using Utilities::Saves::CallIfSet;

template <class T>
void StatUIBase<T>::OnFirstTick() {
    Setup();
    // Both listeners go with the screen.
    if (auto* money = UserInfo::MoneyManagement())
        money->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class&) { UpdateUI(); });
    // The stat has to be assigned before the first tick for its level changes to be followed.
    if (m_Stat) m_Stat->OnLevelChange.Subscribe(*this, [this](int32_t) { UpdateUI(); });
}

template <class T>
void StatUIBase<T>::UpdateUI() {
    if (!m_Stat) return;
    engine::Ref<StatUIBase> self(this);
    m_Stat->GetLevelToPurchase(
        [self](std::shared_ptr<T> next) {
            if (!self) return;
            if (!next) return self->UI_SetAllLevelsAsPurchased(self->m_Stat->CurrentLevel().get());
            if (next->CanBePurchased()) return self->UI_SetLevelToPurchase(*next);
            self->UI_SetLevelAsNotPurchasable(*next);
        },
        {});
}

template <class T>
void StatUIBase<T>::HandlePurchaseClick(Done onDone, Error onError) {
    if (!m_Stat) return CallIfSet(onError);
    engine::Ref<StatUIBase> self(this);
    m_Stat->GetLevelToPurchase(
        [self, onDone, onError](std::shared_ptr<T> next) {
            if (!self) return;
            // With every level bought there is nothing to do, which counts as done rather than as
            // an error.
            if (!next) return CallIfSet(onDone);
            if (next->CanBePurchased()) return self->HandlePurchase(onDone, onError);
            self->HandleLockedPurchase(onDone, onError);
        },
        onError);
}

template <class T>
void StatUIBase<T>::HandleLockedPurchase(Done onDone, Error) {
    // The shake gets no callback: `onDone` runs once it has been started, not when it ends.
    UI_CantPurchaseAnimation({});
    CallIfSet(onDone);
}

template <class T>
void StatUIBase<T>::HandlePurchase(Done onDone, Error onError) {
    engine::Ref<StatUIBase> self(this);
    m_Stat->PurchaseNextLevel(
        [self, onDone] {
            if (!self) return;
            // The redraw waits for the flash to finish, while `onDone` below runs as soon as the
            // flash has been started.
            self->UI_PurchaseAnimation([self] {
                if (self) self->UpdateUI();
            });
            CallIfSet(onDone);
        },
        onError);
}

template class StatUIBase<HealthStatLevel>;
template class StatUIBase<DamageStatLevel>;

}  // namespace UI
