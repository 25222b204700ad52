/*
 * Keeps a map from name to builder function and makes object trees by running a builder on a fresh
 * root. A Template yields a name, its own or that of its live source, and Instantiate looks the
 * name up, so the builder must be registered first.
 */
#include "platform/core/Templates.h"

#include <map>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

Template Template::Of(SceneObject& object) {
    Template t;
    t.source_ = &object;
    return t;
}

const std::string& Template::Name() const {
    // The source wins over name_. Of leaves name_ empty, so once source_ tests false the name is
    // empty and IsValid fails.
    if (source_) return source_->TemplateName();
    return name_;
}

bool Template::IsValid() const { return !Name().empty() && Templates::Exists(Name()); }

void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool Templates::Exists(const std::string& name) { return Registry().count(name) > 0; }
void Templates::ClearRegistry() { Registry().clear(); }

SceneObject* Templates::Instantiate(const Template& source, SceneObject* parent) {
    const std::string& name = source.Name();
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        throw std::runtime_error("No template named '" + (name.empty() ? std::string("<none>") : name) + "'");
    }
    Engine::BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = SceneObject::Create(name, parent);
        // Recorded so that Template::Of on the new object leads back to the same builder.
        root->templateName_ = name;
        it->second(*root);
        // Of the live object's state only the active flag and the name are carried over; the rest
        // is what the builder makes.
        if (SceneObject* original = source.Source()) {
            root->SetActive(original->ActiveSelf());
            root->SetName(original->Name());
        }
    } catch (...) {
        // BeginBuild needs its EndBuild on this path too. root is still null if Create itself
        // threw.
        Engine::EndBuild();
        if (root) Engine::Destroy(root);
        throw;
    }
    Engine::EndBuild();
    return root;
}

}  // namespace engine
