#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/AudioClip.h"

namespace engine {

struct JsonContext;

// An asynchronous load of one clip by reference: done on a later frame, on the main thread. Copies
// share the load; Release lets the clip go once no source plays it any more.
class AudioLoadHandle {
public:
    AudioLoadHandle() = default;
    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsDone() const;
    bool Succeeded() const;
    // The loaded clip (none before the load is done, after a failure or after Release).
    AudioClipPtr Clip() const;
    std::string Error() const;
    void Release();

private:
    friend class AudioClips;
    struct State {
        std::string path;
        bool done = false;
        bool released = false;
        AudioClipPtr clip;
        std::string error;
    };
    std::shared_ptr<State> state_;
};

// Clips of the resources folder, found by path without extension ("Sounds/UI/Click" is
// resources/Sounds/UI/Click.wav). A clip stays in memory while anything holds it; loading a path that
// is still in memory shares it.
class AudioClips {
public:
    // Throws AudioError naming the file when it is missing or not a sound.
    static AudioClipPtr Load(const std::string& path);
    static AudioLoadHandle LoadAsync(const std::string& path);
    // Whether the clip of this path is in memory now.
    static bool IsInMemory(const std::string& path);
    static std::string FileOf(const std::string& path);
};

// A clip field of a data asset is the clip's path; null or "" is no clip.
void ReadJsonValue(const nlohmann::json& j, AudioClipPtr& out, const JsonContext& ctx);

}  // namespace engine
