/*
 * Runs the older ownership of single weapons on top of the selection that the weapon lines also
 * use. Unlocks go to saver, one-off purchases to purchasableSaver, and the chosen id to the user
 * selections. CurrentWeaponId is a static copy of that id, renewed on construction, on OnRefresh
 * and by the reads and writes here. A completed purchase ends in UnlockWeapon, which then selects
 * the weapon.
 */
#include "progression/weapons/WeaponsUserManager.h"

#include <utility>

#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/SavesFileNames.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/Engine.h"
#include "progression/weapons/WeaponsDB.h"
#include "progression/weapons/WeaponsManager.h"

using Utilities::Saves::CallIfSet;

namespace {
// The comma expression sits in the initializer of a static, so the reset step is registered once,
// however often the slot is asked for.
std::unique_ptr<WeaponsUserManager>& Slot() {
    // Never destroyed at exit (its saver unsubscribes from the user root's event); the engine's reset
    // empties it.
    static auto& slot = (engine::Engine::AddResetStep([] { WeaponsUserManager::Reset(); }),
                         *new std::unique_ptr<WeaponsUserManager>);
    return slot;
}
}  // namespace

WeaponsUserManager& WeaponsUserManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<WeaponsUserManager>();
    return *slot;
}

void WeaponsUserManager::Reset() {
    Slot().reset();
    // The id and these two events are static and survive the instance, so they have to be cleared
    // by hand.
    CurrentWeaponId.clear();
    OnWeaponUnlocked.Clear();
    OnWeaponChange.Clear();
}

WeaponsUserManager::WeaponsUserManager() : purchasableSaver(SavesFileNames::PurchasedWeapons, false) {
    saver.OnWeaponUnlocked.Subscribe([](const std::string& id) {
        if (OnWeaponUnlocked.HasSubscribers()) OnWeaponUnlocked.Invoke(id);
    });
    OnRefresh.Subscribe([this] { GetCurrentWeapon({}, {}); });
    // New purchase data raises OnRefresh, whose handler above reads the selection again and so
    // renews CurrentWeaponId.
    purchasableSaver.OnRefreshEndWithData.Subscribe([this](const auto&) { OnRefresh.Invoke(); });
    GetCurrentWeapon({}, {});
}

void WeaponsUserManager::GetCurrentWeapon(std::function<void(std::shared_ptr<WeaponInfoBase>)> callback,
                                          Error onError) {
    UserInfo::UserSelection().GetCurrentWeapon(
        [callback](const std::string& id) {
            // The id is stored even when the catalogue does not know it; the callback then gets
            // null.
            CurrentWeaponId = id;
            auto db = WeaponsManager::DB();
            CallIfSet(callback, db ? db->Get(id, false) : nullptr);
        },
        std::move(onError));
}

void WeaponsUserManager::SetCurrentWeapon(const std::shared_ptr<WeaponInfoBase>& weapon, Done onDone,
                                          Error onError) {
    // Null counts as success with nothing done, which is what UnlockWeapon relies on when the
    // catalogue lacks the unlocked id.
    if (!weapon) {
        CallIfSet(onDone);
        return;
    }
    const std::string id = weapon->id;
    saver.IsUnlocked(
        id,
        [id, onDone, onError](bool unlocked) {
            if (!unlocked) {
                CallIfSet(onDone);
                return;
            }
            // The previous id is kept here because CurrentWeaponId is overwritten before the save,
            // while the event that reports both ids waits until the save is done.
            const std::string old = CurrentWeaponId;
            CurrentWeaponId = id;
            UserInfo::UserSelection().SetCurrentWeapon(
                id,
                [old, id, onDone] {
                    OnWeaponChange.Invoke(old, id);
                    CallIfSet(onDone);
                },
                onError);
        },
        std::move(onError));
}

void WeaponsUserManager::UnlockWeapon(const std::string& id, Done onDone, Error onError) {
    saver.Unlock(
        id,
        [this, id, onDone] {
            // onDone reports the unlock alone and runs before the selection starts. The selection
            // has empty callbacks, so its result does not reach the caller.
            CallIfSet(onDone);
            auto db = WeaponsManager::DB();
            SetCurrentWeapon(db ? db->Get(id, false) : nullptr, {}, {});
        },
        std::move(onError));
}

void WeaponsUserManager::IsUnlocked(const std::string& id, std::function<void(bool)> onDone, Error onError) {
    saver.IsUnlocked(id, std::move(onDone), std::move(onError));
}

void WeaponsUserManager::GetUnlockedWeapons(std::function<void(const std::vector<std::string>&)> onDone) {
    saver.GetUnlockedWeapons(std::move(onDone), {});
}

std::shared_ptr<WeaponsPurchsable> WeaponsUserManager::GetPurchasable(
    const std::shared_ptr<WeaponInfoBase>& weapon) {
    if (!weapon) return nullptr;
    // The lookup inserts an empty entry for a new id and the next line fills it. Items are keyed
    // by id, so another asset with the same id gets the item made for the first one.
    auto& item = purchasables[weapon->id];
    if (!item) item = std::make_shared<WeaponsPurchsable>(weapon, purchasableSaver);
    return item;
}
