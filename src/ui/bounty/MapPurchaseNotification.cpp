/*
 * Shows or hides a badge by comparing the balance with the price of the world after the current
 * one. A change of money or world restarts a short delayed check, which asks for the balance first
 * and the current world second.
 */
#include "ui/bounty/MapPurchaseNotification.h"

#include <gmpxx.h>

#include <memory>

#include "app/RoutineExecuter.h"
#include "persistence/user/UserInfo.h"
#include "progression/bounty/BountiesDB.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/UIAnimator.h"

void MapPurchaseNotification::OnFirstTick() {
    engine::Ref<MapPurchaseNotification> self(this);
    // Takes any arguments, so one callback serves two events with different signatures.
    auto check = [self](auto&&...) {
        if (self) self->CheckForRewards();
    };
    if (auto* money = UserInfo::MoneyManagement()) moneySubscription_ = money->OnMoneyChange.Subscribe(check);
    worldSubscription_ = BountyManager::Instance().OnWorldChange.Subscribe(check);
    subscribed_ = true;
    CheckForRewards();
}

// On the routine host, so the check goes on while the badge's screen is hidden.
void MapPurchaseNotification::CheckForRewards() {
    // Stopping the pending check restarts the wait: changes at 0 and 0.1 seconds lead to a single
    // look at 0.35.
    RoutineExecuter::Stop(hasRewardRoutine);
    hasRewardRoutine = RoutineExecuter::Execute(Check());
}

engine::Routine MapPurchaseNotification::Check() {
    engine::Ref<MapPurchaseNotification> self(this);
    co_await engine::WaitForSeconds(0.25f);
    if (!self) co_return;
    auto* money = UserInfo::MoneyManagement();
    if (!money) co_return;
    money->GetCurrentAmount(
        [self](const mpz_class& balance) {
            if (!self) return;
            self->hasRewardRoutine = {};
            BountyManager::Instance().GetCurrentWorld([self, balance](const SurvivalWorldInfo* current) {
                if (!self || !self->anim) return;
                auto db = BountyManager::DB();
                const BountiesDB::BountyWorld* next =
                    current && db ? db->GetWorld(current->Index() + 1) : nullptr;
                // With no current world, or none after it, the badge is hidden.
                if (next && next->worldInfo && balance >= next->worldInfo->Cost()) {
                    self->anim->Show();
                } else {
                    self->anim->Hide();
                }
            });
        },
        {});
}

void MapPurchaseNotification::OnRemoved() {
    RoutineExecuter::Stop(hasRewardRoutine);
    // A badge removed before its first tick has subscribed to nothing. The subscriptions were made
    // without an owner, so they are given back by hand here.
    if (!subscribed_) return;
    if (auto* money = UserInfo::MoneyManagement()) money->OnMoneyChange.Unsubscribe(moneySubscription_);
    if (auto* bounties = BountyManager::Existing()) bounties->OnWorldChange.Unsubscribe(worldSubscription_);
}
