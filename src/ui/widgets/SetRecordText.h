#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Label;
}

// Shows the new value of a record change.
class SetRecordText : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    void UpdateText(int64_t oldValue, int64_t newValue);
    void OnEditorReset();
};
