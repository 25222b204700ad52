/*
 * Keeps a label in step with a balance: 0 at first, then the loaded amount, then each amount the
 * change event reports.
 */
#include <fmt/format.h>

#include "progression/money/BalanceUI.h"

#include "progression/money/MoneyHelper.h"
#include "progression/money/UserMoneyManagement.h"

namespace Utilities::Shopping {

void BalanceUI::OnFirstTick() {
    // Comes before the request, because a local load answers inside GetCurrentAmount and a later 0
    // would overwrite the real amount.
    if (label) Show(0);
    UserMoneyManagement* balance = Balance();
    if (!balance) return;
    // A cloud answer may come after the label is gone.
    balance->GetCurrentAmount(
        [self = engine::Ref<BalanceUI>(this)](const mpz_class& amount) {
            if (self) self->Show(amount);
        },
        {});
    balance->OnMoneyChange.Subscribe(*this, [this](const mpz_class&, const mpz_class& now) { Show(now); });
}

void BalanceUI::Show(const mpz_class& amount) {
    if (label) label->text = fmt::format("{}{}", prefix, MoneyHelper::CurrencyFormat(amount));
}

}  // namespace Utilities::Shopping
