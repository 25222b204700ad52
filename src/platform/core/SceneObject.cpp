/*
 * Implements tree nodes that own their children and components, and works out their placement in
 * the world. Ownership moves as a unique_ptr between a parent's children_ and a scene's roots_;
 * parent_ and scene_ tell which list holds the object. Transform setters mark remembered values
 * stale, and World, InverseWorld and Rotation compute them again when asked, parents first.
 * Re-parenting therefore reads the old placement before the move, writes it back afterwards, and
 * leaves activation changes to Engine at the end.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Orientation3D.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
// Includes the object itself; a null pointer gives false, so SetParent can pass a missing parent.
bool TiltedOnTheWayUp(const SceneObject* o) {
    for (; o; o = o->Parent()) {
        if (o->Tilted()) return true;
    }
    return false;
}
}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Left to the implicit teardown, components_ would go before children_, since members are
// destroyed in reverse order of declaration.
SceneObject::~SceneObject() {
    // Children first, then our components, each still able to see its owner while it goes.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* o = owned.get();
    if (parent) {
        // Set directly, without the activation walk: a new object has no components or children to
        // tell yet.
        o->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->AdoptChild(std::move(owned), -1);
    } else {
        o->activeInHierarchy_ = true;
        Scene& scene = SceneManager::ActiveScene();
        o->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    Engine::OnCreatedObject(*o);
    return o;
}

// The header's templates come before Component is a complete type, so they ask through this
// function.
bool SceneObject::IsGoing(const Component& c) {
    return c.IsBeingDestroyed();
}

void SceneObject::SetPointerHooks(Component& component, uint16_t hooks) {
    component.pointerHooks_ = hooks;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // A component added to an object on its way out counts as going too, so lookups pass over it.
    if (beingDestroyed_) c.beingDestroyed_ = true;
    components_.push_back(std::move(component));
    // A remembered answer may be null for a class this component now satisfies.
    ForgetLookups();
    Engine::OnAttached(c);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Switching on under an inactive parent just records activeSelf_, since the object stays
    // inactive in the hierarchy.
    if (active && parentActive) {
        Engine::PropagateActivation(*this);
    } else if (!active) {
        Engine::PropagateDeactivation(*this);
    }
}

// ---- hierarchy ----------------------------------------------------------------------------------

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    // The object must be in this list, as the search result is used unchecked. On return it has
    // neither parent nor scene, so it has to be placed again before anything asks for its
    // siblings.
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<SceneObject>& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    Replaced();
    return owned;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    child->Replaced();
    // A negative or too large index appends: with three children, -1 and 3 both add at the end,
    // while 1 inserts before the second.
    if (index < 0 || static_cast<size_t>(index) >= children_.size()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

void SceneObject::NotifyChildrenChanged() {
    // An index loop that reads the size again each time, because a hook may add components and
    // reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.IsBeingDestroyed() && c.created_) c.OnChildrenChanged();
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || scene_)) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
    // The placement and the scene are read before detaching, which clears parent_ and scene_ and
    // makes the remembered values stale.
    const glm::vec3 worldPos = Position();
    const float worldRot = Rotation();
    // With a 3D tilt on either side, the whole orientation is kept (the z angles alone would not do).
    const bool keepTilt = worldPositionStays && (TiltedOnTheWayUp(this) || TiltedOnTheWayUp(parent));
    const glm::quat worldOrientation = keepTilt ? Orientation3D::World(*this) : glm::quat(1, 0, 0, 0);
    const glm::vec3 worldScale = LossyScale();
    Scene* scene = GetScene();
    SceneObject* oldParent = parent_;
    const bool wasActive = activeInHierarchy_;

    std::unique_ptr<SceneObject> owned = DetachFromOwner();
    if (parent) {
        parent->AdoptChild(std::move(owned), -1);
    } else {
        scene_ = scene ? scene : &SceneManager::ActiveScene();
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        if (keepTilt) {
            Orientation3D::SetWorld(*this, worldOrientation);
        } else {
            SetRotation(worldRot);
        }
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Each axis is divided by the new parent's: world scale 6 under a parent of 2 gives 3. A
        // parent scale of 0 can't be divided by, so the world value is kept. The field is written
        // directly, which leaves it to Touch below to mark the matrix stale.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    Touch();  // a new parent is a new world placement
    // Moving between lists leaves activeInHierarchy_ as it was, so the new state is worked out
    // here and compared with the old one.
    const bool nowActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (!hooksSuppressed_) {
        if (oldParent && !oldParent->beingDestroyed_) oldParent->NotifyChildrenChanged();
        if (parent) parent->NotifyChildrenChanged();
    }
    if (nowActive && !wasActive) {
        Engine::PropagateActivation(*this);
    } else if (!nowActive && wasActive) {
        Engine::PropagateDeactivation(*this);
    }
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int current = SiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    // A negative or too large index means the last place. The target is still valid after the
    // erase: moving 1 to 3 among four leaves three entries, and inserting at 3 appends.
    const int target = index < 0 || index > last ? last : index;
    if (current == target) return;
    std::unique_ptr<SceneObject> owned = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(owned));
    if (parent_) parent_->NotifyChildrenChanged();
}

// True at any depth below the ancestor, but not for the ancestor itself, hence SetParent's
// separate test for that.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

// Only roots carry scene_, so the walk goes up to one first.
Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& child : children_) {
        if (child->beingDestroyed_ || child->name_ != first) continue;
        if (slash == std::string_view::npos) return child.get();
        // When the rest of the path isn't found here, the search goes on to the next sibling of
        // the same name. A name without a slash matches direct children alone.
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// ---- transform ----------------------------------------------------------------------------------

void SceneObject::Unplace() {
    worldStale_ = true;
    inverseStale_ = true;
    rotationStale_ = true;
    for (auto& child : children_) {
        // Matrix and angle are worked out separately, so a child with just one of them fresh still
        // needs the walk. The inverse needs no test: InverseWorld makes the matrix fresh first.
        if (!child->worldStale_ || !child->rotationStale_) child->Unplace();
    }
}

namespace {
// A matrix column as four lanes worked on at once. Each lane does what glm does to its element, in the
// same order (no fused steps: the build is ISO C++), so the results are glm's to the bit.
using Lanes = float __attribute__((vector_size(16)));

Lanes Column(const glm::mat4& m, int i) {
    Lanes v;
    std::memcpy(&v, &m[i], sizeof v);
    return v;
}

// glm's a * b.
glm::mat4 Multiply(const glm::mat4& a, const glm::mat4& b) {
    const Lanes a0 = Column(a, 0), a1 = Column(a, 1), a2 = Column(a, 2), a3 = Column(a, 3);
    glm::mat4 result;
    for (int i = 0; i < 4; ++i) {
        // Column i of the product is the columns of a, weighted by the four elements of b's column
        // i.
        const Lanes c = a0 * b[i][0] + a1 * b[i][1] + a2 * b[i][2] + a3 * b[i][3];
        std::memcpy(&result[i], &c, sizeof c);
    }
    return result;
}

// glm::rotate about the z axis with the angle's cosine and sine already known: glm's own arithmetic,
// term by term (normalising the z axis gives it back unchanged), so the matrix is the same to the bit.
glm::mat4 RotateZ(const glm::mat4& m, float c, float s) {
    const glm::vec3 axis(0.0f, 0.0f, 1.0f);
    const glm::vec3 temp((1.0f - c) * axis);
    glm::mat4 r(1.0f);
    // Products with the axis's zeros stay written out, since dropping them could change the sign
    // of a zero. For c = 0 and s = 1 the first column is (0, 1, 0): x turns onto y.
    r[0][0] = c + temp[0] * axis[0];
    r[0][1] = temp[0] * axis[1] + s * axis[2];
    r[0][2] = temp[0] * axis[2] - s * axis[1];
    r[1][0] = temp[1] * axis[0] - s * axis[2];
    r[1][1] = c + temp[1] * axis[1];
    r[1][2] = temp[1] * axis[2] + s * axis[0];
    r[2][0] = temp[2] * axis[0] + s * axis[1];
    r[2][1] = temp[2] * axis[1] - s * axis[0];
    r[2][2] = c + temp[2] * axis[2];
    const Lanes m0 = Column(m, 0), m1 = Column(m, 1), m2 = Column(m, 2);
    glm::mat4 result;
    for (int i = 0; i < 3; ++i) {
        const Lanes c = m0 * r[i][0] + m1 * r[i][1] + m2 * r[i][2];
        std::memcpy(&result[i], &c, sizeof c);
    }
    result[3] = m[3];
    return result;
}
}  // namespace

glm::vec2 SceneObject::LocalCosSin() const {
    // The comparison is by bits, so -0 after 0 is worked out anew.
    if (!Same(builtAngle_, localRotation_)) {
        const float angle = glm::radians(localRotation_);
        cos_ = glm::cos(angle);
        sin_ = glm::sin(angle);
        builtAngle_ = localRotation_;
    }
    return {cos_, sin_};
}

const glm::mat4& SceneObject::World() const {
    if (!worldStale_) return world_;
    // Tested inside the stale-world path because Touch marks both. When just a parent moved,
    // local_ is still good and the product alone is redone.
    if (localStale_) {
        local_ = glm::translate(glm::mat4(1.0f), localPosition_);
        const glm::vec2 turn = LocalCosSin();
        local_ = RotateZ(local_, turn.x, turn.y);
        // The tilt is stored as x, y, z, w, while glm's quaternion constructor takes w first.
        if (tilted_)
            local_ *= glm::mat4_cast(glm::quat(localTilt_.w, localTilt_.x, localTilt_.y, localTilt_.z));
        local_ = glm::scale(local_, localScale_);
        localStale_ = false;
    }
    if (parent_) {
        // Asking the parent makes it fresh before this object, which keeps the rule that Unplace
        // relies on to stop early.
        world_ = Multiply(parent_->World(), local_);
    } else {
        world_ = local_;
    }
    worldStale_ = false;
    return world_;
}

const glm::mat4& SceneObject::InverseWorld() const {
    if (!inverseStale_) return inverseWorld_;
    inverseWorld_ = glm::inverse(World());
    inverseStale_ = false;
    return inverseWorld_;
}

glm::mat4 SceneObject::LocalToWorld() const {
    return World();
}

glm::mat4 SceneObject::WorldToLocal() const {
    return InverseWorld();
}

glm::vec3 SceneObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(glm::vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

float SceneObject::Rotation() const {
    if (!rotationStale_) return rotation_;
    // Angles are added without wrapping: 350 under the parent plus 20 gives 370.
    rotation_ = parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
    rotationStale_ = false;
    return rotation_;
}

void SceneObject::SetRotation(float degrees) {
    // World 90 under a parent at 30 becomes local 60.
    SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees);
}

glm::vec3 SceneObject::LossyScale() const {
    // Multiplied axis by axis, with no account of rotations between the levels.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 SceneObject::TransformPoint(glm::vec3 local) const {
    return glm::vec3(World() * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(InverseWorld() * glm::vec4(world, 1.0f));
}

// Uses the summed z angle, so scale and tilt have no effect: at 90 degrees (1, 0, 0) becomes about
// (0, 1, 0), and z passes through.
glm::vec3 SceneObject::TransformDirection(glm::vec3 local) const {
    const float r = glm::radians(Rotation());
    const float c = std::cos(r), s = std::sin(r);
    return {c * local.x - s * local.y, s * local.x + c * local.y, local.z};
}

}  // namespace engine
