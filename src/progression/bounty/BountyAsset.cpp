/*
 * Works out what a bounty pays and builds its enemy on a copy, so the bounty's look never reaches
 * the shared character template.
 */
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
    std::shared_ptr<CharacterCreatorInfo> copy = character->TunedCopy(aiModifier, weapon, weaponModifier);
    // Style is assigned even when empty; an empty skin leaves the copy's own.
    copy->style = style;
    if (skin) copy->skin = skin;
    return copy;
}
