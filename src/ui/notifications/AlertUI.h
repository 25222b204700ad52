#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

class UITransformConnector;
namespace engine {
class CanvasGroup;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Utilities::UI {

// A bubble pinned to a world object (kept on screen by its connector) with an icon and a text. Each Show
// makes it visible and restarts its timer; after `timeToHide` seconds of game time it hides again.
class AlertUI : public engine::Component {
public:
    float timeToHide = 2.0f;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::RectTransform> alertT;  // the bubble, offset from the followed point
    engine::Ref<UITransformConnector> connector;
    engine::RoutineHandle oldHideRoutine;

    // The instance; when there is none, the first alert among the scene's objects becomes it.
    static AlertUI* ins();

    // Fills the bubble (the text verbatim), follows `target` when given, then Show().
    void Show(const engine::Sprite& icon, const std::string& message, engine::SceneObject* target,
              glm::vec2 offset);
    void Show();
    void Hide();

    // Builder set-up: the bubble is the first child; the group, the connector (added when missing), the
    // first label and image found on the object or below.
    void OnEditorReset();
    void OnCreated() override;

private:
    static inline engine::Ref<AlertUI> _ins;
};

}  // namespace Utilities::UI
