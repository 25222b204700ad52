#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIAnimator;
class UIScreenConnector;
namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Utilities::UI {

// The scene's one tooltip: a label placed under the rectangle it explains, kept fully on screen. It
// moves only when shown. The first tooltip wins; a later one removes its object.
class Tooltip : public engine::Component {
public:
    engine::Ref<engine::Label> growthText;  // its rectangle's height places the tooltip
    engine::Ref<engine::Label> label;
    engine::Ref<UIScreenConnector> connector;
    engine::Ref<UIAnimator> anim;

    static Tooltip* Instance() { return instance_.Get(); }
    bool Showing() const;

    void Show(const std::string& text, const engine::RectTransform& target);
    void Hide();

    void OnCreated() override;
    void OnRemoved() override;

private:
    static inline engine::Ref<Tooltip> instance_;
};

}  // namespace Utilities::UI
