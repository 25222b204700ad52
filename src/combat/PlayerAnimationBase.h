#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/ShapeRenderer.h"

class PlayerController;
class WeaponBase;
class WeaponsInCharacterDB;

// The character's look in play: the weapon model held in the hand, the arm pointed along the last shot,
// the body turned to face it, and a fade when the character dies. (Skeletal animation comes later; the
// shapes of the character template are moved directly.)
class PlayerAnimationBase : public engine::Component {
public:
    engine::Ref<PlayerController> Player;
    std::shared_ptr<WeaponsInCharacterDB> weaponInCharacter;
    engine::Ref<engine::SceneObject> weaponContainer;  // the hand: the weapon model goes under it
    engine::Ref<engine::SceneObject> aimPivot;         // the shoulder, turned towards the aim
    engine::Ref<engine::SceneObject> visual;           // mirrored to face left or right
    float deathFadeTime = 0.6f;

    void OnCreated() override;
    // Faces the point; between shots the character keeps its eyes on its opponent.
    void FaceTowards(glm::vec2 point);
    void Aim(glm::vec2 direction);
    void Tick() override;

private:
    void Setup();
    void HoldWeapon(WeaponBase* weapon);
    void SetFade(float fade);

    float facing_ = 1.0f;
    float deathTime_ = -1.0f;
    float lastShotAim_ = -1000.0f;
    std::vector<engine::Ref<engine::ShapeRenderer>> fading_;
};
