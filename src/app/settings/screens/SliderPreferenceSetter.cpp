/*
 * Loads a slider silently from its float preference and only then attaches the listener that
 * writes back.
 */
#include "app/settings/screens/SliderPreferenceSetter.h"

#include "app/settings/TypedPreferences.h"
#include "platform/ui/widgets/Slider.h"

namespace Utilities::Preferences {

void SliderPreferenceSetter::Init(TypedPreferences<float>& preference) {
    preferences = &preference;
    if (!slider) return;
    slider->SetValueWithoutNotify(preference.Value());
    TypedPreferences<float>* p = &preference;
    // The listener keeps a plain pointer, so the preference must stay alive for as long as the
    // slider can report changes.
    slider->onValueChanged.AddListener([p](float v) { p->SetValue(v); });
}

}  // namespace Utilities::Preferences
