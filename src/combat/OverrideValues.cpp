/*
 * Resolves a large-count override, where non-empty text wins over the plain number.
 */
#include "combat/OverrideValues.h"

#include "app/CustomMath.h"

uint64_t OverrideLong::Value() const {
    if (bigIntegerString.empty()) return value;
    using Utilities::Math::CustomMath;
    return CustomMath::ToUInt64Saturated(CustomMath::StringToBig(bigIntegerString));
}
