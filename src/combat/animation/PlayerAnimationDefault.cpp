#include "combat/animation/PlayerAnimationDefault.h"

#include <cmath>

#include "combat/PlayerController.h"
#include "platform/core/SceneObject.h"

void PlayerAnimationDefault::Aim(glm::vec3 direction) {
    if (!CurrentWeaponModel()) return;
    if (weaponContainer) {
        // A mirrored object turns the other way round: half a turn puts the model back on the aim.
        const float flip = Owner().LocalScale().x < 0.0f ? 180.0f : 0.0f;
        weaponContainer->SetRotation(glm::degrees(std::atan2(direction.y, direction.x)) + flip);
    }
    Face(FacingFor(direction));
}
