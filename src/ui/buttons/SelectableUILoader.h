#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Selectable;
}
class UIAnimator;

// A busy button: a click (or a finished hold) runs onSubmit with two callbacks; until either comes back
// the button is locked and shows its busy indicator, and further presses are ignored.
class SelectableUILoader : public engine::Component {
public:
    using Callback = std::function<void()>;
    engine::Ref<engine::Selectable> selectable;
    std::function<void(Callback onDone, Callback onError)> onSubmit;
    engine::Ref<UIAnimator> loadingAnim;

    bool IsLoading() const { return isLoading_; }
    virtual void Execute();
    void OnCreated() override;

private:
    void EndBusy();
    bool isLoading_ = false;
};
