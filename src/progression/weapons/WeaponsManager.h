#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/Lifetime.h"
#include "platform/core/Event.h"
#include "progression/weapons/WeaponsPurchasableManager.h"

class WeaponInfoBase;
class WeaponsDB;

// The player's weapons: the current weapon (kept in the user selections), the lines and levels owned
// (PurchaseManager) and the relay of the unlockables that open lines to the shop. One instance for the
// whole run, made on first use; the static operations make it.
class WeaponsManager {
public:
    using WeaponPtr = std::shared_ptr<WeaponInfoBase>;
    using WeaponCallback = std::function<void(WeaponPtr)>;
    using Done = std::function<void()>;
    using Error = std::function<void()>;

    static WeaponsManager& Instance();
    // Drops the instance (tests and the engine's reset start from a fresh one).
    static void Reset();
    // The catalogue: the one given, else the game's registry's, else "Data/WeaponLines/WeaponsDB".
    static std::shared_ptr<WeaponsDB> DB();
    static void SetDB(std::shared_ptr<WeaponsDB> catalogue);

    explicit WeaponsManager(std::shared_ptr<WeaponsDB> catalogue);

    WeaponsPurchasableManager PurchaseManager;
    // (old weapon, new weapon): catalogue assets, never upgraded copies.
    engine::Event<WeaponPtr, WeaponPtr> OnWeaponChange;
    engine::Event<const std::string&> OnPurchaseLocked;
    engine::Event<const std::string&> OnPurchaseUnlocked;

    // The selected weapon, a fresh upgraded copy with modifyWeapon. A selection the catalogue does not
    // hold stands for the owned level of the default line. The selection is not checked for ownership.
    static void GetCurrentWeapon(WeaponCallback callback, Error error, bool modifyWeapon);
    // Stores the selection, raises OnWeaponChange (also for the same id), then calls onDone. A failed
    // save raises nothing.
    static void SetCurrentWeapon(const std::string& id, Done onDone, Error onError);
    // The same, only for the default weapon or a level the player owns (the line's owned level reaches it).
    static void SetCurrentWithPurchaseConfirmation(const std::string& id, Done onDone, Error onError);

    // Whether the line is offered in the shop: never for a line the catalogue does not hold.
    void IsWeaponPurchasable(const std::string& lineId, std::function<void(bool)> callback, Error error);
    void UnlockWeaponToPurchase(const std::string& id, Done onDone, Error onError);
    void UnlockWeaponsToPurchase(const std::vector<std::string>& ids, Done onDone, Error onError);

    const std::shared_ptr<WeaponsDB>& Catalogue() const { return catalogue_; }

private:
    // The owned level of the default line, asked as the weapon; its first level when none is owned.
    void GetDefaultWeapon(WeaponCallback callback, Error error, bool modifyWeapon);
    void HandleContainerRemoved(const std::string& lineId);

    std::shared_ptr<WeaponsDB> catalogue_;
    Utilities::Saves::Lifetime life_;
};
