/*
 * Stores the control mode before creating the game input from its template, then adds an event
 * system only when none is current.
 */
#include "devtools/HandControls.h"

#include "combat/input/ControlSetting.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/EventSystem.h"

namespace devtools {

void PlayByHand(TouchMovementType mode) {
    ControlSetting::Store(mode);
    engine::Templates::Instantiate("Game Input");
    if (!engine::EventSystem::Current())
        engine::SceneObject::Create("Event System")->AddComponent<engine::EventSystem>();
}

}  // namespace devtools
