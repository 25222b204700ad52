/*
 * Works out a level's upgraded weapon by walking back to the first level and applying improvements
 * on the way forward. SetLevel must have linked the levels first; an unlinked one applies only its
 * own improvements.
 */
#include "progression/weapons/WeaponPurchasableLevel.h"

#include "platform/core/AssetDatabase.h"

void WeaponPurchasableLevel::SetLevel(const std::shared_ptr<PurchasableLevelBase>& previous,
                                      const std::shared_ptr<PurchasableLevelBase>& next) {
    // Destroys the built improvements as well, so pointers taken from Improvements() before a
    // relink are no longer valid.
    modifiedWeapon.reset();
    improvements_.clear();
    built_ = false;
    PurchasableLevelBase::SetLevel(previous, next);
}

const std::vector<std::unique_ptr<WeaponImprovementBase>>& WeaponPurchasableLevel::Improvements() const {
    if (!built_) {
        for (const auto& info : improvements)
            improvements_.push_back(WeaponImprovementFactory::GetImprovement(info));
        built_ = true;
    }
    return improvements_;
}

std::shared_ptr<WeaponInfoBase> WeaponPurchasableLevel::GetModifiedWeapon(
    const std::shared_ptr<WeaponInfoBase>& base) {
    // Cleared first, so a null return leaves no older result behind.
    modifiedWeapon.reset();
    std::shared_ptr<WeaponInfoBase> from = base ? base : weapon.asset;
    if (!from) return nullptr;
    std::shared_ptr<WeaponInfoBase> w;
    if (auto previous = std::dynamic_pointer_cast<WeaponPurchasableLevel>(PreviousLevel()))
        w = previous->GetModifiedWeapon(from);
    else
        w = engine::CloneAsset(*from);
    for (const auto& improvement : Improvements())
        w = improvement->ModifyInstance(w);
    modifiedWeapon = w;
    return w;
}
