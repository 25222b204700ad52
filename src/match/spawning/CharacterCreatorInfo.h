#pragma once
#include <functional>
#include <memory>

#include "combat/PlayerInfo.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"
#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinStyleAsset.h"

class AIModifyInfo;
class PlayerController;
class WeaponInfoBase;
class WeaponModify;

// How a match makes a character: its template, its base values, the skin look to put on it and an
// optional colour style for the look. Copied and changed per match (the player's skin and values).
class CharacterCreatorInfo : public engine::DataAsset {
public:
    engine::Template characterTemplate;  // carries a PlayerController
    engine::AssetRef<PlayerInfo> info;
    engine::AssetRef<SkinInfo> skin;  // none: the template's own look
    engine::AssetRef<SkinStyleAsset> style;

    // Makes the character under `parent`, then its look, and calls back once the look exists (for a
    // skin that is a later frame; nothing is called when the character is gone by then). Throws
    // std::runtime_error when the template carries no PlayerController.
    void Instantiate(engine::SceneObject* parent, std::function<void(PlayerController&)> callback) const;

    // A fresh copy whose info is `tuning` applied to a copy of this template's enemy info (none when the
    // info is no enemy info), holding `weaponTuning` applied to `weapon` (the info's own weapon when
    // none is given). The catalogue's assets are never changed.
    std::shared_ptr<CharacterCreatorInfo> TunedCopy(const AIModifyInfo& tuning,
                                                    const engine::AssetRef<WeaponInfoBase>& weapon,
                                                    const WeaponModify& weaponTuning) const;

    template <class V>
    void Fields(V& v) {
        v("characterTemplate", characterTemplate);
        v("info", info);
        v("skin", skin);
        v("style", style);
        DataAsset::Fields(v);
    }
};
