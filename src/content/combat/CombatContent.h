#pragma once
#include <functional>

#include <glm/vec2.hpp>

class PlayerAnimation;
class PlayerAnimationBase;
class PlayerController;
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

// The duel's arena on a level's root: the view, the walls, both stacks and both spawners. Boss levels
// build their own pieces over it.
void BuildArena(engine::SceneObject& root);
// Where the arena's moon stands (under the HUD's top strip); a level's moonlight shines from it.
inline constexpr glm::vec2 kMoonPosition{-3.6f, 2.7f};

// A duelling character on `root`: its body, the collider it stands with, the body parts bullets hit and
// a rigged look in the given colours. `makeController` adds its character component (after the rigid
// body), `makeAnimation` the look's animation on the look's visual object (a PlayerAnimation when none).
struct CharacterLook {
    const char* jacket;
    const char* trousers;
    const char* hat;
};
using ControllerMaker = std::function<PlayerController*(engine::SceneObject& root)>;
using AnimationMaker = std::function<PlayerAnimation*(engine::SceneObject& visual)>;
void BuildDuelist(engine::SceneObject& root, const CharacterLook& look, const ControllerMaker& makeController,
                  const AnimationMaker& makeAnimation = {});

// The rigged look alone on `visual` (mirrored to face the aim): bones, limb and spine solvers, the
// dissolve, the animation (`makeAnimation`, a PlayerAnimation when none) and the recoil, all on
// `visual`. The characters wear it under "Visual"; a skin is one on its root. Its shapes are named
// parts ("Trouser", "Torso", "Belt", "Face", "Eye", "Hat Brim", "Hat", "Sleeve", "Cuff" and the hands
// "Back Arm Hand", "Front Arm Hand").
PlayerAnimation* BuildRiggedLook(engine::SceneObject& visual, const CharacterLook& look,
                                 const AnimationMaker& makeAnimation = {});

}  // namespace content
