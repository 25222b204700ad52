#pragma once
#include <string>

#include "platform/ui/Image.h"
#include "platform/video/VideoClip.h"

// One video a screen offers: its title, the clip, a thumbnail and the volume it plays at (times the
// master volume).
struct VideoInfo {
    std::string titleId;
    engine::VideoClipPtr video;
    engine::Sprite thumbnail;
    float volume = 0.25f;
};
