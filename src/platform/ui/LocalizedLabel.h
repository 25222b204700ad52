#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Label;

// Keeps a label showing the translation of a text id: when it becomes active, when the id changes and when
// the language changes. Without a translation it shows the fallback, or else the id.
class LocalizedLabel : public Component {
public:
    std::string id;
    std::optional<std::string> fallback;
    Ref<Label> label;  // the label on the same object when unset

    void SetId(std::string textId);
    void Refresh();

    void OnCreated() override;
    void OnActivated() override { Refresh(); }
};

}  // namespace engine
