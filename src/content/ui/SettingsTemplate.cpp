/*
 * Builds the settings window as a tree of scene objects and registers that builder as a template.
 * BuildSettings lays a frame over the dimmed root, then for each tab makes a button, an underline
 * and a page, and lets the tab's build function fill the page. Each build function adds its
 * settings component to the page and stores pointers to the new widgets in that component's
 * fields. The TabMenu on the root receives page, button and underline together as one entry, which
 * ties the three to each other.
 */
#include <string>
#include <vector>

#include "app/settings/screens/AudioSettings.h"
#include "app/settings/screens/GeneralSettings.h"
#include "app/settings/screens/VideoSettings.h"
#include "content/ui/MenuLook.h"
#include "content/ui/MenuTemplates.h"
#include "platform/core/Templates.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/LocalizedDropdown.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/UIAnimator.h"
#include "ui/WindowMenu.h"
#include "ui/tabs/TabMenu.h"

// The settings window: General (language, control mode), Sound (five volumes) and Graphics (quality,
// frame rate) on three tabs.
namespace content::menus {

namespace {
using namespace content::uikit;
using Utilities::Preferences::Settings::AudioSettings;
using Utilities::Preferences::Settings::GeneralSettings;
using Utilities::Preferences::Settings::VideoSettings;

// Rows are 96 apart and their elements 70 high, which leaves 26 between them. In the 800 high
// frame a page is 800 - 120 - 140 = 540 high; the fifth row ends at 80 + 4 * 96 + 35 = 499, and a
// sixth would run past the bottom.
constexpr float kRowHeight = 96;

// A row: its name on the left, the widget's place on the right.
Place RowLabel(int row) {
    // The position is that of the element's centre, so half the width is added to the margin: 60 +
    // 210 puts the left edge of a 420 wide label 60 from the page's edge.
    return {{0, 1}, {0, 1}, {60 + 210, -80 - kRowHeight * static_cast<float>(row)}, {420, 70}};
}
Place RowWidget(int row) {
    return {{1, 1}, {1, 1}, {-60 - 260, -80 - kRowHeight * static_cast<float>(row)}, {520, 70}};
}

MenuBase* Page(engine::SceneObject& frame, const std::string& id) {
    // Leaves the top 140 of the body to the tab buttons: the page is 140 shorter than the body and
    // its centre sits 70 lower, so its bottom edge stays on the body's.
    engine::SceneObject& page = Element(frame, id, {{0, 0}, {1, 1}, {0, -70}, {0, -140}})->Owner();
    return AddMenu<MenuBase>(page, id, AddShowHide(page, false));
}

engine::Dropdown* DropdownRow(engine::SceneObject& page, int row, const std::string& id,
                              const std::string& english) {
    LocalText(page, id + " Label", RowLabel(row), id, english, 34, kText,
              engine::Label::Alignment::MiddleLeft);
    return DropdownWidget(page, id + " Dropdown", RowWidget(row), kButton);
}

void BuildGeneral(engine::SceneObject& page) {
    auto* screen = page.AddComponent<GeneralSettings>();
    engine::Dropdown* language = DropdownRow(page, 0, "settings.general.language", "Language");
    screen->language.dropdown.dropdown = language;
    // DropdownWidget puts the LocalizedDropdown on the dropdown's own object, which is why it can
    // be fetched from the owner here.
    screen->language.dropdown.localization = language->Owner().GetComponent<engine::LocalizedDropdown>();
    engine::Dropdown* controls = DropdownRow(page, 1, "settings.general.controls", "Movement");
    screen->controls.dropdown.dropdown = controls;
    screen->controls.dropdown.localization = controls->Owner().GetComponent<engine::LocalizedDropdown>();
    LocalText(page, "Controls Hint", {{0, 1}, {1, 1}, {0, -80 - kRowHeight * 2}, {-120, 60}},
              "settings.general.controls.hint", "Swipe or tap to hop between platforms on a touch screen", 26,
              kMuted);
}

void BuildSound(engine::SceneObject& page) {
    auto* screen = page.AddComponent<AudioSettings>();
    struct Row {
        AudioSettings::AudioVolumeSlider* slider;
        const char* id;
        const char* english;
    };
    // Each entry points at a field of the component just added, so the loop below wires the
    // sliders straight into it. The order here is the order on the page.
    const Row rows[] = {{&screen->masterVolume, "settings.sound.master", "Master"},
                        {&screen->musicVolume, "settings.sound.music", "Music"},
                        {&screen->sfxVolume, "settings.sound.sfx", "Effects"},
                        {&screen->uiVolume, "settings.sound.ui", "Interface"},
                        {&screen->ambienceVolume, "settings.sound.ambience", "Ambience"}};
    int i = 0;
    for (const Row& row : rows) {
        LocalText(page, std::string(row.id) + " Label", RowLabel(i), row.id, row.english, 34, kText,
                  engine::Label::Alignment::MiddleLeft);
        row.slider->slider.slider =
            SliderWidget(page, std::string(row.id) + " Slider", RowWidget(i), kPanelLight, kAccent);
        ++i;
    }
}

void BuildGraphics(engine::SceneObject& page) {
    auto* screen = page.AddComponent<VideoSettings>();
    engine::Dropdown* quality = DropdownRow(page, 0, "settings.video.quality", "Quality");
    screen->quality.dropdown.dropdown = quality;
    screen->quality.dropdown.localization = quality->Owner().GetComponent<engine::LocalizedDropdown>();
}

void BuildSettings(engine::SceneObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->Stretch();
    root.AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.6f};  // takes the clicks behind
    engine::Image* frame = Panel(root, "Frame", Place::Centre({1160, 800}), kPanel);
    auto* window = AddMenu<WindowMenu>(root, kSettingsMenu, AddShowHide(root, false, frame->Rect(), 0.9f));
    LocalText(frame->Owner(), "Title", {{0, 1}, {1, 1}, {0, -60}, {-120, 80}}, "settings.title", "Settings",
              52);
    // TextButton adds no listener for an empty callback; the one that hides the window is added
    // below.
    engine::Button* close =
        TextButton(frame->Owner(), "Close", {{1, 1}, {1, 1}, {-56, -56}, {72, 72}}, "\u2715", kButton, {});
    engine::Ref<WindowMenu> windowRef(window);
    close->onClick.AddPersistentListener([windowRef] {
        if (windowRef) windowRef->Hide();
    });

    engine::SceneObject& body =
        Element(frame->Owner(), "Body", {{0, 0}, {1, 1}, {0, -60}, {0, -120}})->Owner();
    auto* tabs = root.AddComponent<TabMenu>();
    tabs->ignoreMenuNavigation = true;
    struct TabSpec {
        const char* id;
        const char* english;
        void (*build)(engine::SceneObject&);
    };
    const TabSpec specs[] = {{"settings.tab.general", "General", BuildGeneral},
                             {"settings.tab.sound", "Sound", BuildSound},
                             {"settings.tab.graphics", "Graphics", BuildGraphics}};
    int i = 0;
    for (const TabSpec& spec : specs) {
        // The index advances here, giving centres at -340, 0 and 340; buttons 320 wide then stand
        // 20 apart.
        const float x = -340.0f + 340.0f * static_cast<float>(i++);
        engine::Button* button =
            LocalButton(body, std::string(spec.id) + " Tab", {{0.5f, 1}, {0.5f, 1}, {x, -40}, {320, 72}},
                        spec.id, spec.english, kPanelLight, 32);
        engine::Image* underline =
            Panel(button->Owner(), "Selected", {{0, 0}, {1, 0}, {0, 3}, {0, 6}}, kAccent);
        UIAnimator* highlight = AddShowHide(underline->Owner(), false);
        MenuBase* page = Page(body, spec.id);
        spec.build(page->Owner());
        tabs->tabs.push_back({page, button, highlight});
    }
    window->defaultUIElement = close;
}
}  // namespace

void RegisterSettingsTemplate() {
    engine::Templates::Register(kSettingsTemplate, BuildSettings);
}

}  // namespace content::menus
