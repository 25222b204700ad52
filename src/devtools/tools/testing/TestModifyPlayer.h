#pragma once
#include "combat/PlayerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/DataAsset.h"

namespace Stats {

// Shows what the older stats do to a player: ModifyPlayer makes `instance` the copy of `original` with
// the owned health and damage levels applied.
class TestModifyPlayer : public engine::Component {
public:
    engine::AssetRef<PlayerInfo> original;
    engine::AssetRef<PlayerInfo> instance;

    void ModifyPlayer();
};

}  // namespace Stats
