#include "progression/bounty/BountyAsset.h"

#include "app/CustomMath.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "platform/core/AssetDatabase.h"

uint64_t BountyAsset::Reward() const {
    const mpz_class& reward = bountyReward.Amount();
    if (reward <= 0) return bountyCoinsReward;
    return Utilities::Math::CustomMath::ToUInt64Saturated(reward);
}

std::shared_ptr<CharacterCreatorInfo> BountyAsset::GenerateCharacter() const {
    if (!character) return nullptr;
    std::shared_ptr<CharacterCreatorInfo> copy = engine::CloneAsset(*character);
    std::shared_ptr<PlayerAIInfoBase> info;
    if (auto* enemy = dynamic_cast<const PlayerAIInfoBase*>(character->info.Get())) {
        info = aiModifier.Modify(*enemy);
        const engine::AssetRef<WeaponInfoBase>& source = weapon ? weapon : enemy->defaultWeapon;
        if (source) info->defaultWeapon = {source.path, weaponModifier.Modify(*source)};
    }
    copy->info = {copy->info.path, info};
    copy->style = style;
    if (skin) copy->skin = skin;
    return copy;
}
