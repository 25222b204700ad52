/*
 * Stores shapes under a category and a label, and shares whole libraries by name through one
 * process-wide map. Get, Labels and Find only look up, so asking for an unknown name adds no
 * entry.
 */
#include "platform/render/SpriteLibrary.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const SpriteLibrary>>& Registry() {
    static std::map<std::string, std::shared_ptr<const SpriteLibrary>> registry;
    return registry;
}

}  // namespace

void SpriteLibrary::Add(const std::string& category, const std::string& label, ShapeSprite sprite) {
    Category& c = categories_[category];
    // Adding a label again replaces its sprite but keeps its place: insert_or_assign reports true
    // only for a new key, so labels holds no duplicates.
    if (c.sprites.insert_or_assign(label, sprite).second) c.labels.push_back(label);
}

const ShapeSprite* SpriteLibrary::Get(const std::string& category, const std::string& label) const {
    auto c = categories_.find(category);
    if (c == categories_.end()) return nullptr;
    auto s = c->second.sprites.find(label);
    return s == c->second.sprites.end() ? nullptr : &s->second;
}

const std::vector<std::string>& SpriteLibrary::Labels(const std::string& category) const {
    // Static, since the empty result is returned by reference and must outlive the call.
    static const std::vector<std::string> none;
    auto c = categories_.find(category);
    return c == categories_.end() ? none : c->second.labels;
}

void SpriteLibrary::Register(const std::string& name, std::shared_ptr<const SpriteLibrary> library) {
    Registry()[name] = std::move(library);
}

std::shared_ptr<const SpriteLibrary> SpriteLibrary::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void SpriteLibrary::ClearRegistry() {
    Registry().clear();
}

}  // namespace engine
