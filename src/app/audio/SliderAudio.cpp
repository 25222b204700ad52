/*
 * Finds the slider on its own object when none is assigned and attaches a value listener with an
 * empty body.
 */
#include "app/audio/SliderAudio.h"

#include "platform/ui/widgets/Slider.h"

namespace Utilities::UI::Audio {

void SliderAudio::OnCreated() {
    if (!slider) slider = Owner().GetComponent<engine::Slider>();
    if (!slider) return;
    slider->onValueChanged.AddListener([](float) {});
}

void SliderAudio::OnEditorReset() {
    slider = Owner().GetComponent<engine::Slider>();
}

}  // namespace Utilities::UI::Audio
