#include "progression/skins/SkinsUserManager.h"

#include <utility>

#include "app/scenes/GameValues.h"
#include "persistence/Lifetime.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "progression/skins/SkinsDB.h"

using Utilities::Saves::CallIfSet;

namespace {

struct State {
    std::unique_ptr<SkinsUserManager> instance;
    std::shared_ptr<const SkinsDB> catalogue;
};

// Never destroyed at exit (the saver it holds unsubscribes from the user root's event); the engine's
// reset empties it.
State& S() {
    static State& state = (engine::Engine::AddResetStep([] {
                               SkinsUserManager::Reset();
                               SkinsUserManager::SetDB(nullptr);
                           }),
                           *new State);
    return state;
}

}  // namespace

SkinsUserManager& SkinsUserManager::Instance() {
    State& s = S();
    if (!s.instance) s.instance = std::make_unique<SkinsUserManager>(DB());
    return *s.instance;
}

void SkinsUserManager::Reset() {
    S().instance.reset();
}

std::shared_ptr<const SkinsDB> SkinsUserManager::DB() {
    State& s = S();
    if (!s.catalogue) {
        if (GameValues* values = GameValues::Instance())
            s.catalogue = std::dynamic_pointer_cast<SkinsDB>(values->m_skinsDB.asset);
    }
    if (!s.catalogue) s.catalogue = engine::AssetDatabase::Load<SkinsDB>("Data/Skins/SkinsDB");
    return s.catalogue;
}

void SkinsUserManager::SetDB(std::shared_ptr<const SkinsDB> catalogue) {
    S().catalogue = std::move(catalogue);
}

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
    GetCurrentSkin(
        [this, id, onDone, onError](const std::shared_ptr<SkinInfo>&) {
            UserInfo::UserSelection().SetCurrentSkin(
                id,
                [this, id, onDone] {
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
