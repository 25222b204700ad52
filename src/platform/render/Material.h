#pragma once
#include <map>
#include <string>

namespace engine {

// What a shape is drawn with: its shader and float properties ("_Fade" and the like). Renderers that
// show the same material (a shared_ptr) share every change to it; a copy is a material of its own.
class Material {
public:
    static constexpr const char* kDefaultShader = "Sprites/Default";

    std::string name;
    std::string shader = kDefaultShader;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }

private:
    std::map<std::string, float> floats_;
};

}  // namespace engine
