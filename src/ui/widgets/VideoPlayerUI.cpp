/*
 * Plays one clip at a time over the screen, and borrows the mixer's master volume and the input
 * focus while it is open. CurrentClip marks an open playback: Play saves volume and focus only
 * when it is null, and Stop gives them back only when it was set. Tick moves the slider, reads the
 * keys while focused and can end the playback. Removal and quitting go through Stop too, so an
 * open video does not leave the game silenced.
 */
#include "ui/widgets/VideoPlayerUI.h"

#include <algorithm>

#include "app/Helper.h"
#include "app/RoutineExtensions.h"
#include "app/audio/AudioMngr.h"
#include "app/settings/PreferencesManager.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/video/VideoImage.h"
#include "platform/video/VideoPlayer.h"
#include "ui/InputHelper.h"
#include "ui/InputManager.h"

namespace {
using Utilities::Preferences::PreferencesManager;

// The game's mixer: the audio manager's, else the one the master volume setting writes to.
engine::AudioMixer* GameMixer() {
    if (auto* audio = Utilities::Audio::AudioMngr::Instance(); audio && audio->mixer)
        return audio->mixer.get();
    if (auto* values = PreferencesManager::Values()) return values->masterVolume.mixer.asset.get();
    return nullptr;
}

// Without preferences this is 1, so a video then plays at exactly the volume passed to Play.
float MasterVolume() {
    auto* values = PreferencesManager::Values();
    return values ? values->masterVolume.Value() : 1.0f;
}
}  // namespace

std::string VideoPlayerUI::FocusGroup() const {
    return InputHelper::VideoPlayerFocus();
}

void VideoPlayerUI::OnCreated() {
    if (!_videoPlayer) _videoPlayer = Utilities::Helper::GetAddComponent<engine::VideoPlayer>(Owner());
    engine::Ref<VideoPlayerUI> self(this);
    _videoPlayer->loopPointReached.Subscribe(*this, [self](engine::VideoPlayer& player) {
        if (self && self->autoStop && !player.isLooping) self->Stop();
    });
    if (engine::Slider* s = slider.Get()) {
        // AddListener gets no owner, unlike Subscribe above, so the callback tests its reference
        // before touching the component.
        s->onValueChanged.AddListener([self](float value) {
            if (!self || !self->isPlaying || !self->_videoPlayer) return;
            engine::VideoPlayer& player = *self->_videoPlayer;
            // The slider value is a share of the clip: with 600 frames, 0.25 seeks to frame 150.
            player.SetFrame(static_cast<int64_t>(static_cast<double>(player.FrameCount()) * value));
        });
    }
}

void VideoPlayerUI::Play(engine::VideoClipPtr video, float volume) {
    engine::VideoPlayer* player = _videoPlayer.Get();
    // Without a clip the next Play would count as a new playback and save the silenced volume.
    if (!video || !player) {
        engine::Log::Warning("VideoPlayerUI: no video to play");
        return;
    }
    // A Play over an open clip skips this block. The mixer is already at -80 dB then, and saving
    // that would keep the game silent after Stop.
    if (!CurrentClip) {
        engine::AudioMixer* mixer = GameMixer();
        if (mixer) mixer->GetFloat(kMasterParameter, previousVolume);
        previousFocus = InputManager::CurrentFocus();
        if (deselectPreviousElement) {
            if (engine::EventSystem* events = engine::EventSystem::Current())
                events->SetSelectedObject(nullptr);
        }
    }
    CurrentClip = video;
    player->SetClip(video);
    player->Play();
    // A master volume of 0.5 and a clip volume of 0.25 give 0.125. The setting is read at this
    // call only.
    player->SetDirectAudioVolume(0, MasterVolume() * volume);
    if (engine::AudioMixer* mixer = GameMixer()) mixer->SetFloat(kMasterParameter, kSilencedDb);
    if (disableRawImage && _videoImage) _videoImage->SetEnabled(true);
    OnPlay.Invoke();
    InputManager::Select(this);
    isPlaying = true;
}

void VideoPlayerUI::Pause() {
    if (engine::VideoPlayer* player = _videoPlayer.Get()) player->Pause();
    OnPause.Invoke();
}

void VideoPlayerUI::Stop() {
    // Only a playback that is open has a volume and a focus to give back: a second Stop (Escape twice,
    // a screen closing after the video ended) must not write the stale values over the current ones.
    const bool open = CurrentClip != nullptr;
    CurrentClip = nullptr;
    if (engine::VideoPlayer* player = _videoPlayer.Get()) {
        player->SetClip(nullptr);
        player->Stop();
    }
    OnStop.Invoke();
    if (disableRawImage && _videoImage) _videoImage->SetEnabled(false);
    if (open) {
        if (engine::AudioMixer* mixer = GameMixer()) mixer->SetFloat(kMasterParameter, previousVolume);
        InputManager::Select(previousFocus);
    }
    isPlaying = false;
}

void VideoPlayerUI::AddTime(float seconds) {
    engine::VideoPlayer* player = _videoPlayer.Get();
    if (!player) return;
    // At 58 s of a 60 s clip, +5 gives 63 and is cut to 60; at 3 s, -5 gives -2 and is cut to 0.
    player->SetTime(std::clamp(player->Time() + seconds, 0.0, player->Length()));
}

// The slider is set without notifying, as the listener from OnCreated would otherwise seek the
// video to its own position on each tick. It moves without focus as well; only the keys need it.
void VideoPlayerUI::Tick() {
    engine::VideoPlayer* player = _videoPlayer.Get();
    if (!player) return;
    const auto frames = static_cast<int64_t>(player->FrameCount());
    // With 300 frames this closes the video at frame 298, ahead of the loop point handler.
    if (isPlaying && autoStop && frames == player->Frame() + 2) Stop();
    // No clip has no frames: the slider rests at the start rather than at 0 / 0.
    if (engine::Slider* s = slider.Get())
        s->SetValueWithoutNotify(frames > 0 ? static_cast<float>(std::max<int64_t>(player->Frame(), 0)) /
                                                  static_cast<float>(frames)
                                            : 0.0f);
    if (!InputManager::HasFocus(this)) return;
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        engine::Ref<VideoPlayerUI> self(this);
        // Stop hands the focus back. Run at once, it could let the previous owner see this same
        // key press later in the frame.
        RoutineExtensions::ExecuteNextFrame(*this, [self] {
            if (self) self->Stop();
        });
    }
    if (!CurrentClip) return;
    if (engine::Input::GetKeyDown(engine::Key::Space)) {
        // Space changes only the player: isPlaying stays true while paused, so dragging the slider
        // still seeks.
        if (player->IsPlaying()) {
            player->Pause();
        } else {
            player->Play();
        }
    }
    if (engine::Input::GetKeyDown(engine::Key::LeftArrow)) AddTime(-5.0f);
    if (engine::Input::GetKeyDown(engine::Key::RightArrow)) AddTime(5.0f);
}

void VideoPlayerUI::OnRemoved() {
    // Stop invokes OnStop even when nothing is open, so it is called only for an open clip.
    if (CurrentClip) Stop();
}

void VideoPlayerUI::OnAppQuit() {
    if (CurrentClip) Stop();
}
