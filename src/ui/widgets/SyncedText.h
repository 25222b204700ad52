#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}

// One text written to several labels at once.
class SyncedText : public engine::Component {
public:
    std::vector<engine::Ref<engine::Label>> texts;  // the label of its object when empty

    // The first label's text; none without labels.
    std::optional<std::string> Text() const;
    void SetText(const std::string& text);
    void OnEditorReset();
};
