#pragma once
#include <string>

#include "platform/video/VideoClip.h"

namespace engine {

// Video clips of the resources folder, found by path without extension ("Videos/Intro" is
// resources/Videos/Intro.tvc; its sound track, when it has one, is Videos/Intro.wav beside it). A clip
// stays in memory while anything holds it; loading a path still in memory shares it.
class VideoClips {
public:
    // Throws VideoError naming the file when it (or its sound track) is missing or malformed.
    static VideoClipPtr Load(const std::string& path);
    static std::string FileOf(const std::string& path);
};

}  // namespace engine
