#pragma once
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/core/PointerHooks.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class Scene;

// A node of the scene: name, tag, layer, active flag, a 2D transform (position, z rotation in degrees,
// scale, parent and ordered children) and components. Owned by its parent, or by its scene when it is
// a root; created with Create or from a template, removed with Engine::Destroy.
class SceneObject : public Object {
public:
    // A new active object under `parent`, or a root of the active scene when there is none.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) ++layerClock_;
        layer_ = layer;
    }
    // Counts the layer changes of every object, so the physics sync can tell that none happened.
    static uint64_t LayerClock() { return layerClock_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    // Re-parents (nullptr: a root of this object's scene). Keeps the world placement when asked.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const { return children_[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const SceneObject& ancestor) const;
    SceneObject* Root();
    // A descendant by name, or by a path of names joined with "/".
    SceneObject* FindChild(std::string_view path) const;
    Scene* GetScene() const;

    // Transform. Angles are degrees around z.
    glm::vec3 LocalPosition() const { return localPosition_; }
    // Setting the value a transform already holds changes nothing, so nothing is marked moved (poses,
    // IK and followers set theirs every frame).
    void SetLocalPosition(glm::vec3 position) {
        if (Same(localPosition_, position)) return;
        localPosition_ = position;
        Touch();
    }
    float LocalRotation() const { return localRotation_; }
    // The cosine and sine of the local angle in radians (remembered while the angle stays).
    glm::vec2 LocalCosSin() const;
    void SetLocalRotation(float degrees) {
        if (Same(localRotation_, degrees)) return;
        localRotation_ = degrees;
        Touch();
    }
    // An optional 3D tilt inside the z rotation, a quaternion (x, y, z, w): the local transform is
    // translate x rotate-z x tilt x scale. Only 3D pieces set one (through Orientation3D); a tilt about z
    // alone is none, the z angle holds that.
    glm::vec4 LocalTilt() const { return localTilt_; }
    bool Tilted() const { return tilted_; }
    void SetLocalTilt(glm::vec4 xyzw) {
        tilted_ = xyzw.x != 0.0f || xyzw.y != 0.0f;
        localTilt_ = tilted_ ? xyzw : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        Touch();
    }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale) {
        if (Same(localScale_, scale)) return;
        localScale_ = scale;
        Touch();
    }
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    glm::vec3 LossyScale() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;  // rotation only
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::mat4 LocalToWorld() const;
    // Every change of a transform (or of a parent) takes the next tick of one clock, so a reader can
    // tell whether an object or any of its parents moved since it last looked (the physics sync).
    static uint64_t TransformClock() { return transformClock_; }
    bool TransformChangedSince(uint64_t stamp) const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (o->transformVersion_ > stamp) return true;
        }
        return false;
    }
    // For the physics world writing back what it simulated: the world already holds this placement.
    void SetPositionFromPhysics(glm::vec3 position) {
        const uint64_t version = transformVersion_;
        SetPosition(position);
        transformVersion_ = version;
    }
    void SetRotationFromPhysics(float degrees) {
        const uint64_t version = transformVersion_;
        SetRotation(degrees);
        transformVersion_ = version;
    }
    glm::mat4 WorldToLocal() const;

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        SetPointerHooks(*raw, detail::PointerHooksOf<T>());
        Attach(std::move(component));
        return raw;
    }
    // The first component of the class. Each answer is remembered per object until its set of components
    // changes, so a lookup repeated every frame costs no cast.
    template <class T>
    T* GetComponent() const {
        const void* key = TypeKey<T>();
        for (const auto& [k, found] : lookups_) {
            if (k == key) return static_cast<T*>(found);
        }
        T* found = nullptr;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGoing(*c)) {
                found = t;
                break;
            }
        }
        lookups_.emplace_back(key, static_cast<void*>(found));
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGoing(*c)) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }

    // The template this object was built from, when it is the root of a template instance.
    const std::string& TemplateName() const { return templateName_; }
    bool HiddenInHierarchy() const { return hidden_; }
    void SetHiddenInHierarchy(bool hidden) { hidden_ = hidden; }

private:
    friend class Engine;
    friend class Scene;
    friend class Templates;

    SceneObject(std::string name);
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    // Called whenever a component comes or starts to go.
    void ForgetLookups() const { lookups_.clear(); }
    void Attach(std::unique_ptr<Component> component);
    static void SetPointerHooks(Component& component, uint16_t hooks);
    static bool IsGoing(const Component& c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGoing(*c)) out.push_back(t);
        }
        for (auto& child : children_)
            child->CollectInChildren(out, includeInactive);
    }
    std::unique_ptr<SceneObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<SceneObject> child, int index);
    void NotifyChildrenChanged();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool hooksSuppressed_ = false;  // built by a template that has not finished yet
    bool hidden_ = false;
    std::string templateName_;

    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // for roots
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<std::pair<const void*, void*>> lookups_;  // GetComponent's answers by class

    // Bit for bit, so that 0 and -0 stay apart.
    template <class T>
    static bool Same(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    void Touch() {
        transformVersion_ = ++transformClock_;
        localStale_ = true;
        if (!worldStale_ || !rotationStale_) Unplace();
    }
    // A new parent (or none): the world placements remembered below this object are stale.
    void Replaced() {
        ++transformClock_;
        if (!worldStale_ || !rotationStale_) Unplace();
    }
    // Marks the world placements (matrix and angle) of this object and of everything below it stale. A
    // stale object has only stale objects below it (a placement is worked out after its parent's), so
    // the walk stops at the first one it finds stale.
    void Unplace();
    const glm::mat4& World() const;
    const glm::mat4& InverseWorld() const;
    static inline uint64_t transformClock_ = 0;
    static inline uint64_t layerClock_ = 0;
    uint64_t transformVersion_ = 0;
    // LocalToWorld and its inverse, remembered until this object or something above it moves: every
    // bone, muzzle and collider asks for them many times a frame. Computed as they would be afresh, so
    // they are the same.
    mutable glm::mat4 local_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable bool localStale_ = true;
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    // The world angle, remembered in the same way (a sum up the chain, the same sum each time).
    mutable float rotation_ = 0.0f;
    mutable bool rotationStale_ = true;
    // LocalCosSin's answer and the angle it is for (those of 0 to begin with): an object that only moved
    // or scaled builds its matrix again without working them out.
    mutable float builtAngle_ = 0.0f;
    mutable float cos_ = 1.0f, sin_ = 0.0f;

    glm::vec3 localPosition_{0.0f};
    float localRotation_ = 0.0f;
    glm::vec3 localScale_{1.0f};
    glm::vec4 localTilt_{0.0f, 0.0f, 0.0f, 1.0f};
    bool tilted_ = false;
};

}  // namespace engine

#include "platform/core/Component.h"
