#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "progression/skills/SkillContainerAssetBase.h"

// One tier of the skills tree: bought with money after the tier before it; holds its skills.
class SkillTierAsset {
public:
    int32_t index = 0;
    std::vector<engine::AssetRef<SkillContainerAssetBase>> containers;
    std::map<int32_t, std::shared_ptr<SkillContainerAssetBase>> DB;
    std::string costStr;

    int32_t Index() const { return index; }
    // costStr parsed once.
    mpz_class Cost() const;
    const SkillTierAsset* Previous() const { return previous_; }
    const SkillTierAsset* Next() const { return next_; }

    // Throws std::invalid_argument when two skills of the tier share a numeric id.
    void Initialize(int32_t tierIndex, const SkillTierAsset* previous, const SkillTierAsset* next);

    template <class V>
    void Fields(V& v) {
        v("containers", containers);
        v("costStr", costStr);
    }

private:
    const SkillTierAsset* previous_ = nullptr;
    const SkillTierAsset* next_ = nullptr;
    mutable std::optional<mpz_class> cost_;
};
