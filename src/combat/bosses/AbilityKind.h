#pragma once
#include "combat/bosses/BossAbility.h"

// The modifier record of an ability's own kind, or none (with a warning) when the record is of another
// kind: a wrong entry is ignored whole, so none of its values lands in fields it was not written for.
namespace AbilityKind {

void WarnWrongKind(const char* kind);

template <class T>
const T* SameKind(const BossAbility& modifier, const char* kind) {
    const T* same = dynamic_cast<const T*>(&modifier);
    if (!same) WarnWrongKind(kind);
    return same;
}

// Copies the shared values (cooldown, uses, health threshold) and hands back the record of the same
// kind for the kind's own values; nothing is copied from a record of another kind.
template <class T>
const T* ModifyShared(T& ability, const BossAbility& modifier, const char* kind) {
    const T* same = SameKind<T>(modifier, kind);
    if (same) ability.BossAbility::ModifyBossAbility(modifier);
    return same;
}

}  // namespace AbilityKind
