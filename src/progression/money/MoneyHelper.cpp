/*
 * Gives amounts their display text through the big-integer formatter of CustomMath.
 */
#include "progression/money/MoneyHelper.h"

#include "app/CustomMath.h"

namespace Utilities::Shopping {

std::string MoneyHelper::CurrencyFormat(const mpz_class& amount) {
    return Utilities::Math::CustomMath::BigToString(amount);
}

}  // namespace Utilities::Shopping
