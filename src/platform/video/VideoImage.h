#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace engine {

class VideoPlayer;

// The picture of a video player's current frame, stretched over the element's rectangle and tinted by
// its colour; a plain rectangle in its colour while the player shows no frame.
class VideoImage : public Graphic {
public:
    Ref<VideoPlayer> player;

protected:
    void DrawShape(IRenderer& renderer, Color color, glm::vec2 offset, bool shadow) override;
};

}  // namespace engine
