#include "app/components/Snap.h"

#include "platform/core/SceneObject.h"
#include "platform/physics3d/Physics3D.h"

namespace Utilities {

void Snap::LateTick() {
    const glm::vec3 position = Owner().Position();
    // An object still exactly where the last hit put it needs no new ray.
    if (position == LastPosition) return;
    const engine::RaycastHit3D hit = engine::Physics3D::Raycast(position + startOffset, direction, distance);
    if (!hit) return;  // nothing below: tried again next frame
    LastRealPosition = position;
    Owner().SetPosition(hit.point + offset);
    // Read back after the move, so that the comparison above matches next frame.
    LastPosition = Owner().Position();
}

}  // namespace Utilities
