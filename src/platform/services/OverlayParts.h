#pragma once
#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

// The pieces of the service stand-ins' full-screen overlays (the rewarded video, the payment sheet).
namespace engine::services::overlay {

// A root kept across scenes under a canvas of 1920 x 1080 above every other one, with a backdrop that
// takes every press. Call between Engine::BeginBuild and EndBuild.
SceneObject* OpenRoot(const char* name, Color backdrop);
RectTransform* Place(SceneObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size);
// A white label centred at `position`.
Label* AddText(SceneObject& parent, const char* name, glm::vec2 position, glm::vec2 size, float fontSize);
// A coloured button with a centred label.
Button* AddButton(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                  Color color, const char* text, Color textColor, float fontSize);

}  // namespace engine::services::overlay
