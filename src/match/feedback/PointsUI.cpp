/*
 * Draws one floating text on its canvas. World and screen points are both turned into viewport
 * fractions, then by CanvasPosition into an anchored position, and end in Show, which fills in the
 * text, icon and colours before it makes the group opaque and starts the animation. Hide only
 * zeroes the alpha and leaves the object's active state alone.
 */
#include "match/feedback/PointsUI.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnimator.h"

void PointsUI::OnCreated() {
    if (!rt) rt = Owner().GetComponent<engine::RectTransform>();
    if (cg) cg->alpha = 0.0f;  // pooled texts stay invisible until shown
}

engine::RectTransform* PointsUI::CanvasRect() {
    // The canvas is looked up through the parents once and kept; while none is found, each call
    // tries again.
    if (!canvasRT) {
        if (auto* canvas = Owner().GetComponentInParent<engine::Canvas>())
            canvasRT = canvas->Owner().GetComponent<engine::RectTransform>();
    }
    return canvasRT.Get();
}

glm::vec2 PointsUI::CanvasPosition(glm::vec2 viewport) {
    engine::RectTransform* canvas = CanvasRect();
    if (!canvas) return {0, 0};
    const glm::vec2 size = canvas->Size();
    // On a 1000 by 500 canvas with its pivot at 0.5, viewport (0.75, 0.5) gives (750, 250) less
    // (500, 250), which is (250, 0).
    return viewport * size - size * canvas->Pivot();
}

void PointsUI::ShowAtWorld(const PointsUIInfo& info, glm::vec3 world) {
    engine::Camera* camera = engine::Camera::Main();
    Show(info, camera ? CanvasPosition(camera->WorldToViewportPoint(world)) : glm::vec2(0, 0));
}

void PointsUI::ShowScreenPos(const PointsUIInfo& info, glm::vec2 screen) {
    const glm::vec2 viewport{screen.x / static_cast<float>(engine::Screen::Width()),
                             screen.y / static_cast<float>(engine::Screen::Height())};
    Show(info, CanvasPosition(viewport));
}

void PointsUI::Show(const PointsUIInfo& info, glm::vec2 canvasPosition) {
    Owner().SetLocalScale({info.size, info.size, info.size});
    if (rt) rt->SetAnchoredPosition(canvasPosition);
    if (text) {
        text->text = info.text;
        text->color = info.color;
    }
    if (image) {
        // A reused text may still carry the icon of its last showing, so an empty name has to
        // switch the icon's object off.
        image->Owner().SetActive(!info.image.empty());
        if (!info.image.empty()) image->sprite = info.image;
        image->color = info.applyColorToImg ? info.color : engine::Color::White();
    }
    if (cg) cg->alpha = 1.0f;
    if (anim) {
        anim->ForceSkipAnimation(false);
        anim->Show();
    }
}

void PointsUI::Hide() {
    if (cg) cg->alpha = 0.0f;
}
