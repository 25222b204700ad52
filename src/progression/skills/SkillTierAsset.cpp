/*
 * Parses a tier's price on first use and, in Initialize, links the tier to its neighbours and
 * indexes its skills by numeric id in DB.
 */
#include "progression/skills/SkillTierAsset.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/CustomMath.h"

mpz_class SkillTierAsset::Cost() const {
    if (!cost_) cost_ = Utilities::Math::CustomMath::StringToBig(costStr);
    return *cost_;
}

void SkillTierAsset::Initialize(int32_t tierIndex, const SkillTierAsset* previous,
                                const SkillTierAsset* next) {
    index = tierIndex;
    previous_ = previous;
    next_ = next;
    // Emptied first, or a second Initialize would take the tier's own skills for duplicates.
    DB.clear();
    for (const auto& ref : containers) {
        const auto& skill = ref.asset;
        if (!skill) continue;
        skill->Initialize(index);
        if (!DB.emplace(skill->Id(), skill).second)
            throw std::invalid_argument(
                fmt::format("Two skills of tier {} share the id {}", index, skill->Id()));
    }
}
