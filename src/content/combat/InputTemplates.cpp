// The match's touch areas over the whole screen: the left third moves the character (a swipe that
// starts there, or a tap on its upper or lower half), the rest aims and fires. No on-screen buttons yet,
// so the UI area holds none.
#include "combat/input/GameInputManager.h"
#include "content/combat/CombatContent.h"
#include "content/ui/UiBuilder.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "ui/pointer/PointOverRectTransformGroup.h"

namespace content {

namespace {

using engine::SceneObject;

template <class Area = Utilities::UI::PointOverRectTransform>
Area* AreaOf(SceneObject& canvas, const std::string& name, glm::vec2 min, glm::vec2 max) {
    engine::RectTransform* rect = uikit::Element(canvas, name, {min, max, {0, 0}, {0, 0}});
    auto* area = rect->Owner().AddComponent<Area>();
    area->rt = rect;
    area->m_onUpdate = true;  // tested on demand by the input, not every tick
    return area;
}

void GameInput(SceneObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = -10;
    root.AddComponent<engine::RectTransform>();
    constexpr float kMove = 0.3f;
    auto* input = root.AddComponent<GameInputManager>();
    input->m_moveAreaSwipe = AreaOf(root, "Move Area", {0, 0}, {kMove, 1});
    input->m_moveAreaTapUp = AreaOf(root, "Move Up Area", {0, 0.5f}, {kMove, 1});
    input->m_moveAreaTapDown = AreaOf(root, "Move Down Area", {0, 0}, {kMove, 0.5f});
    input->m_shootArea = AreaOf(root, "Shoot Area", {kMove, 0}, {1, 1});
    auto* buttons = uikit::Element(root, "UI Area", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
    input->m_uiArea = buttons->Owner().AddComponent<Utilities::UI::PointOverRectTransformGroup>();
}

}  // namespace

void RegisterInputTemplates() {
    engine::Templates::Register("Game Input", GameInput);
}

}  // namespace content
