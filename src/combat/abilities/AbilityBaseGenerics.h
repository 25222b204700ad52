#pragma once
#include "combat/abilities/AbilityBase.h"

namespace Abilities {

// An ability that reads its own kind of info asset.
template <class T>
class AbilityBaseGenerics : public AbilityBase {
public:
    AbilityBaseGenerics(PlayerController& player, const T& info) : AbilityBase(player, info), Info(info) {}
    const T& Info;
};

}  // namespace Abilities
