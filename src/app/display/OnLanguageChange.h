#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Utilities::_Localization {

// Raises onChange each time the language changes, for as long as it exists.
class OnLanguageChange : public engine::Component {
public:
    engine::BoundEvent<> onChange;
    void OnCreated() override;
};

// Rebuilds a layout at once after a language change (texts change length).
class OnLanguageChangeLayoutRebuild : public OnLanguageChange {
public:
    engine::Ref<engine::RectTransform> layout;
    void OnCreated() override;
};

}  // namespace Utilities::_Localization
