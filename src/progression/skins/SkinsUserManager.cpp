/*
 * Keeps the player's selected skin and checks ownership before a confirmed change. The static
 * functions pass to one slot that holds the instance and the catalogue. The selection is read and
 * written through the user selections, whose answers update CurrentSkinId, and CurrentSkin
 * resolves that id in the catalogue.
 */
#include "progression/skins/SkinsUserManager.h"

#include <utility>

#include "persistence/Lifetime.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "progression/CatalogueManagerSlot.h"
#include "progression/skins/SkinsDB.h"

using Utilities::Saves::CallIfSet;

namespace {

progression::CatalogueManagerSlot<SkinsUserManager, const SkinsDB>& Slot() {
    // Allocated once and never deleted, so no destructor of the slot runs at process exit.
    static auto& slot = *new progression::CatalogueManagerSlot<SkinsUserManager, const SkinsDB>(
        &GameValues::m_skinsDB, "Data/Skins/SkinsDB");
    return slot;
}

}  // namespace

SkinsUserManager& SkinsUserManager::Instance() {
    return Slot().Instance();
}

void SkinsUserManager::Reset() {
    Slot().Reset();
}

std::shared_ptr<const SkinsDB> SkinsUserManager::DB() {
    return Slot().DB();
}

void SkinsUserManager::SetDB(std::shared_ptr<const SkinsDB> catalogue) {
    Slot().SetDB(std::move(catalogue));
}

// PurchaseManager copies the pointer before catalogue_ takes it by move. This rests on the order
// in which the class declares the two members; the other way round, PurchaseManager would get an
// empty pointer.
SkinsUserManager::SkinsUserManager(std::shared_ptr<const SkinsDB> catalogue)
    : PurchaseManager(catalogue), catalogue_(std::move(catalogue)) {
    PurchaseManager.Setup();
}

std::shared_ptr<SkinInfo> SkinsUserManager::CurrentSkin() const {
    return catalogue_ ? catalogue_->Get(CurrentSkinId) : nullptr;
}

void SkinsUserManager::GetCurrentSkin(SkinCallback callback, Error onError) {
    UserInfo::UserSelection().GetCurrentSkin(
        [this, callback](const std::string& id) {
            CurrentSkinId = id;
            CallIfSet(callback, CurrentSkin());
        },
        std::move(onError));
}

void SkinsUserManager::SetCurrentSkin(const std::string& id, std::function<void()> onDone, Error onError) {
    // The stored selection is read first, so that CurrentSkinId is up to date and the event
    // reports the right old skin even when nobody has asked for it before.
    GetCurrentSkin(
        [this, id, onDone, onError](const std::shared_ptr<SkinInfo>&) {
            UserInfo::UserSelection().SetCurrentSkin(
                id,
                [this, id, onDone] {
                    // The old skin has to be resolved before the id is overwritten, because
                    // CurrentSkin looks up CurrentSkinId.
                    std::shared_ptr<SkinInfo> old = CurrentSkin();
                    CurrentSkinId = id;
                    OnSkinChange.Invoke(old, CurrentSkin());
                    CallIfSet(onDone);
                },
                onError);
        },
        onError);
}

void SkinsUserManager::SetCurrentSkinWithPurchaseConfirmation(const std::string& id,
                                                              std::function<void()> onDone, Error onError) {
    if (id == SkinsDB::DefaultSkinId) return SetCurrentSkin(id, std::move(onDone), std::move(onError));
    auto [container, level] = PurchaseManager.FindItem(id);
    if (!container) return CallIfSet(onError);
    // A skin at level 2 passes when the owned level is 2 or 3; with owned level 1, or none,
    // onError is called and the selection stays as it was.
    PurchaseManager.Saver()->GetContainerLevel(
        container->ContainerId,
        [this, id, wanted = level->LevelIndex, onDone,
         onError](Utilities::Shopping::PurchasableLevelsSaver::Level owned) {
            // Levels are bought in order: the skin is owned when the owned level reaches it.
            if (!owned || owned->LevelIndex < wanted) return CallIfSet(onError);
            SetCurrentSkin(id, onDone, onError);
        },
        onError);
}
