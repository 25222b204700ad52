/*
 * Lays out a page whose cards and buttons all act on one VideoPlayerUI component, which works a
 * VideoPlayer and shows its picture over a dark frame. The clips are loaded once, while the page
 * is built, and a shared `current` entry remembers the last card chosen so that the Play button
 * can open it again. The callbacks hold the player UI through a Ref and test it before use. A
 * small component on the page copies the playback's state into two labels on each Tick, so the
 * callbacks need not write those captions.
 */
#include "devtools/UiDemoVideo.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"
#include "devtools/UiDemoLook.h"
#include "platform/core/Log.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/video/VideoClips.h"
#include "platform/video/VideoImage.h"
#include "platform/video/VideoPlayer.h"
#include "ui/MenuBase.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/VideoInfo.h"
#include "ui/widgets/VideoPlayerUI.h"

namespace devtools {

namespace {
using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using Say = std::function<void(const std::string&)>;

using namespace devtools::demo;

// The playback's time under the screen, and the auto-stop switch's caption.
class DemoVideoClock : public engine::Component {
public:
    // The three Refs are filled in by BuildVideoMenu after the component is added, so Tick has to
    // cope with empty ones.
    engine::Ref<VideoPlayerUI> ui;
    engine::Ref<engine::Label> time;
    engine::Ref<engine::Label> autoStop;

    void Tick() override {
        VideoPlayerUI* u = ui.Get();
        if (!u || !u->_videoPlayer) return;
        const engine::VideoPlayer& p = *u->_videoPlayer;
        // A paused playback still counts as playing here and only gains a suffix. The frame is
        // shown counting from one: Frame() 51 of 300 at 2.04 s of a 12 s clip reads "2.0 / 12.0 s
        // frame 52 of 300".
        if (time)
            time->text = u->isPlaying
                             ? fmt::format("{:.1f} / {:.1f} s   frame {} of {}{}", p.Time(), p.Length(),
                                           p.Frame() + 1, p.FrameCount(), p.IsPaused() ? "   paused" : "")
                             : "closed";
        // Read from the flag on each Tick, so the caption follows it whoever changes it.
        if (autoStop) autoStop->text = u->autoStop ? "Auto stop: on" : "Auto stop: off";
    }
};

// Returns one entry per table row even when a clip fails to load, so the result is never empty and
// BuildVideoMenu can take its front().
std::vector<VideoInfo> Videos() {
    struct Entry {
        const char* titleId;
        const char* path;
        const char* thumbnail;
        float volume;
    };
    std::vector<VideoInfo> videos;
    for (const Entry& e : {Entry{"dev.ui_demo.video.trailer", "Videos/DuelTrailer", "\xE2\x96\xB6", 1.0f},
                           Entry{"dev.ui_demo.video.gems", "Videos/GemsTutorial", "\xE2\x97\x86", 0.25f},
                           Entry{"dev.ui_demo.video.countdown", "Videos/Countdown", "\xE2\x97\x8F", 0.25f}}) {
        VideoInfo info;
        info.titleId = e.titleId;
        info.thumbnail = e.thumbnail;
        info.volume = e.volume;
        // A VideoError is logged and the entry is kept without its clip; its card is then shown
        // but can't be pressed. Other exceptions pass through to the caller.
        try {
            info.video = engine::VideoClips::Load(e.path);
        } catch (const engine::VideoError& error) {
            engine::Log::Error(error.what());
        }
        videos.push_back(std::move(info));
    }
    return videos;
}
}  // namespace

MenuBase* BuildVideoMenu(SceneObject& root, Say say) {
    engine::Image* panel = Panel(root, "Video Menu", {{1, 0.5f}, {1, 0.5f}, {-600, 10}, {1140, 920}}, kPanel);
    SceneObject& page = panel->Owner();
    UIAnimator* animator = content::menus::AddShowHide(page, false);
    auto* menu = content::menus::AddMenu<MenuBase>(page, "video", animator);
    Localize(*Text(page, "Title", TopLeft({0, 20}, {1140, 80}), "Videos", 52, kText), "dev.ui_demo.videos");

    // The screen: a dark frame, and the video's picture over it while a playback is open.
    engine::Image* frame = Panel(page, "Screen", TopLeft({370, 130}, {720, 405}), Color::FromHex("#0b1118"));
    Text(frame->Owner(), "Hint", Place::Fill(), "Pick a video", 34, kMuted);
    auto* picture =
        Element(frame->Owner(), "Picture", Place::Fill())->Owner().AddComponent<engine::VideoImage>();
    picture->raycastTarget = false;
    // Starts disabled so that the hint in the same frame is what the player sees before a playback
    // opens.
    picture->SetEnabled(false);
    engine::Slider* seek = SliderWidget(page, "Seek", TopLeft({370, 555}, {720, 50}), kButton, kAccent);
    seek->navigation.mode = engine::Navigation::Mode::None;  // the arrows are the player's 5 s jumps

    auto* ui = page.AddComponent<VideoPlayerUI>();
    ui->_videoImage = picture;
    // The UI and the picture must share this one player: the UI controls it and the picture draws
    // from it.
    ui->_videoPlayer = page.AddComponent<engine::VideoPlayer>();
    picture->player = ui->_videoPlayer;
    ui->slider = seek;
    // Each listener keeps its own copy of `say`, since the listeners outlive this function's
    // parameter.
    ui->OnPlay.AddPersistentListener([say] { say("video play"); });
    ui->OnPause.AddPersistentListener([say] { say("video pause"); });
    ui->OnStop.AddPersistentListener([say] { say("video stop"); });
    engine::Ref<VideoPlayerUI> uiRef(ui);

    // The clip cards.
    const std::vector<VideoInfo> videos = Videos();
    // Shared by the card callbacks and the Play button, and kept alive by them after this function
    // returns. It starts as the first clip, so Play has something to open before a card is
    // pressed.
    auto current = std::make_shared<VideoInfo>(videos.front());
    for (size_t i = 0; i < videos.size(); ++i) {
        const VideoInfo& info = videos[i];
        // Cards are 120 high at a step of 140, which leaves gaps of 20: the third (i = 2) starts
        // at y = 130 + 280 = 410. The button's own caption is empty because a localized title is
        // added below.
        engine::Button* card = TextButton(page, fmt::format("Video {}", i + 1),
                                          TopLeft({40, 130 + 140 * static_cast<float>(i)}, {300, 120}), "",
                                          kButton, [uiRef, info, current] {
                                              // Returning before the assignment keeps `current` on
                                              // the earlier choice when this card has no clip.
                                              if (!uiRef || !info.video) return;
                                              *current = info;
                                              uiRef->Play(info.video, info.volume);
                                          });
        card->SetInteractable(info.video != nullptr);
        engine::Image* thumb =
            Panel(card->Owner(), "Thumbnail", {{0, 0.5f}, {0, 0.5f}, {52, 0}, {64, 64}}, kAccent);
        thumb->sprite = info.thumbnail;
        // The thumbnail and the title ignore raycasts, so a press on either reaches the card
        // behind them.
        thumb->raycastTarget = false;
        engine::Label* title = Text(card->Owner(), "Title", {{0, 0}, {1, 1}, {45, 0}, {-110, 0}},
                                    info.titleId, 25, kText, engine::Label::Alignment::MiddleLeft);
        title->raycastTarget = false;
        Localize(*title, info.titleId);
    }

    // The controls under the screen.
    engine::Label* clock = Text(page, "Clock", TopLeft({370, 615}, {720, 44}), "closed", 28, kMuted);
    struct Control {
        const char* name;
        const char* text;
        std::function<void()> press;
    };
    const std::vector<Control> controls = {
        {"Play", "Play",
         [uiRef, current] {
             // `current` has no clip if the first one failed to load and no other card has been
             // chosen; Play then does nothing.
             if (uiRef && current->video) uiRef->Play(current->video, current->volume);
         }},
        {"Pause", "Pause",
         [uiRef] {
             if (uiRef) uiRef->Pause();
         }},
        {"Stop", "Stop",
         [uiRef] {
             if (uiRef) uiRef->Stop();
         }},
        {"Back 5", "-5 s",
         [uiRef] {
             if (uiRef) uiRef->AddTime(-5.0f);
         }},
        {"Forward 5", "+5 s",
         [uiRef] {
             if (uiRef) uiRef->AddTime(5.0f);
         }},
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        // Buttons 132 wide at a step of 148 leave gaps of 16, so the fifth starts at x = 370 + 592
        // = 962. Only Play, the first entry, gets the accent colour.
        TextButton(page, controls[i].name, TopLeft({370 + 148 * static_cast<float>(i), 680}, {132, 76}),
                   controls[i].text, i == 0 ? kAccent : kButton, controls[i].press);
    }
    engine::Button* autoStop = TextButton(page, "Auto Stop", TopLeft({370, 780}, {300, 70}), "Auto stop: off",
                                          kButton, [uiRef, say] {
                                              if (!uiRef) return;
                                              // The flag is flipped first, so `say` reports the
                                              // new state; DemoVideoClock brings the caption up to
                                              // date.
                                              uiRef->autoStop = !uiRef->autoStop;
                                              say(uiRef->autoStop ? "auto stop on" : "auto stop off");
                                          });
    Text(page, "Keys", TopLeft({690, 780}, {420, 70}), "Space, arrows, Escape", 26, kMuted,
         engine::Label::Alignment::MiddleLeft);
    auto* clockComponent = page.AddComponent<DemoVideoClock>();
    clockComponent->ui = ui;
    clockComponent->time = clock;
    // TextButton returns the button, so its caption is fetched from the children for the clock to
    // rewrite.
    clockComponent->autoStop = autoStop->Owner().GetComponentInChildren<engine::Label>();
    return menu;
}

}  // namespace devtools
