#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

// A reference to what can be instantiated: a template registered by name, or a live object, whose copy
// is built again from the template it came from.
class Template {
public:
    Template() = default;
    Template(std::string name) : name_(std::move(name)) {}
    Template(const char* name) : name_(name) {}
    static Template Of(SceneObject& object);

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    // The registered template that builds it.
    const std::string& Name() const;
    SceneObject* Source() const { return source_.Get(); }
    bool operator==(const Template& other) const { return name_ == other.name_ && source_ == other.source_; }

private:
    std::string name_;
    Ref<SceneObject> source_;
};

// Templates are C++ builder functions: they fill a new root object (named after the template) with
// children and components and their editor values. Hooks run once the whole tree is built.
class Templates {
public:
    using Builder = std::function<void(SceneObject& root)>;
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    static void ClearRegistry();

    // A new instance under `parent` (a root of the active scene when none). Throws std::runtime_error
    // naming the template when it is unknown.
    static SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);
    template <class T>
    static T* Instantiate(const Template& source, SceneObject* parent = nullptr) {
        SceneObject* root = Instantiate(source, parent);
        return root ? root->GetComponent<T>() : nullptr;
    }
};

}  // namespace engine
