/*
 * Supplies the fade and zoom behind menus that show and hide, and the localized texts and buttons
 * the menu templates are built from. Each helper adds its components to the scene object and
 * returns the one a caller goes on to configure.
 */
#include "content/ui/MenuLook.h"

#include "app/audio/ButtonAudio.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/UIZoomAnimation.h"

namespace content::menus {

UIAnimator* AddShowHide(engine::SceneObject& o, bool shown, engine::RectTransform* zoomed, float zoomFrom) {
    auto* group = o.AddComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    // Input follows visibility from the start: a group built hidden must not catch touches meant
    // for what lies under it.
    group->interactable = group->blocksRaycasts = shown;
    auto* animator = o.AddComponent<UIAnimator>();
    animator->initialValue = shown;
    auto* fade = o.AddComponent<UIAlphaAnimation>();
    fade->info.cg = group;
    fade->info.duration = 0.18f;
    fade->info.initialValue = shown;
    animator->animations.emplace_back(fade);
    // The zoom needs both a rectangle and a start below 1: 0.9 gives a smallest scale of 0.9 by
    // 0.9, while the default of 1 leaves just the fade.
    if (zoomed && zoomFrom < 1.0f) {
        auto* zoom = o.AddComponent<UIZoomAnimation>();
        zoom->info.rt = zoomed;
        zoom->info.min = {zoomFrom, zoomFrom, 1};
        zoom->info.duration = 0.2f;
        animator->animations.emplace_back(zoom);
    }
    return animator;
}

engine::Label* LocalText(engine::SceneObject& parent, const std::string& name, const uikit::Place& place,
                         const std::string& id, const std::string& english, float size, engine::Color color,
                         engine::Label::Alignment alignment) {
    engine::Label* label = uikit::Text(parent, name, place, english, size, color, alignment);
    uikit::Localize(*label, id);
    return label;
}

engine::Button* LocalButton(engine::SceneObject& parent, const std::string& name, const uikit::Place& place,
                            const std::string& id, const std::string& english, engine::Color color,
                            float textSize) {
    engine::Button* button = uikit::TextButton(parent, name, place, english, color, {});
    engine::Label* label = button->Owner().GetComponentInChildren<engine::Label>();
    label->fontSize = textSize;
    uikit::Localize(*label, id);
    auto* audio = button->Owner().AddComponent<Utilities::UI::Audio::ButtonAudio>();
    audio->button = button;
    // A starting value: a caller can fetch the component and change the type, as the section tabs
    // do.
    audio->type = UIAudio::ButtonTypes::Default;
    return button;
}

}  // namespace content::menus
