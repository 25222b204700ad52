#include "combat/OverrideValues.h"

#include <limits>

#include <gmpxx.h>

#include "app/CustomMath.h"

uint64_t OverrideLong::Value() const {
    if (bigIntegerString.empty()) return value;
    const mpz_class big = Utilities::Math::CustomMath::StringToBig(bigIntegerString);
    if (big <= 0) return 0;
    static const mpz_class largest(std::to_string(std::numeric_limits<uint64_t>::max()));
    if (big >= largest) return std::numeric_limits<uint64_t>::max();
    return std::stoull(big.get_str());
}
