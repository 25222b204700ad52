#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}
class ObjectiveBaseInfo;
class ObjectivesManager;
class UIAnimator;

// One row of an objectives list: the objective's text with its numbers, and a check mark when the level
// has it completed. Tokens are global, so the row sets its kind's token and reads its text one frame
// later; two rows of one kind show the value set last.
class ObjectiveUI : public engine::Component {
public:
    engine::Ref<UIAnimator> checkMarkAnimator;
    engine::Ref<engine::Label> text;
    std::shared_ptr<ObjectiveBaseInfo> objective;
    std::shared_ptr<ObjectivesManager> manager;

    void Setup(std::shared_ptr<ObjectivesManager> objectives, std::shared_ptr<ObjectiveBaseInfo> shown);
    void OnActivated() override { Refresh(); }

private:
    void Refresh();
};
