/*
 * Tracks the active volumes in order of activation, so Current gives the newest one and falls back
 * to the one before when that is deactivated.
 */
#include "platform/render/PostProcessVolume.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<PostProcessVolume*>& Active() {
    static std::vector<PostProcessVolume*> active;
    return active;
}
}  // namespace

PostProcessVolume* PostProcessVolume::Current() {
    return Active().empty() ? nullptr : Active().back();
}

void PostProcessVolume::OnActivated() {
    Active().push_back(this);
}

void PostProcessVolume::OnDeactivated() {
    std::erase(Active(), this);
}

}  // namespace engine
