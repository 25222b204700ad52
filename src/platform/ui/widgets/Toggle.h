#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch: a click, or Return while selected, flips it. Its check graphic is shown while on.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    BoundEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClicked(PointerEventData& event) override;
    void OnSubmit() override;
    void OnCreated() override;
    void OnFirstTick() override { Set(isOn_, false); }

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
};

}  // namespace engine
