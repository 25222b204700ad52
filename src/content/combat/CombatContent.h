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
void RegisterInputTemplates();
void RegisterScientistTemplates();
void RegisterMachinistTemplates();

// The duel's arena on a level's root: the view, the walls, both stacks and both spawners. Boss levels
// build their own pieces over it.
void BuildArena(engine::SceneObject& root);

// The animation of a look without a skeleton (the skins), on the look's root, which is mirrored to face
// the aim; the weapon is held in `shoulder`, which turns to the aim with the arm.
PlayerAnimationBase* AnimateLook(engine::SceneObject& root, engine::SceneObject& visual,
                                 engine::SceneObject& shoulder, engine::SceneObject& hand);

}  // namespace content
