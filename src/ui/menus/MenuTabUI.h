#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
}
class MenuBase;
class UIAnimator;

// A tab of the menu bar: opens its menu, and is highlighted while that menu is the current one (or one
// of its own dialogs, named "<menu id>/...").
class MenuTabUI : public engine::Component {
public:
    engine::Ref<engine::Button> m_button;
    std::string menuId;
    engine::Ref<UIAnimator> m_selectedAnim;

    void OnFirstTick() override;
    void OnRemoved() override;

private:
    bool IsMine(const MenuBase* menu) const;
    engine::Subscription changes_;
};
