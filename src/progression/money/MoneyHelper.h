#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace Utilities::Shopping {

// The texts of amounts of money and gems: whole numbers below 10000, else two truncated decimals and a
// suffix ("12.34k").
class MoneyHelper {
public:
    static std::string CurrencyFormat(const mpz_class& amount);
    static std::string CurrencyFormat(int32_t amount) { return CurrencyFormat(mpz_class(amount)); }
};

}  // namespace Utilities::Shopping
