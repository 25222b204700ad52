#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Utilities::UI {

class FormInputField;

// Makes room for a field's info text: its rectangle grows by `textHeight` while the text is not empty.
class UpdateHeightBasedOnText : public engine::Component {
public:
    engine::Ref<FormInputField> field;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::RectTransform> rt;
    float textHeight = 30.0f;

    // Builder set-up: its own rectangle.
    void OnEditorReset();
    void OnFirstTick() override;

private:
    void Apply();
    float startHeight = 0.0f;
};

}  // namespace Utilities::UI
