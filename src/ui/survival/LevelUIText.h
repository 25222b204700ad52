#pragma once
#include "meta/survival/SurvivalManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}

// A label with the current survival level's number within its world, kept up to date.
class LevelUIText : public engine::Component {
public:
    engine::Ref<engine::Label> text;  // the label on its own object when reset in the editor

    void OnEditorReset();
    void OnFirstTick() override;

private:
    void Show(const SurvivalWorldSection* section, int32_t level);
};
