#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "progression/purchasable/PurchasableSaver.h"
#include "progression/weapons/WeaponsPurchsable.h"
#include "progression/weapons/WeaponsUnlockSaver.h"

class WeaponInfoBase;

// The older ownership of single weapons: the unlocked list of "weapons2.save" and the current weapon,
// which is the same selection the weapon lines use. Reached through level unlockables. One instance
// for the whole run, made on first use.
class WeaponsUserManager {
public:
    using Done = std::function<void()>;
    using Error = std::function<void()>;
    static constexpr std::string_view DefaultWeaponId = "default_revolver";

    static WeaponsUserManager& Instance();
    static void Reset();

    WeaponsUserManager();

    WeaponsUnlockSaver saver;
    Utilities::Shopping::PurchasableSaver purchasableSaver;
    engine::Event<> OnRefresh;
    static inline std::string CurrentWeaponId;
    static inline engine::Event<const std::string&> OnWeaponUnlocked;
    // (old id, new id).
    static inline engine::Event<const std::string&, const std::string&> OnWeaponChange;

    // The catalogue's weapon of the selected id, without upgrades (none for an id it lacks).
    void GetCurrentWeapon(std::function<void(std::shared_ptr<WeaponInfoBase>)> callback, Error onError);
    // Changes nothing (and succeeds) for a weapon that is not unlocked.
    void SetCurrentWeapon(const std::shared_ptr<WeaponInfoBase>& weapon, Done onDone, Error onError);
    // Unlocks it, then makes it current.
    void UnlockWeapon(const std::string& id, Done onDone, Error onError);
    void IsUnlocked(const std::string& id, std::function<void(bool)> onDone, Error onError);
    void GetUnlockedWeapons(std::function<void(const std::vector<std::string>&)> onDone);
    // The weapon's one-shot purchase, made on the first request and kept.
    std::shared_ptr<WeaponsPurchsable> GetPurchasable(const std::shared_ptr<WeaponInfoBase>& weapon);
    // No weapon is listed in this model.
    std::vector<std::shared_ptr<WeaponInfoBase>> GetAllWeapons() const { return {}; }

private:
    std::map<std::string, std::shared_ptr<WeaponsPurchsable>> purchasables;
};
