#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's 32 named layers (a scene object's `Layer()` is an index into them) and masks over them.
// The names are project settings: the game names its layers once at start-up.
class LayerMask {
public:
    static constexpr int kCount = 32;

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when it has none.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Of(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }

    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
    static void ResetNames();

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine
