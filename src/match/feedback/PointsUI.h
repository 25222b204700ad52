#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine
class UIAnimator;

// What one floating text shows.
struct PointsUIInfo {
    std::string text;
    std::string image;  // an icon's shape set, none when empty
    engine::Color color = engine::Color::White();
    bool applyColorToImg = false;
    float speed = 1.0f;
    float size = 1.0f;
    PointsUIInfo Clone() const { return *this; }
};

// One floating text (a damage number): invisible until shown, placed over a world point or at a canvas
// or screen position.
class PointsUI : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> image;
    engine::Ref<UIAnimator> anim;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::RectTransform> canvasRT;
    engine::Ref<engine::RectTransform> rt;
    float showTime = 0.5f;

    void OnCreated() override;
    // At a canvas position (anchored to the canvas's centre).
    void Show(const PointsUIInfo& info, glm::vec2 canvasPosition);
    // Over a world point, through the main camera.
    void ShowAtWorld(const PointsUIInfo& info, glm::vec3 world);
    void ShowScreenPos(const PointsUIInfo& info, glm::vec2 screen);
    void Hide();
    // The canvas position of a viewport point (0..1 on both axes).
    glm::vec2 CanvasPosition(glm::vec2 viewport);

private:
    engine::RectTransform* CanvasRect();
};
