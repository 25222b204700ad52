#pragma once
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/MenuBase.h"

namespace HUD {

// The weapon selection: an entry per owned line, sorted by line id, a newly bought line at the end.
class WeaponMenu : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_container;
    engine::Template m_weaponUI;  // a WeaponContainerSelectorUI
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<MenuBase> m_menu;  // the screen it lives in
    std::set<std::string> _containers;

    void OnFirstTick() override { Setup(); }
    void Setup();
    void CreateEntry(const std::string& lineId);

private:
    bool hasEvents = false;
};

}  // namespace HUD
