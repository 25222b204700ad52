#pragma once
#include "platform/core/Ref.h"

namespace engine {
class Slider;
}

namespace Utilities::Preferences {

template <class T>
class TypedPreferences;

// Binds a slider to a float preference: it shows the stored value and stores every change.
struct SliderPreferenceSetter {
    TypedPreferences<float>* preferences = nullptr;
    engine::Ref<engine::Slider> slider;

    void Init(TypedPreferences<float>& preference);
};

}  // namespace Utilities::Preferences
