#pragma once
#include <string>

#include "content/ui/UiBuilder.h"
#include "platform/core/Color.h"

class MenuBase;
class UIAnimator;

// The menus' shared look and the small pieces every menu template uses.
namespace content::menus {

inline const engine::Color kBackground = engine::Color::FromHex("#101823");
inline const engine::Color kPanel = engine::Color::FromHex("#1b2836");
inline const engine::Color kPanelLight = engine::Color::FromHex("#26384a");
inline const engine::Color kButton = engine::Color::FromHex("#2f4a66");
inline const engine::Color kAccent = engine::Color::FromHex("#e0a030");
inline const engine::Color kText = engine::Color::FromHex("#e8eef4");
inline const engine::Color kMuted = engine::Color::FromHex("#9fb4c8");

// A fade (and, with `zoomFrom` below 1, a zoom of `zoomed`) shown and hidden by an animator on `o`.
UIAnimator* AddShowHide(engine::SceneObject& o, bool shown, engine::RectTransform* zoomed = nullptr,
                        float zoomFrom = 1.0f);
// A menu of the navigator on `o`, shown and hidden by `animator`.
template <class Menu>
Menu* AddMenu(engine::SceneObject& o, const std::string& id, UIAnimator* animator) {
    auto* menu = o.AddComponent<Menu>();
    menu->menuName = menu->menuId = id;
    menu->animator = animator;
    return menu;
}
// A localized text.
engine::Label* LocalText(engine::SceneObject& parent, const std::string& name, const uikit::Place& place,
                         const std::string& id, const std::string& english, float size,
                         engine::Color color = kText,
                         engine::Label::Alignment alignment = engine::Label::Alignment::MiddleCenter);
// A button with a localized label.
engine::Button* LocalButton(engine::SceneObject& parent, const std::string& name, const uikit::Place& place,
                            const std::string& id, const std::string& english, engine::Color color,
                            float textSize = 32);

}  // namespace content::menus
