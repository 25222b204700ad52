#pragma once
#include <functional>
#include <memory>

#include "combat/PlayerInfo.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"

class PlayerController;

// How a match makes a character: its template and its base values (the look comes with the skins).
class CharacterCreatorInfo : public engine::DataAsset {
public:
    engine::Template characterTemplate;  // carries a PlayerController
    engine::AssetRef<PlayerInfo> info;

    // Makes the character under `parent` and calls back with it.
    void Instantiate(engine::SceneObject* parent,
                     const std::function<void(PlayerController&)>& callback) const;

    template <class V>
    void Fields(V& v) {
        v("characterTemplate", characterTemplate);
        v("info", info);
        DataAsset::Fields(v);
    }
};
