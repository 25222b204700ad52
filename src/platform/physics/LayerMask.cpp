/*
 * Keeps one table of layer names, shared by the whole program, and translates between names,
 * indices and bit masks. The table is created with the built-in names on first use.
 */
#include "platform/physics/LayerMask.h"

namespace engine {

namespace {
void SetBuiltIn(std::array<std::string, LayerMask::kCount>& names) {
    // Clearing first drops custom names on a reset; index 3 and those from 6 up stay empty.
    for (auto& n : names)
        n.clear();
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}
}  // namespace

std::array<std::string, LayerMask::kCount>& LayerMask::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        SetBuiltIn(n);
        return n;
    }();
    return names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // "Default" and "Water" give 1 | 16 = 17. An unknown name becomes -1, for which Of returns 0.
    for (std::string_view name : names)
        mask |= Of(NameToLayer(name));
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() {
    SetBuiltIn(Names());
}

}  // namespace engine
