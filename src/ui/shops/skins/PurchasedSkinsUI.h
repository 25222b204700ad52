#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

// The owned skin lines, one button each, in the order the player came to own them.
class PurchasedSkinsUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_skinsContainer;
    engine::Template m_skinContainerUITemplate;  // a SkinContainerSelectorUI
    std::set<std::string> containers;
    // A line taken back (a purchase that could not be charged) leaves the list again.
    std::map<std::string, engine::Ref<engine::SceneObject>> selectors;

    void OnFirstTick() override;
    void CreateContainer(const std::string& containerId);
};
