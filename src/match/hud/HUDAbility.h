#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}
class BarUI;
class UIAnimator;

namespace Abilities {

class AbilityBase;

// The ability bar and its combo counter: the bar shows the meter (hidden while empty), a glow while the
// ability runs, and "x3" while a combo runs. Given no ability it keeps the look of its template.
class HUDAbility : public engine::Component {
public:
    engine::Ref<UIAnimator> barAnim, executionAnim, comboAnim;
    engine::Ref<BarUI> bar;
    engine::Ref<engine::Label> comboText;
    float percentageToShowBar = 0.3f;  // carried, not read

    // With none nothing changes; another ability replaces the one followed.
    void Setup(const std::shared_ptr<AbilityBase>& newAbility);
    void Stop();
    void OnRemoved() override { Unbind(); }

private:
    void Unbind();
    std::weak_ptr<AbilityBase> ability_;
    engine::Subscription execute_, value_, combo_;
};

}  // namespace Abilities
