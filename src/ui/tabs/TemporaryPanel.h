#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIAnimator;

// A reusable panel lent out for a while: its content is destroyed once it has finished hiding, and it is
// available again.
class TemporaryPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_contentContainer;
    engine::Ref<UIAnimator> m_anim;
    std::function<void(bool, bool)> OnAvailableChange;  // old, new; on every set

    engine::SceneObject* Container() const { return m_contentContainer.Get(); }
    bool IsAvailable() const { return m_isAvailable; }
    void SetIsAvailable(bool value);
    void Use();
    void Dispose();
    void OnCreated() override;

private:
    bool m_isAvailable = true;
};
