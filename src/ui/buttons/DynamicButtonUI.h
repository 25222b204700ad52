#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Image;
class LocalizedLabel;
}  // namespace engine

// One look of a button with states: its icon (the game draws shapes, so the icon is its colour) and the
// text ids of its title and subtitle.
struct DynamicButtonState {
    std::string name;
    engine::Color icon = engine::Color::White();
    std::string title;
    std::string subtitle;
};

// A button that shows one of several named states.
class DynamicButtonUI : public engine::Component {
public:
    int firstState = -1;  // shown at creation; -1 for none
    engine::Ref<engine::Button> button;
    std::vector<DynamicButtonState> states;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::LocalizedLabel> localizeTitle;
    engine::Ref<engine::LocalizedLabel> localizeSubtitle;

    const DynamicButtonState* CurrentState() const { return current_; }
    // Needs a valid index (an invalid one is ignored).
    void SetState(int index);
    // The first state of that name; nothing when there is none.
    void SetState(const std::string& name);
    void OnCreated() override;

private:
    const DynamicButtonState* current_ = nullptr;
};
