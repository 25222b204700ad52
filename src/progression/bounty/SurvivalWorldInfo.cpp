#include "progression/bounty/SurvivalWorldInfo.h"

#include "app/CustomMath.h"

const mpz_class& SurvivalWorldInfo::Cost() const {
    if (!hasCost) {
        cost = Utilities::Math::CustomMath::StringToBig(costStr);
        hasCost = true;
    }
    return cost;
}
