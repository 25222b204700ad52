#pragma once
#include "combat/ai/PlayerAIInfoBase.h"

// Base of every boss's info asset: the enemy tuning plus, in each boss's kind, its ability records.
class BossAIInfoBase : public PlayerAIInfoBase {
public:
    template <class V>
    void Fields(V& v) {
        PlayerAIInfoBase::Fields(v);
    }
};
