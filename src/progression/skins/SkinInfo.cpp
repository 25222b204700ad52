#include "progression/skins/SkinInfo.h"

#include <exception>
#include <memory>
#include <utility>

#include "app/RoutineExecuter.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/weapons/WeaponModelBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"

namespace {

struct Placement {
    std::string skinId;
    engine::Template skinTemplate;
    glm::vec3 position;
    glm::vec3 rotation;
    glm::vec3 scale;
    std::shared_ptr<SkinStyleAsset> style;
};

// The skin is the character's one body: a look its template brings for a character made without a skin
// goes (hidden at once, so it is never drawn beside the skin); a weapon model it holds stays with the
// character.
void DropOtherLooks(PlayerController& player, PlayerAnimationBase& skin) {
    for (PlayerAnimationBase* other : player.Owner().GetComponentsInChildren<PlayerAnimationBase>(true)) {
        if (other == &skin) continue;
        engine::SceneObject& look = other->Owner();
        if (WeaponModelBase* model = other->CurrentWeaponModel(); model && model->Owner().IsChildOf(look))
            model->Owner().SetParent(&player.Owner(), false);
        look.SetActive(false);
        engine::Engine::Destroy(look);
    }
}

// The instantiation completes on a later frame, as an asynchronous one does; the character may be
// gone by then.
engine::Routine PlaceSkin(engine::Ref<PlayerController> player, Placement p,
                          std::function<void(PlayerAnimationBase&)> callback) {
    co_await engine::NextFrame();
    if (!player || player->IsBeingDestroyed()) co_return;
    engine::SceneObject* root = nullptr;
    try {
        root = engine::Templates::Instantiate(p.skinTemplate, &player->Owner());
    } catch (const std::exception& e) {
        engine::Log::Error("The skin '" + p.skinId + "' could not be built: " + e.what());
        co_return;
    }
    auto* animation = root ? root->GetComponent<PlayerAnimationBase>() : nullptr;
    if (!animation) {
        engine::Log::Error("The skin '" + p.skinId + "' has no animation component on its root");
        if (root) engine::Engine::Destroy(root);
        co_return;
    }
    DropOtherLooks(*player, *animation);
    root->SetLocalPosition(p.position);
    root->SetLocalRotation(p.rotation.z);  // a 2D body turns about z only
    root->SetLocalScale(p.scale);
    animation->Player = player.Get();
    if (p.style) p.style->SetStyle(*root);
    if (callback) callback(*animation);
}

}  // namespace

const engine::Template* SkinInfo::GetThumbnail(ThumbnailType type) const {
    switch (type) {
        case ThumbnailType::Large:
            return &largeThumbnail;
        case ThumbnailType::Small:
            return &smallThumbnail;
        case ThumbnailType::Smaller:
            return &smallerThumbnail;
    }
    return nullptr;
}

void SkinInfo::Instantiate(PlayerController& player,
                           std::function<void(PlayerAnimationBase&)> callback) const {
    RoutineExecuter::Execute(PlaceSkin(engine::Ref<PlayerController>(&player),
                                       {id, skinTemplate, position, rotation, scale, style.asset},
                                       std::move(callback)));
}
