/*
 * Places a rectangle at a followed point. SetPosition runs the chain: GetScripts looks up the
 * references, the subclass's AnchoredPosition gives the point, offset2D is added, and
 * KeepFullyOnScreen limits the result. Tick repeats this only while onUpdate is set; otherwise
 * SetPosition has to be called.
 */
#include "ui/connectors/UIConnector.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
// Unlike std::clamp, defined when the bounds cross (a rectangle wider than the canvas).
float Clamp(float v, float lo, float hi) {
    // The lower bound is tested first, so with crossed bounds of 100 and -100 a value of 0 gives
    // 100.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
}  // namespace

engine::Camera* UIConnector::Cam() {
    if (!cam) cam = engine::Camera::Main();
    return cam.Get();
}

void UIConnector::GetScripts() {
    // canvasRT alone marks the lookup as done, so whoever sets it beforehand must set rt too.
    // Until it is found, each call tries again.
    if (canvasRT) return;
    rt = Owner().GetComponent<engine::RectTransform>();
    canvas = Owner().GetComponentInParent<engine::Canvas>();
    canvasRT = canvas ? canvas->Owner().GetComponent<engine::RectTransform>() : nullptr;
}

void UIConnector::Tick() {
    if (onUpdate) SetPosition();
}

void UIConnector::SetPosition() {
    GetScripts();
    const glm::vec2 p = AnchoredPosition();
    const glm::vec3 q = KeepFullyOnScreen({p.x + offset2D.x, p.y + offset2D.y, 0});
    if (engine::RectTransform* own = rt.Get()) own->SetAnchoredPosition({q.x, q.y});
}

glm::vec3 UIConnector::KeepFullyOnScreen(glm::vec3 newPos) {
    const glm::vec2 c = canvasRT ? canvasRT->SizeDelta() : glm::vec2(0.0f);
    const glm::vec2 s = rt ? rt->SizeDelta() : glm::vec2(0.0f);
    // The centre may move by half the spare room: a canvas 1000 wide and a rectangle 200 wide
    // allow -400 to 400.
    return {Clamp(newPos.x, -(c.x - s.x) / 2, (c.x - s.x) / 2),
            Clamp(newPos.y, -(c.y - s.y) / 2, (c.y - s.y) / 2), newPos.z};
}
