#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/audio/ClipInfo.h"
#include "combat/weapons/RecoilData.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Templates.h"

class PlayerController;
class WeaponBase;

// A weapon's data asset; it creates the weapon a character holds.
class WeaponInfoBase : public engine::DataAsset, public std::enable_shared_from_this<WeaponInfoBase> {
public:
    std::string id;      // catalogue key, and the key of a rig's placements
    std::string nameId;  // localised name id; also the name of the weapon's model object
    std::string icon;
    bool ricochet = false;            // bullets that hit no target fly on
    bool onlyOnGround = true;         // fires only while the holder stands on something
    engine::Template model;           // a WeaponModelBase template
    engine::Template bulletTemplate;  // must carry a pooled bullet
    bool isAutomatic = false;
    float bulletSpeed = 10.0f;
    double damagePerBullet = 60.0;
    int32_t capacity = 6;
    int32_t bulletsPerShot = 1;
    float reloadTime = 1.0f;
    float drawTime = 0.5f;  // shown by the HUD; drawing itself is instant
    float shootCooldown = 0.1f;
    Utilities::Audio::ClipInfo shotSound;    // every shot, on the effects channel
    Utilities::Audio::ClipInfo reloadSound;  // not played by the weapons
    RecoilData recoil;
    int32_t cost = 1000;
    bool purchasable = true;
    // The weapon line holding this weapon, set when the weapons catalogue indexes it (not stored).
    std::weak_ptr<engine::DataAsset> container;

    // The weapon held by `character`; a weapon without a holder is neither drawn nor able to fire.
    // Throws std::invalid_argument for a holder without an info asset.
    virtual std::shared_ptr<WeaponBase> CreateWeapon(PlayerController* character) = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("nameId", nameId);
        v("icon", icon);
        v("ricochet", ricochet);
        v("onlyOnGround", onlyOnGround);
        v("model", model);
        v("bulletTemplate", bulletTemplate);
        v("isAutomatic", isAutomatic);
        v("bulletSpeed", bulletSpeed);
        v("damagePerBullet", damagePerBullet);
        v("capacity", capacity);
        v("bulletsPerShot", bulletsPerShot);
        v("reloadTime", reloadTime);
        v("drawTime", drawTime);
        v("shootCooldown", shootCooldown);
        v("shotSound", shotSound);
        v("reloadSound", reloadSound);
        v("recoil", recoil);
        v("cost", cost);
        v("purchasable", purchasable);
        DataAsset::Fields(v);
    }

protected:
    template <class W, class I>
    std::shared_ptr<WeaponBase> Make(PlayerController* character) {
        return std::make_shared<W>(std::static_pointer_cast<I>(shared_from_this()), character);
    }
};
