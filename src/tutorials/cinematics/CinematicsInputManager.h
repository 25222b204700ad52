#pragma once
#include <limits>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "tutorials/cinematics/CinematicsTouchControls.h"
#include "ui/IFocus.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Utilities::UI {
class PointOverRectTransform;
}

namespace Cinematics {

class CinematicControllerBase;

// Touch input of an in-match cut scene: a tap advances the dialogue (at most one every `coolTime`),
// a one-second hold skips the whole cut scene while a ring fills under the finger. Input counts only
// while the cut scene plays, the game focus is current and the pointer is not over `uiOver`.
class CinematicsInputManager : public engine::Component,
                               public IFocus,
                               private CinematicsTouchControls::ISkipActions {
public:
    engine::Ref<CinematicControllerBase> cinematics;
    engine::Ref<Utilities::UI::PointOverRectTransform> uiOver;
    float holdTime = 1.0f;
    float timeSinceLastSkip = -std::numeric_limits<float>::infinity();
    float coolTime = 0.25f;
    std::unique_ptr<CinematicsTouchControls> controls;
    bool holding = false;
    glm::vec2 holdingPosition{0.0f};  // not read
    float holdStartTime = 0.0f;
    engine::Ref<engine::Image> holdUI;
    engine::Ref<engine::RectTransform> holdUIRT;
    engine::Ref<engine::RectTransform> canvasRT;

    std::string FocusGroup() const override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstTick() override;
    void Tick() override;
    void OnRemoved() override;

private:
    bool Ready() const;
    // The pointer now, from the action "Position".
    glm::vec2 Pointer() const;
    void OnSkip(const engine::InputActionContext& context) override;
    void OnSkipAll(const engine::InputActionContext& context) override;
    void OnPosition(const engine::InputActionContext&) override {}
};

}  // namespace Cinematics
