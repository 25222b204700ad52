/*
 * Forwards the localization system's language event to onChange; the layout variant adds its own
 * listener to that same event.
 */
#include "app/display/OnLanguageChange.h"

#include "platform/localization/Localization.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace Utilities::_Localization {

void OnLanguageChange::OnCreated() {
    engine::Localization::OnLanguageChanged().Subscribe(*this,
                                                        [this](const std::string&) { onChange.Invoke(); });
}

void OnLanguageChangeLayoutRebuild::OnCreated() {
    engine::Ref<OnLanguageChangeLayoutRebuild> self(this);
    onChange.AddListener([self] {
        if (self && self->layout) engine::LayoutPass::ForceRebuildLayoutImmediate(*self->layout);
    });
    // The base class makes the language subscription; without this call onChange would not be
    // raised and the layout would not be rebuilt.
    OnLanguageChange::OnCreated();
}

}  // namespace Utilities::_Localization
