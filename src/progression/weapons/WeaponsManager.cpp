/*
 * Moves the player's weapon choice between the saved selection, the catalogue and the record of
 * owned levels. The selection stores an id, which the callbacks turn into a weapon through
 * catalogue_, falling back on the default line when the id is not there. The static operations
 * fetch the instance first and wrap the replies that touch it in life_.Guard, so a reply arriving
 * after a reset is dropped. Owned levels come from PurchaseManager, while the unlockables decide
 * which lines are opened for sale.
 */
#include "progression/weapons/WeaponsManager.h"

#include <fmt/format.h>

#include <utility>

#include "combat/weapons/WeaponInfoBase.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/Log.h"
#include "progression/CatalogueManagerSlot.h"
#include "progression/unlockables/UnlockableSaver.h"
#include "progression/weapons/WeaponsDB.h"

using Utilities::Saves::CallIfSet;
using Utilities::Shopping::PurchasableLevelsSaver;

namespace {

// Allocated once and never freed, so no static destructor runs for it at exit.
progression::CatalogueManagerSlot<WeaponsManager, WeaponsDB>& Slot() {
    static auto& slot = *new progression::CatalogueManagerSlot<WeaponsManager, WeaponsDB>(
        &GameValues::m_weaponsDB, "Data/WeaponLines/WeaponsDB");
    return slot;
}

}  // namespace

WeaponsManager& WeaponsManager::Instance() {
    return Slot().Instance();
}

void WeaponsManager::Reset() {
    Slot().Reset();
}

std::shared_ptr<WeaponsDB> WeaponsManager::DB() {
    return Slot().DB();
}

void WeaponsManager::SetDB(std::shared_ptr<WeaponsDB> catalogue) {
    Slot().SetDB(std::move(catalogue));
}

// PurchaseManager is declared before catalogue_, so it takes its copy of the pointer before the
// move empties the parameter. life_ is declared last and is therefore destroyed first, ahead of
// the members its guarded callbacks use.
WeaponsManager::WeaponsManager(std::shared_ptr<WeaponsDB> catalogue)
    : PurchaseManager(catalogue), catalogue_(std::move(catalogue)) {
    // Setup adds the lines and readies the saver, so it has to come before the subscription to
    // Saver().
    PurchaseManager.Setup();
    PurchaseManager.Saver()->OnContainerRemoved.Subscribe(
        life_.Guard([this](const std::string& lineId) { HandleContainerRemoved(lineId); }));
    // The unlockables outlive no run and may be replaced by a reset: the guards drop late calls.
    UnlockableSaver& unlockables = UnlockablesManager::Instance().Saver;
    unlockables.OnUnlock.Subscribe(
        life_.Guard([this](const std::string& id) { OnPurchaseUnlocked.Invoke(id); }));
    unlockables.OnLock.Subscribe(life_.Guard([this](const std::string& id) { OnPurchaseLocked.Invoke(id); }));
}

void WeaponsManager::GetDefaultWeapon(WeaponCallback callback, Error error, bool modifyWeapon) {
    PurchaseManager.Saver()->GetContainerLevel(
        std::string(WeaponsDB::DefaultWeaponContainerId),
        life_.Guard([this, callback, modifyWeapon](PurchasableLevelsSaver::Level owned) {
            if (!owned) {
                engine::Log::Warning(
                    fmt::format("No level of the line '{}' is owned; the player holds its first",
                                WeaponsDB::DefaultWeaponContainerId));
            }
            // With no owned level the id is default_weapon.0, so a missing record still leads to a
            // weapon as long as the catalogue holds that id.
            const std::string id = owned ? owned->Id() : std::string(WeaponsDB::DefaultWeaponId);
            CallIfSet(callback, catalogue_->Get(id, modifyWeapon));
        }),
        std::move(error));
}

void WeaponsManager::GetCurrentWeapon(WeaponCallback callback, Error error, bool modifyWeapon) {
    WeaponsManager& self = Instance();
    UserInfo::UserSelection().GetCurrentWeapon(
        self.life_.Guard([&self, callback, error, modifyWeapon](const std::string& id) {
            // The test asks without upgrades, which avoids building a copy only to throw it away.
            if (!self.catalogue_->Get(id, false)) return self.GetDefaultWeapon(callback, error, modifyWeapon);
            CallIfSet(callback, self.catalogue_->Get(id, modifyWeapon));
        }),
        error);
}

void WeaponsManager::SetCurrentWeapon(const std::string& id, Done onDone, Error onError) {
    WeaponsManager& self = Instance();
    // The old weapon is read before the save, since afterwards the selection already names the new
    // one. It is asked without upgrades because OnWeaponChange carries catalogue assets. If this
    // read fails, onError is called and nothing is stored.
    GetCurrentWeapon(self.life_.Guard([&self, id, onDone, onError](WeaponPtr old) {
        UserInfo::UserSelection().SetCurrentWeapon(id, self.life_.Guard([&self, id, old, onDone] {
            self.OnWeaponChange.Invoke(old, self.catalogue_->Get(id, false));
            CallIfSet(onDone);
        }),
                                                   onError);
    }),
                     onError, false);
}

void WeaponsManager::SetCurrentWithPurchaseConfirmation(const std::string& id, Done onDone, Error onError) {
    // The default weapon skips the line lookup and the ownership check, so it can be chosen even
    // when no level is recorded.
    if (id == WeaponsDB::DefaultWeaponId) return SetCurrentWeapon(id, std::move(onDone), std::move(onError));
    WeaponsManager& self = Instance();
    auto [line, level] = self.PurchaseManager.FindItem(id);
    if (!line) return CallIfSet(onError);
    // For a wanted level index of 2, an owned index of 2 or 3 passes, while 1 or no level ends in
    // onError. The reply captures values and no instance, because SetCurrentWeapon looks the
    // instance up itself.
    self.PurchaseManager.Saver()->GetContainerLevel(
        line->ContainerId,
        [id, wanted = level->LevelIndex, onDone, onError](PurchasableLevelsSaver::Level owned) {
            // Levels are bought in order: a level is owned when the line's owned level reaches it.
            if (!owned || owned->LevelIndex < wanted) return CallIfSet(onError);
            SetCurrentWeapon(id, onDone, onError);
        },
        onError);
}

void WeaponsManager::IsWeaponPurchasable(const std::string& lineId, std::function<void(bool)> callback,
                                         Error error) {
    const std::shared_ptr<WeaponContainerAsset> line = catalogue_->GetContainer(lineId);
    if (!line || line->showInStoreType == WeaponContainerAsset::ShowInStoreType::Never)
        return CallIfSet(callback, false);
    if (line->showInStoreType == WeaponContainerAsset::ShowInStoreType::Always)
        return CallIfSet(callback, true);
    // The remaining store type depends on the unlockables, which are asked under the line's id,
    // not a level's.
    UnlockablesManager::Instance().Saver.IsUnlocked(lineId, std::move(callback), std::move(error));
}

// Works on the unlockables and leaves the owned levels alone. IsWeaponPurchasable asks them by
// line id, so a line's id is what has to be passed to open it.
void WeaponsManager::UnlockWeaponToPurchase(const std::string& id, Done onDone, Error onError) {
    UnlockablesManager::Instance().Saver.Unlock(id, std::move(onDone), std::move(onError));
}

void WeaponsManager::UnlockWeaponsToPurchase(const std::vector<std::string>& ids, Done onDone,
                                             Error onError) {
    UnlockablesManager::Instance().Saver.Unlock(ids, std::move(onDone), std::move(onError));
}

// The line of the current weapon was taken away: the player holds the owned level of the default line.
void WeaponsManager::HandleContainerRemoved(const std::string& lineId) {
    GetCurrentWeapon(life_.Guard([this, lineId](WeaponPtr current) {
        // The container is a weak link to the line. A weapon without one gives null here and is
        // left selected.
        const auto line =
            current ? std::dynamic_pointer_cast<WeaponContainerAsset>(current->container.lock()) : nullptr;
        if (!line || line->id != lineId) return;
        // The replacement goes through SetCurrentWeapon, so it is saved and listeners of
        // OnWeaponChange hear of it.
        GetDefaultWeapon(
            [](WeaponPtr fallback) {
                if (fallback) SetCurrentWeapon(fallback->id, {}, {});
            },
            {}, false);
    }),
                     {}, false);
}
