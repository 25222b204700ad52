#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "progression/skills/ImprovementInfo.h"
#include "ui/UIAnimator.h"

// The list of what the next weapon level improves: replaced behind a fade, one text line each.
class ChangeImprovementsUI : public engine::Component {
public:
    engine::Ref<UIAnimator> improvementAnim;
    engine::Ref<engine::SceneObject> container;
    engine::Template improvementTemplateText;  // a label
    std::vector<ImprovementInfo> improvements;

    void OnCreated() override { Initialize(); }
    void ChangeImprovements(std::vector<ImprovementInfo> list);

private:
    void Initialize();
    void Rebuild();
    bool initialized = false;
};
