#pragma once

class PlayerAnimationBase;
namespace engine {
class SceneObject;
}

namespace content {

// The duel's templates ("Arena", "Player Character", "Enemy Character", the weapon models, bullets and
// impacts), its layers and its data-asset classes.
void RegisterCombatContent();

void RegisterArenaTemplates();
void RegisterCharacterTemplates();
void RegisterWeaponTemplates();
void RegisterBulletTemplates();

// The duelist's animation and hand recoil on a look's root: `visual` is mirrored to face the aim,
// `shoulder` turns the arm, the weapon goes into `hand`.
PlayerAnimationBase* AnimateLook(engine::SceneObject& root, engine::SceneObject& visual,
                                 engine::SceneObject& shoulder, engine::SceneObject& hand);

}  // namespace content
