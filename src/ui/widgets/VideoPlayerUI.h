#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/video/VideoClip.h"
#include "ui/IFocus.h"

namespace engine {
class Slider;
class VideoImage;
class VideoPlayer;
}  // namespace engine

// A video over the screen, in its own focus group ("video_player"). Opening a playback silences the
// game's audio ("Vol_Master" at -80 dB) and takes the focus; closing it gives both back as they were
// when it opened. While focused: Escape closes it, Space pauses and resumes, the arrows jump 5 s. The
// slider follows the playback and seeks when the player drags it.
class VideoPlayerUI : public engine::Component, public IFocus {
public:
    engine::Ref<engine::VideoImage> _videoImage;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::VideoClipPtr CurrentClip;
    bool deselectPreviousElement = true;
    engine::BoundEvent<> OnPlay;
    engine::BoundEvent<> OnStop;
    engine::BoundEvent<> OnPause;
    engine::Ref<engine::Slider> slider;
    bool autoStop = false;
    bool disableRawImage = true;
    float previousVolume = 0.0f;
    std::optional<std::string> previousFocus;
    bool isPlaying = false;
    engine::VideoClipPtr clip;  // editor data only

    static constexpr const char* kMasterParameter = "Vol_Master";
    static constexpr float kSilencedDb = -80.0f;

    std::string FocusGroup() const override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Play(engine::VideoClipPtr clip, float volume);
    void Pause();
    void Stop();
    // Moves the playback by `seconds`, kept within the clip.
    void AddTime(float seconds);

    void OnCreated() override;
    void Tick() override;
    void OnRemoved() override;
    void OnAppQuit() override;
};
