/*
 * Draws a player's picture, or a flat rectangle in its place, into the upright box spanned by two
 * opposite corners of the element.
 */
#include "platform/video/VideoImage.h"

#include "platform/render/IRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"

namespace engine {

void VideoImage::DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) {
    const RectTransform* rt = Rect();
    if (!rt) return;
    const auto c = rt->GetWorldCorners();
    const glm::vec2 lo = glm::min(glm::vec2(c[0]), glm::vec2(c[2])) + offset;
    const glm::vec2 hi = glm::max(glm::vec2(c[0]), glm::vec2(c[2])) + offset;
    const engine::Rect rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    const VideoPlayer* p = player.Get();
    // A shadow is drawn as a plain rectangle even while a picture is available.
    if (shadow || !p || p->Picture().empty()) {
        renderer.FillRect(rect, color);
        return;
    }
    // The player raises the version with each repaint, so the id and version together tell one
    // picture from another.
    renderer.DrawPixels(p->InstanceId(), p->PictureVersion(), p->Picture().data(), p->PictureWidth(),
                        p->PictureHeight(), rect, color);
}

}  // namespace engine
