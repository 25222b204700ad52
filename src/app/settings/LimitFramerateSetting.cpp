/*
 * Maps the chosen option to a target frame rate and passes it to the application. Option 2 gives
 * 60, for example, while option 4 has no case of its own and gets -1 from the default branch.
 */
#include "app/settings/LimitFramerateSetting.h"

#include "platform/core/Application.h"

namespace Utilities::Preferences {

int LimitFramerateSetting::FramesPerSecond(int index) {
    switch (index) {
        case 0:
            return 240;
        case 1:
            return 120;
        case 2:
            return 60;
        case 3:
            return 30;
        default:
            return -1;
    }
}

void LimitFramerateSetting::ApplyValue(const PreferenceValue& value) {
    if (const int* v = std::get_if<int>(&value)) engine::Application::SetTargetFrameRate(FramesPerSecond(*v));
}

}  // namespace Utilities::Preferences
