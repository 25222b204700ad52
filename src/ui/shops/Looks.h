#pragma once
#include <fmt/format.h>
#include <gmpxx.h>

#include <string>

#include "platform/core/Ref.h"
#include "progression/money/MoneyHelper.h"
#include "ui/UIAnimator.h"

// Small pieces every shop screen uses: a look shown or hidden (none set is nothing to do) and a money
// price in the big-number text.
namespace shops {

inline void SetLook(const engine::Ref<UIAnimator>& look, bool show) {
    if (!look) return;
    if (show) {
        look->Show();
    } else {
        look->Hide();
    }
}

inline std::string MoneyPrice(const mpz_class& cost) {
    return fmt::format("${}", Utilities::Shopping::MoneyHelper::CurrencyFormat(cost));
}

}  // namespace shops
