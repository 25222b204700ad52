/*
 * Checks the path of a setting from the preference store, through its value object, to the engine,
 * and back from the settings screens. StartManager plays an app start: it creates the manager with
 * a fresh set of values and steps frames so that the stored ones are applied. Tests write the
 * store before that call to imitate earlier runs, or change a widget afterwards and read the store
 * and the engine. The later tests cover what listens to the settings or sits beside them: objects
 * and cameras switched by quality, frame rate targets and the camera's fit to the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/display/CameraPostProcessingByQuality.h"
#include "app/display/FPSController.h"
#include "app/display/FitGameIntoCamera.h"
#include "app/display/ObjectsByQuality.h"
#include "app/settings/PreferencesManager.h"
#include "app/settings/screens/AudioSettings.h"
#include "app/settings/screens/GeneralSettings.h"
#include "app/settings/screens/VideoSettings.h"
#include "content/app/PreferencesContent.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/localization/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/LocalizedDropdown.h"
#include "platform/ui/widgets/Slider.h"
#include "support/UiTest.h"

using engine::PreferenceStore;
using engine::SceneObject;
using namespace Utilities::Preferences;

namespace {

class PreferencesTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // English is added first, which makes it the language used when none is stored or the
        // stored one is unknown.
        engine::Localization::AddLanguage("English", {{"settings.more.control.tap", "Tap"}});
        engine::Localization::AddLanguage("Deutsch", {{"settings.more.control.tap", "Tippen"}});
        // Tests count on starting from level 2: the first quality change recorded further down is
        // from 2 to 1.
        engine::QualitySettings::SetQualityLevel(2);
    }
    // The settings manager as the "App" template holds it, with its stored values applied (two frames).
    PreferencesVars& StartManager() {
        // Each call makes a new object and overwrites the manager pointer. A test that imitates a
        // restart destroys the previous owner first, so that two managers do not run side by side.
        auto* app = SceneObject::Create("App");
        manager = app->AddComponent<PreferencesManager>();
        manager->values = content::MakePreferencesVars();
        Frames(3);
        return *manager->values;
    }
    static float MixerDb(const PreferencesVars& vars, const std::string& parameter) {
        // The start value lies far outside the -60 to 20 decibels expected here, so a parameter
        // the mixer leaves unset cannot pass for a real one.
        float db = -999;
        vars.masterVolume.mixer->GetFloat(parameter, db);
        return db;
    }
    engine::Slider* AddSlider() {
        engine::Image* back = AddImage(*root, "Slider", {100, 500}, {1100, 540});
        return back->Owner().AddComponent<engine::Slider>();
    }
    // A dropdown with its localized options, built as a template would.
    std::pair<engine::Dropdown*, engine::LocalizedDropdown*> AddDropdown(float y) {
        engine::Image* back = AddImage(*root, "Dropdown", {100, y}, {500, y + 60});
        auto* dropdown = back->Owner().AddComponent<engine::Dropdown>();
        // Both components sit on the same object, which owns them; the caller gets plain pointers
        // to wire into a screen.
        return {dropdown, back->Owner().AddComponent<engine::LocalizedDropdown>()};
    }
    PreferencesManager* manager = nullptr;
};

TEST_F(PreferencesTest, AFreshInstallReadsTheDefaults) {
    PreferencesVars& vars = StartManager();
    EXPECT_FLOAT_EQ(vars.masterVolume.Value(), 0.1f);
    EXPECT_EQ(vars.quality.Value(), 2);
    EXPECT_EQ(vars.controls.Value(), ControlSettings::kSwipe);
    EXPECT_EQ(vars.language.Value(), "English");  // the first language of the tables
    EXPECT_EQ(vars.framerate.Value(), 0);         // 240 frames per second
    EXPECT_FLOAT_EQ(MixerDb(vars, "Vol_Master"), 0.0f);
}

TEST_F(PreferencesTest, VolumeSlidersStoreAndApplyDecibelsAtOnce) {
    PreferencesVars& vars = StartManager();
    engine::Engine::BeginBuild();
    auto* screen = SceneObject::Create("Audio", root)->AddComponent<Settings::AudioSettings>();
    // The slider is wired in before EndBuild and before any frame runs, so the screen already has
    // it when it fills in the stored volume.
    screen->masterVolume.slider.slider = AddSlider();
    engine::Engine::EndBuild();
    Frames(1);
    engine::Slider* slider = screen->masterVolume.slider.slider.Get();
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
    struct Case {
        float slider, stored, db;
    };
    // Decibels are 20 * log10(value) + 20: 1.0 gives 20, 0.1 gives 0 and 0.0001 gives -60. Zero
    // has no logarithm, so the slider's 0 is stored as 0.0001.
    for (Case c : {Case{1.0f, 1.0f, 20.0f}, Case{0.1f, 0.1f, 0.0f}, Case{0.0f, 0.0001f, -60.0f}}) {
        slider->SetValue(c.slider);
        EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("settings.volume.master"), c.stored);
        EXPECT_NEAR(MixerDb(vars, "Vol_Master"), c.db, 1e-4) << c.slider;
    }
}

TEST_F(PreferencesTest, StoredValuesTheSettingCannotUseFallBackToTheDefaultWithAWarning) {
    struct Case {
        const char* key;
        std::function<void()> store;
        std::function<bool(PreferencesVars&)> readsDefault;
    };
    // The cases cover three ways a stored value can be unusable: a number out of range (volume 5,
    // quality 7, frame rate -3), a value of the wrong type (text for a volume, 1.5 for a quality
    // index), and a text that names no known option.
    const std::vector<Case> cases = {
        {"settings.volume.music", [] { PreferenceStore::SetFloat("settings.volume.music", 5.0f); },
         [](PreferencesVars& v) { return v.musicVolume.Value() == 0.1f; }},
        {"settings.volume.sfx", [] { PreferenceStore::SetString("settings.volume.sfx", "loud"); },
         [](PreferencesVars& v) { return v.sfxVolume.Value() == 0.1f; }},
        {"settings.quality", [] { PreferenceStore::SetInt("settings.quality", 7); },
         [](PreferencesVars& v) { return v.quality.Value() == 2; }},
        {"settings.quality", [] { PreferenceStore::SetFloat("settings.quality", 1.5f); },
         [](PreferencesVars& v) { return v.quality.Value() == 2; }},
        {"settings.framerate", [] { PreferenceStore::SetInt("settings.framerate", -3); },
         [](PreferencesVars& v) { return v.framerate.Value() == 0; }},
        {"settings.controls",
         [] { PreferenceStore::SetString("settings.controls", "settings.more.control.fly"); },
         [](PreferencesVars& v) { return v.controls.Value() == ControlSettings::kSwipe; }},
        {"settings.language", [] { PreferenceStore::SetString("settings.language", "Klingon"); },
         [](PreferencesVars& v) { return v.language.Value() == "English"; }},
    };
    for (const Case& c : cases) {
        // The value is stored before the manager exists, so the start itself has to cope with it.
        c.store();
        PreferencesVars& vars = StartManager();  // applies every setting at start: nothing breaks
        EXPECT_TRUE(c.readsDefault(vars)) << c.key;
        EXPECT_TRUE(Logged(std::string("Preference \"") + c.key)) << c.key;
        // Manager, key and log are all cleared between cases. Two cases share the key
        // "settings.quality", and a warning left from the first would let the second pass without
        // one of its own.
        engine::Engine::Destroy(manager->Owner());
        Frames(1);
        PreferenceStore::DeleteKey(c.key);
        engine::Log::ClearRecent();
    }
    // The quality dropdown opens on the default rather than past its options.
    PreferenceStore::SetInt("settings.quality", 9);
    StartManager();
    engine::Engine::BeginBuild();
    auto* video = SceneObject::Create("Video", root)->AddComponent<Settings::VideoSettings>();
    auto [dropdown, localized] = AddDropdown(300);
    video->quality.dropdown.dropdown = dropdown;
    video->quality.dropdown.localization = localized;
    engine::Engine::EndBuild();
    Frames(1);
    EXPECT_EQ(dropdown->Value(), 2);
    // The tables from SetUp hold no quality names, so the option is recognised by its id rather
    // than by its shown text.
    EXPECT_EQ(localized->OptionIds().at(0), "settings.video.quality.Low");
}

TEST_F(PreferencesTest, GeneralScreenSwitchesLanguageAndControlModeAndTheNextStartAppliesThem) {
    PreferencesVars& vars = StartManager();
    engine::Engine::BeginBuild();
    auto* general = SceneObject::Create("General", root)->AddComponent<Settings::GeneralSettings>();
    auto [language, languageOptions] = AddDropdown(700);
    auto [controls, controlOptions] = AddDropdown(500);
    general->language.dropdown.dropdown = language;
    general->language.dropdown.localization = languageOptions;
    general->controls.dropdown.dropdown = controls;
    general->controls.dropdown.localization = controlOptions;
    engine::Engine::EndBuild();
    Frames(1);
    // Records each language announced. The subscription refers to this local, which is why it is
    // removed before the restart part switches languages again.
    std::vector<std::string> switched;
    auto sub = engine::Localization::OnLanguageChanged().Subscribe(
        [&](const std::string& l) { switched.push_back(l); });
    ASSERT_EQ(language->options.size(), 2u);
    // Everything up to the restart is checked without stepping a frame: a dropdown change is
    // stored, applied and announced within SetValue.
    language->SetValue(1);
    EXPECT_EQ(switched, std::vector<std::string>{"Deutsch"});
    EXPECT_EQ(PreferenceStore::GetString("settings.language"), "Deutsch");
    EXPECT_EQ(controls->options.at(1).text, "Tippen");  // shown translated, stored by id
    controls->SetValue(1);
    EXPECT_EQ(PreferenceStore::GetString("settings.controls"), ControlSettings::kTap);
    EXPECT_EQ(ControlSettings::AppliedMode(), 1);
    EXPECT_EQ(UserInfo::TouchMovementType(), TouchMovementType::Tap);
    // Going back to 0 shows that the mode follows in both directions; the return to 1 leaves "Tap"
    // stored for the restart below.
    controls->SetValue(0);
    EXPECT_EQ(UserInfo::TouchMovementType(), TouchMovementType::Swipe);
    controls->SetValue(1);
    engine::Localization::OnLanguageChanged().Unsubscribe(sub);

    // The next start: a fresh run applies what was stored.
    engine::Engine::Destroy(manager->Owner());
    Frames(1);
    // Moves the current language away from the stored one without touching the store, so "Deutsch"
    // after the start can only have come from the stored value.
    engine::Localization::SetLanguage("English");
    PreferenceStore::SetString("settings.controls", ControlSettings::kSwipe);
    PreferenceStore::SetString("settings.controls", ControlSettings::kTap);
    StartManager();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Deutsch");
    EXPECT_EQ(ControlSettings::AppliedMode(), 1);
    (void)vars;
}

TEST_F(PreferencesTest, AnEmptyStoredLanguageStoresAndAppliesTheFirstLanguage) {
    PreferenceStore::SetString("settings.language", "");
    // Starting from the second language makes sure that ending on English is the work of the start
    // and not a leftover.
    engine::Localization::SetLanguage("Deutsch");
    StartManager();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(PreferenceStore::GetString("settings.language"), "English");
}

TEST_F(PreferencesTest, QualityChangeSwitchesObjectsByTheirLevels) {
    PreferencesVars& vars = StartManager();
    auto* effects = SceneObject::Create("Effects", root)->AddComponent<ObjectsByQuality>();
    // Level is a set of bits, one per quality level. With Low and High set, level 1 switches the
    // object off and level 2 switches it on again.
    effects->Level = ObjectsByQuality::Low | ObjectsByQuality::High;
    Frames(1);
    std::vector<std::pair<int, int>> changes;
    vars.quality.OnQualityChange.Subscribe([&](int a, int b) { changes.emplace_back(a, b); });
    // SetValue writes the store and ApplyStored passes the stored value on to the engine.
    // ApplyValue below takes the level directly.
    vars.quality.SetValue(1);
    vars.quality.ApplyStored();
    EXPECT_EQ(PreferenceStore::GetInt("settings.quality"), 1);
    EXPECT_FALSE(effects->Owner().ActiveSelf());
    vars.quality.ApplyValue(2);
    EXPECT_TRUE(effects->Owner().ActiveSelf());
    // Each pair is the old level followed by the new one.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}}));
}

// Records whether the frame went through the screen effect's bend.
class BendingRenderer : public engine::NullRenderer {
public:
    // Accepting the target lets the frame go through the screen effect. If neither bent draw is
    // called, bentBy keeps its 0, which the test reads as no bend.
    bool BeginTarget(int, int, int, glm::vec2) override { return true; }
    void DrawTargetBent(int, float lens) override { bentBy = lens; }
    void DrawTargetBentAt(int, glm::vec2, float lens) override { bentBy = lens; }  // over a kept backdrop
    float bentBy = 0.0f;
};

TEST_F(PreferencesTest, CameraPostProcessingFollowsTheQualityLevels) {
    using AA = engine::Camera::AntialiasingMode;
    PreferencesVars& vars = StartManager();
    // The match's own camera, as the level template builds it: its effect is off at low quality.
    engine::Templates::Instantiate("Arena");
    // Low quality is applied before the new camera has had a frame, so the camera has to pick the
    // level up by itself when it starts.
    vars.quality.ApplyValue(0);
    Frames(1);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    auto* byQuality = camera->Owner().GetComponent<CameraPostProcessingByQuality>();
    ASSERT_TRUE(byQuality);
    EXPECT_FALSE(camera->renderPostProcessing);
    auto* volume = SceneObject::Create("Volume", root)->AddComponent<engine::PostProcessVolume>();
    volume->lensDistortion.intensity = 0.1f;
    struct Case {
        uint8_t levels;
        int quality;
        bool on;
    };
    const uint8_t mediumHigh = ObjectsByQuality::Medium | ObjectsByQuality::High;
    // Each case asks for another quality than the one before it (0, then 2, 0, 1, 0, 2, 1), so
    // each ApplyValue is a real change that makes the camera look at its new Level. With None no
    // level matches, and the effect is off.
    for (Case c : {Case{mediumHigh, 2, true}, Case{mediumHigh, 0, false}, Case{mediumHigh, 1, true},
                   Case{ObjectsByQuality::Low, 0, true}, Case{ObjectsByQuality::Low, 2, false},
                   Case{ObjectsByQuality::None, 1, false}}) {
        byQuality->Level = c.levels;
        vars.quality.ApplyValue(c.quality);  // the settings screen's change reaches the camera
        Frames(1);
        EXPECT_EQ(camera->renderPostProcessing, c.on) << int(c.levels) << " at " << c.quality;
        EXPECT_EQ(camera->antialiasing, c.on ? AA::FastApproximate : AA::None) << int(c.levels);
        EXPECT_TRUE(camera->Owner().ActiveSelf()) << "the camera is never switched off";
        // A new renderer for each case starts at 0, so a bend from an earlier case cannot carry
        // over.
        BendingRenderer renderer;
        engine::RenderSystem::Render(renderer);
        EXPECT_FLOAT_EQ(renderer.bentBy, c.on ? 0.1f : 0.0f) << "the shots' bend follows the switch";
    }
}

TEST_F(PreferencesTest, FrameRateLimitAndTargets) {
    PreferencesVars& vars = StartManager();
    // The value is an index into a list of limits and not a rate: 2 means 60 frames per second.
    // Both 4 and the larger 7 give -1.
    for (auto [index, fps] : std::vector<std::pair<int, int>>{{0, 240}, {2, 60}, {3, 30}, {4, -1}, {7, -1}}) {
        vars.framerate.ApplyValue(index);
        EXPECT_EQ(engine::Application::TargetFrameRate(), fps) << index;
    }
    SceneObject::Create("Fps", root)->AddComponent<FPSController>();
    // Adding the controller sets the target within the call. The loop above left it at -1, so 40
    // is the controller's doing.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 40);  // menus
    // A stored limit is not applied at start and does not change the targets.
    vars.framerate.SetValue(3);
    manager->LoadPreferences();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 40);
    SceneObject::Create("Fps", root)->AddComponent<FPSController>();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 40);
}

TEST_F(PreferencesTest, FitGameIntoCameraKeepsTheHeightUnlessTheScreenIsTooNarrow) {
    struct Case {
        int w, h;
        float ortho;
    };
    // The view must be at least about 10.44 units wide to each side. At 2400x1080 the height of
    // 5.62 gives 5.62 * 2.22 = 12.5, so it is kept. At 1024x768 it would give only 7.5, so the
    // size grows to 10.44 / 1.333 = 7.83.
    for (Case c : {Case{2400, 1080, 5.62f}, Case{1024, 768, 7.8336f}}) {
        engine::Screen::SetSize(c.w, c.h);
        auto* camera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        auto* fit = camera->Owner().AddComponent<FitGameIntoCamera>();
        // Called by hand to fill in the component's defaults before the frame in which the camera
        // is fitted.
        fit->OnEditorReset();
        Frames(1);
        EXPECT_NEAR(camera->orthographicSize, c.ortho, 1e-3) << c.w;
    }
}

}  // namespace
