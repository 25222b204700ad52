/*
 * Plays short generated clips in the video screen and checks what the playback takes from the game
 * and gives back: the mixer's master level, the input focus and the selected object. The fixture
 * sets a known volume and focus, records the level, and builds a screen wired to a slider and an
 * event log. The tests then open a clip and end it by Stop, by reaching its end, by Escape, by
 * removing the screen or by quitting, and compare the result with the recorded state. Seeking is
 * covered through the slider, AddTime and the keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/settings/PreferencesManager.h"
#include "content/app/PreferencesContent.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/video/VideoImage.h"
#include "platform/video/VideoPlayer.h"
#include "support/UiTest.h"
#include "support/VideoClips.h"
#include "ui/InputManager.h"
#include "ui/widgets/VideoPlayerUI.h"

using engine::SceneObject;
using Utilities::Preferences::PreferencesManager;

namespace {

class VideoPlayerUITest : public testsupport::UiTest {
protected:
    // The level is read after ApplyStored has pushed the volume of 0.5 to the mixer, so gameDb is
    // what a closed playback must restore. The focus is set to "menu" last, as the value the first
    // Play will find.
    void SetUp() override {
        UiTest::SetUp();
        root->AddComponent<InputManager>();
        auto* manager = SceneObject::Create("App")->AddComponent<PreferencesManager>();
        manager->values = content::MakePreferencesVars();
        Frames(3);
        manager->values->masterVolume.SetValue(0.5f);
        manager->values->masterVolume.ApplyStored();
        gameDb = MasterDb();
        InputManager::Select(std::string("menu"));
    }
    static float MasterDb() {
        // A level no test expects, so a parameter the mixer does not know shows up as a failed
        // comparison.
        float db = -999.0f;
        PreferencesManager::Values()->masterVolume.mixer->GetFloat("Vol_Master", db);
        return db;
    }
    // The screen as a template builds it: the video image, the slider and the component wired first.
    VideoPlayerUI* MakeScreen(bool autoStop = false) {
        engine::Engine::BeginBuild();
        engine::Image* back = AddImage(*root, "Video Screen", {0, 0}, {1920, 1080});
        auto* image = SceneObject::Create("Picture", &back->Owner())->AddComponent<engine::VideoImage>();
        // The picture starts disabled, which lets Open() and ExpectClosed() tell whether the
        // playback itself switched it on and off.
        image->SetEnabled(false);
        slider = AddImage(*root, "Seek", {100, 40}, {1820, 80})->Owner().AddComponent<engine::Slider>();
        slider->navigation.mode = engine::Navigation::Mode::None;  // the arrows are the player's jumps
        ui = back->Owner().AddComponent<VideoPlayerUI>();
        ui->_videoImage = image;
        ui->slider = slider;
        ui->autoStop = autoStop;
        ui->OnPlay.AddPersistentListener([this] { log.push_back("play"); });
        ui->OnPause.AddPersistentListener([this] { log.push_back("pause"); });
        ui->OnStop.AddPersistentListener([this] { log.push_back("stop"); });
        engine::Engine::EndBuild();
        // The player is read from the component after EndBuild, once its hooks have run.
        image->player = ui->_videoPlayer;
        return ui;
    }
    engine::VideoPlayer& Player() { return *ui->_videoPlayer; }
    bool Open() const { return ui->isPlaying && ui->_videoImage->Enabled(); }
    // Closed, with the game's volume and focus back as they were.
    void ExpectClosed(const char* when) {
        EXPECT_FALSE(ui->isPlaying) << when;
        EXPECT_FALSE(ui->CurrentClip) << when;
        EXPECT_FALSE(ui->_videoImage->Enabled()) << when;
        EXPECT_FLOAT_EQ(MasterDb(), gameDb) << when;
        EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>("menu")) << when;
    }

    // MakeScreen replaces both pointers but leaves the log alone, so a test that builds several
    // screens has to clear the log itself.
    VideoPlayerUI* ui = nullptr;
    engine::Slider* slider = nullptr;
    std::vector<std::string> log;
    float gameDb = 0.0f;
};

TEST_F(VideoPlayerUITest, PlaySilencesTheGameAndStopGivesBackWhatTheFirstPlayFound) {
    MakeScreen();
    engine::Button* button =
        AddImage(*root, "Button", {10, 10}, {20, 20})->Owner().AddComponent<engine::Button>();
    eventSystem->SetSelectedObject(&button->Owner());
    const auto first = testsupport::CountingClip(20, 10), second = testsupport::CountingClip(30, 10);
    // The mixer goes down to -80 dB for the whole game, so the clip's sound is set directly on the
    // player and has to include the master volume itself: 0.5 * 0.25 = 0.125.
    ui->Play(first, 0.25f);
    EXPECT_TRUE(Open());
    EXPECT_FLOAT_EQ(MasterDb(), -80.0f);
    EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>("video_player"));
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), nullptr) << "the menu's selection is cleared";
    EXPECT_FLOAT_EQ(Player().GetDirectAudioVolume(0), 0.5f * 0.25f) << "master volume times the video's";
    EXPECT_TRUE(Player().IsPlaying());

    // A second Play while open switches the clip but keeps what the first one saved.
    ui->Play(second, 1.0f);
    EXPECT_EQ(Player().Clip(), second);
    // At this point the mixer is at -80 dB and the focus is "video_player". Saving them again
    // would make Stop restore silence and the player's own focus.
    EXPECT_FLOAT_EQ(ui->previousVolume, gameDb);
    EXPECT_EQ(ui->previousFocus, std::optional<std::string>("menu"));
    EXPECT_FLOAT_EQ(Player().GetDirectAudioVolume(0), 0.5f);
    ui->Pause();
    EXPECT_FALSE(Player().IsPlaying());
    ui->Stop();
    ExpectClosed("after Stop");
    EXPECT_FALSE(Player().Clip());
    EXPECT_EQ(log, (std::vector<std::string>{"play", "play", "pause", "stop"}));

    // A Stop with nothing open leaves the volume and focus the game has now.
    PreferencesManager::Values()->masterVolume.mixer->SetFloat("Vol_Master", 3.0f);
    InputManager::Select(std::string("window"));
    // Both values differ from those saved earlier, so a Stop that restored them a second time
    // would be noticed.
    ui->Stop();
    EXPECT_FLOAT_EQ(MasterDb(), 3.0f);
    EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>("window"));
    // Without a clip nothing opens, so nothing silenced can be saved as the game's volume.
    ui->Play(nullptr, 1.0f);
    EXPECT_FALSE(ui->isPlaying);
    EXPECT_FLOAT_EQ(MasterDb(), 3.0f);
}

TEST_F(VideoPlayerUITest, AutoStopClosesAtTheEnd) {
    struct Case {
        const char* name;
        bool autoStop;
        float seekTo;  // slider value set by the player, or below 0 to let it play through
        bool closed;
    };
    for (Case c :
         {Case{"plays through", true, -1.0f, true}, Case{"seeks to the last frame", true, 1.0f, true},
          Case{"without autoStop", false, -1.0f, false}}) {
        MakeScreen(c.autoStop);
        ui->Play(testsupport::CountingClip(20, 10), 1.0f);  // 2 s
        // The slider runs from 0 to 1 over the clip, so 1 lands on the last frame and must close
        // the screen just as playing through does.
        if (c.seekTo >= 0.0f) slider->SetValue(c.seekTo);
        // 2.5 seconds, enough for the 2 second clip to reach its end.
        Frames(150);
        if (c.closed) {
            ExpectClosed(c.name);
        } else {
            EXPECT_TRUE(Open()) << c.name;
            // Frames count from 0, so 19 is the last of 20.
            EXPECT_EQ(Player().Frame(), 19) << c.name << ": stays on the last frame";
            EXPECT_FLOAT_EQ(MasterDb(), -80.0f) << c.name;
            // Without autoStop the volume and focus are still taken. They have to be given back
            // before the next case opens a screen.
            ui->Stop();
        }
        engine::Engine::Destroy(ui->Owner());
        Frames(1);
    }
}

TEST_F(VideoPlayerUITest, SliderAndKeysSeekWithinTheClip) {
    MakeScreen();
    ui->Play(testsupport::CountingClip(100, 10), 1.0f);  // 10 s
    Frames(30);
    // Half a second of 10 is 0.05. The tolerance is a little over one clip frame, which is 0.01 of
    // the slider.
    EXPECT_NEAR(slider->Value(), 0.05f, 0.011f) << "the slider follows the playback";
    slider->SetValue(0.5f);
    EXPECT_EQ(Player().Frame(), 50);
    // AddTime keeps the result within the clip: 5 - 20 stops at 0, and further down 7.5 + 20 stops
    // at 10.
    ui->AddTime(-20.0f);
    EXPECT_EQ(Player().Time(), 0.0);
    ui->AddTime(7.5f);
    EXPECT_DOUBLE_EQ(Player().Time(), 7.5);
    ui->AddTime(20.0f);
    EXPECT_DOUBLE_EQ(Player().Time(), 10.0);
    // Back from 10 to 5 seconds, so that the left arrow's jump of 5 ends at 0.
    ui->AddTime(-5.0f);

    PressKey(engine::Key::LeftArrow);
    EXPECT_NEAR(Player().Time(), 0.0, 0.1);  // a key press takes two frames
    PressKey(engine::Key::RightArrow);
    EXPECT_NEAR(Player().Time(), 5.0, 0.1);
    PressKey(engine::Key::Space);
    EXPECT_TRUE(Player().IsPaused());
    PressKey(engine::Key::Space);
    EXPECT_TRUE(Player().IsPlaying());
    // Pause() called from code does raise the pause event, as the first test shows; the key
    // changes the playback without it.
    EXPECT_EQ(log, (std::vector<std::string>{"play"})) << "Space raises no events";

    // Out of focus (a window over it) the keys do nothing.
    InputManager::Select(std::string("window"));
    const double at = Player().Time();
    PressKey(engine::Key::RightArrow);
    PressKey(engine::Key::Escape);
    EXPECT_NEAR(Player().Time(), at, 0.1);
    EXPECT_TRUE(ui->isPlaying);
    // Giving the focus back to the player makes its keys work again, so this Escape closes the
    // screen where the one before did not.
    InputManager::Select(ui);
    PressKey(engine::Key::Escape);
    Frames(1);
    ExpectClosed("after Escape");

    // Closed, a drag of the slider seeks nothing.
    slider->SetValue(0.7f);
    // A player without a clip reports frame -1, so the slider change has not brought one back.
    EXPECT_EQ(Player().Frame(), -1);
}

TEST_F(VideoPlayerUITest, RemovingTheScreenOrQuittingClosesAnOpenPlayback) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The lambda captures the fixture and reads ui when it runs. While this list is built ui is
    // still null, and MakeScreen sets it inside the loop.
    for (const Case& c : {Case{"removed", [this] { engine::Engine::Destroy(ui->Owner()); }},
                          Case{"app quit", [] { engine::Engine::DispatchAppQuit(); }}}) {
        MakeScreen();
        log.clear();
        ui->Play(testsupport::CountingClip(20, 10), 1.0f);
        c.end();
        Frames(1);
        // Checked by hand instead of with ExpectClosed, which reads ui and its image; in the first
        // case both are gone by now.
        EXPECT_FLOAT_EQ(MasterDb(), gameDb) << c.name;
        EXPECT_EQ(InputManager::CurrentFocus(), std::optional<std::string>("menu")) << c.name;
        // A single "stop" entry, although nobody called Stop().
        EXPECT_EQ(log, (std::vector<std::string>{"play", "stop"})) << c.name;
    }
}

}  // namespace
