/*
 * Finds sound files by path and shares the decoded clips through a cache of weak references. Load
 * does the work for the other ways in: LoadAsync posts a call to it, and ReadJsonValue calls it
 * for a path found in data. The cache has no lock of its own, so these calls belong on the main
 * thread.
 */
#include "platform/audio/AudioClips.h"

#include <map>

#include "platform/audio/WavFile.h"
#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"

namespace engine {

namespace {

std::string Normalise(std::string path) {
    // "UI/Click.wav" and "UI/Click" become the same path and so share one cache entry. The match
    // is case-sensitive, and a bare ".wav" is left as it is.
    if (path.size() > 4 && path.ends_with(".wav")) path.resize(path.size() - 4);
    return path;
}

// Weak entries: the cache never keeps a clip alive by itself.
std::map<std::string, std::weak_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::weak_ptr<const AudioClip>> cache;
    return cache;
}

}  // namespace

bool AudioLoadHandle::IsDone() const {
    return state_ && state_->done;
}
bool AudioLoadHandle::Succeeded() const {
    return state_ && state_->done && state_->clip;
}
AudioClipPtr AudioLoadHandle::Clip() const {
    return state_ ? state_->clip : nullptr;
}
std::string AudioLoadHandle::Error() const {
    return state_ ? state_->error : std::string();
}

void AudioLoadHandle::Release() {
    if (!state_) return;
    state_->released = true;
    // The state is shared, so copies of this handle lose the clip too; sources that hold it
    // themselves keep it alive.
    state_->clip.reset();
    state_.reset();
}

std::string AudioClips::FileOf(const std::string& path) {
    return Files::Join(Application::ResourcesPath(), Normalise(path) + ".wav");
}

AudioClipPtr AudioClips::Load(const std::string& path) {
    // Keyed by file, so another resources folder (tests, --resources) never gets a stale clip.
    const std::string file = FileOf(path);
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) {
        // An entry can outlive its clip. The lock then yields null, and the file is read again and
        // the entry replaced below.
        if (auto clip = it->second.lock()) return clip;
    }
    std::string bytes;
    try {
        bytes = Files::ReadAll(file);
    } catch (const FileError&) {
        // Turned into an AudioError so that callers have a single type to catch.
        throw AudioError(file + ": the sound file is missing");
    }
    AudioClipPtr clip = WavFile::Decode(bytes, file);
    cache[file] = clip;
    return clip;
}

AudioLoadHandle AudioClips::LoadAsync(const std::string& path) {
    AudioLoadHandle handle;
    handle.state_ = std::make_shared<AudioLoadHandle::State>();
    handle.state_->path = path;
    // The posted step holds the state itself, so the handle may be dropped before it runs.
    Engine::Post([state = handle.state_] {
        // A release made before this step runs spares reading the file.
        if (state->released) return;
        try {
            state->clip = Load(state->path);
        } catch (const AudioError& e) {
            state->error = e.what();
        }
        // Set after success and failure alike; Succeeded tells them apart by the clip.
        state->done = true;
    });
    return handle;
}

bool AudioClips::IsInMemory(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(FileOf(path));
    // Finding the entry is not enough, since expired ones stay in the map.
    return it != cache.end() && !it->second.expired();
}

void ReadJsonValue(const nlohmann::json& j, AudioClipPtr& out, const JsonContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the path of a sound");
    try {
        out = AudioClips::Load(j.get<std::string>());
    } catch (const AudioError& e) {
        // Passes the load error on through the JSON context, so a bad path is reported as a fault
        // of the data being read.
        ctx.Fail(e.what());
    }
}

}  // namespace engine
