#include "platform/video/VideoClips.h"

#include <map>

#include "platform/audio/AudioClips.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/video/VideoClipFile.h"

namespace engine {

namespace {
std::string Normalise(std::string path) {
    if (path.ends_with(".tvc")) path.resize(path.size() - 4);
    return path;
}

// Weak entries: the cache never keeps a clip alive by itself.
std::map<std::string, std::weak_ptr<const VideoClip>>& Cache() {
    static std::map<std::string, std::weak_ptr<const VideoClip>> cache;
    return cache;
}
}  // namespace

std::string VideoClips::FileOf(const std::string& path) {
    return Files::Join(Application::ResourcesPath(), Normalise(path) + ".tvc");
}

VideoClipPtr VideoClips::Load(const std::string& path) {
    // Keyed by file, so another resources folder (tests, --resources) never gets a stale clip.
    const std::string file = FileOf(path);
    if (auto it = Cache().find(file); it != Cache().end()) {
        if (auto clip = it->second.lock()) return clip;
    }
    std::string bytes;
    try {
        bytes = Files::ReadAll(file);
    } catch (const FileError&) {
        throw VideoError(file + ": the video file is missing");
    }
    VideoClipPtr clip = VideoClipFile::Decode(bytes, file, [&] {
        try {
            return AudioClips::Load(Normalise(path));
        } catch (const AudioError& e) {
            throw VideoError(file + ": its sound track cannot be read (" + e.what() + ")");
        }
    });
    Cache()[file] = clip;
    return clip;
}

}  // namespace engine
