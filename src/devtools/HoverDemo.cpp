/*
 * Builds a small scene in which shapes with 3D colliders can be hovered, picked up and dropped
 * with the pointer. HoveringInput reports events, HoverDemoPicker turns them into the state in
 * held_, and HoverDemoProp changes the look of the object concerned. While something is held, Tick
 * moves it with the mouse and hover changes are ignored; a drop or a cancel ends in Release, which
 * returns it to depth 0 and switches its Snap back on.
 */
#include "devtools/HoverDemo.h"

#include <string>

#include <fmt/format.h>

#include "app/components/Snap.h"
#include "app/components/UtilitiesRotate.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics3d/BoxCollider3D.h"
#include "platform/physics3d/SphereCollider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "ui/pointer/HoveringInput.h"

namespace devtools {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;
using Utilities::InputMngr::HoveringInput;

constexpr int kPropLayer = 8;
constexpr int kPostLayer = 9;
// The floor slab is 0.5 high and centred at -3.0, so its upper edge is at -2.75, where the props
// and the post stand.
constexpr float kFloorTop = -2.75f;
constexpr float kHeldDepth = -1.5f;  // in front of the others, so the held one stays the one hovered

// A pickable object's look: lit while hovered, drawn on top while held.
class HoverDemoProp : public engine::Component {
public:
    // The unlit colour. SetLit blends from this and not from the shape's current colour, so
    // repeated lighting doesn't drift towards white.
    engine::Color color;

    void SetLit(bool lit) {
        if (auto* shape = Owner().GetComponent<ShapeRenderer>())
            shape->color = lit ? engine::Color::Lerp(color, engine::Color::White(), 0.45f) : color;
    }
    void SetHeld(bool held) {
        if (auto* shape = Owner().GetComponent<ShapeRenderer>()) shape->sortingOrder = held ? 10 : 1;
        // Snap is off while held so that it doesn't pull the object to a surface as Tick moves it.
        // The sign has no Snap, hence the null check.
        if (auto* snap = Owner().GetComponent<Utilities::Snap>()) snap->SetEnabled(!held);
    }
};

std::string NameOf(const engine::Ref<SceneObject>& o) {
    return o ? o->Name() : "none";
}

// Listens to the hover input: lights what is hovered, carries what is selected, sets it down on drop.
class HoverDemoPicker : public engine::Component {
public:
    engine::Ref<HoveringInput> input;

    void OnCreated() override {
        if (!input) return;
        input->onHover.Subscribe(*this, [this](const auto& from, const auto& to) { Hover(from, to); });
        input->onSelect.Subscribe(*this, [this](const auto& o) { Pick(o); });
        input->onDrop.Subscribe(*this, [this](const auto& o) { Drop(o); });
        input->onCancel.Subscribe(*this, [this] { PutBack(); });
    }
    void Tick() override {
        const engine::Camera* camera = engine::Camera::Main();
        if (!held_ || !camera) return;
        glm::vec3 at = camera->ScreenToWorldPoint(engine::Input::MousePosition());
        at.z = kHeldDepth;
        held_->SetPosition(at);
    }

private:
    static HoverDemoProp* Prop(const engine::Ref<SceneObject>& o) {
        return o ? o->GetComponent<HoverDemoProp>() : nullptr;
    }
    void Hover(const engine::Ref<SceneObject>& from, const engine::Ref<SceneObject>& to) {
        // Nothing under the pointer tick after tick, or the carried one lagging a frame behind it.
        if (from == to || held_) return;
        if (auto* p = Prop(from)) p->SetLit(false);
        if (auto* p = Prop(to)) p->SetLit(true);
        engine::Log::Info(fmt::format("hover: {} -> {}", NameOf(from), NameOf(to)));
    }
    void Pick(const engine::Ref<SceneObject>& o) {
        HoverDemoProp* prop = Prop(o);
        if (held_ || !prop) return;
        held_ = o;
        // Saved before Tick first moves the object, for PutBack to restore.
        pickedAt_ = o->Position();
        prop->SetHeld(true);
        engine::Log::Info(fmt::format("picked up {}", o->Name()));
    }
    // The argument is ignored: held_ tells what to set down, and it is cleared last because
    // Release and the log line both read it.
    void Drop(const engine::Ref<SceneObject>& /*over*/) {
        if (!held_) return;
        Release();
        engine::Log::Info(fmt::format("set {} down", held_->Name()));
        held_ = nullptr;
    }
    void PutBack() {
        if (!held_) return;
        // Restored ahead of Release, so Snap is switched on again at the old place and not under
        // the pointer.
        held_->SetPosition(pickedAt_);
        Release();
        engine::Log::Info(fmt::format("put {} back", held_->Name()));
        held_ = nullptr;
    }
    void Release() {
        // Depth goes back to 0 before Snap is enabled: at -1.5 the object would hang in front of
        // the post, whose collider reaches only 0.2 to each side of 0.
        glm::vec3 at = held_->Position();
        at.z = 0.0f;
        held_->SetPosition(at);
        if (auto* p = Prop(held_)) p->SetHeld(false);
    }

    engine::Ref<SceneObject> held_;
    glm::vec3 pickedAt_{0.0f};
};

SceneObject* Shape(const char* name, glm::vec2 at, ShapeRenderer::Shape shape, glm::vec2 size,
                   const char* color, int layer) {
    SceneObject* o = SceneObject::Create(name);
    o->SetPosition({at, 0.0f});
    o->SetLayer(layer);
    auto* renderer = o->AddComponent<ShapeRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->color = engine::Color::FromHex(color);
    renderer->sortingOrder = 1;
    return o;
}

// A crate or ball standing on the floor; it settles on whatever is below its centre when moved.
void Prop(const char* name, float x, bool ball, float size, const char* color) {
    // A shape's position is its centre, so half the size is added to stand it on the floor: the
    // 1.4 crate gets y = -2.75 + 0.7 = -2.05.
    const float half = size * 0.5f;
    SceneObject* o = Shape(name, {x, kFloorTop + half},
                           ball ? ShapeRenderer::Shape::Circle : ShapeRenderer::Shape::Rectangle,
                           {size, size}, color, kPropLayer);
    if (ball) {
        o->AddComponent<engine::SphereCollider3D>()->radius = half;
    } else {
        o->AddComponent<engine::BoxCollider3D>()->size = {size, size, size};
    }
    // Must match the shape's own colour, which SetLit replaces with this one when the pointer
    // leaves.
    o->AddComponent<HoverDemoProp>()->color = engine::Color::FromHex(color);
    auto* snap = o->AddComponent<Utilities::Snap>();
    snap->startOffset = {0.0f, 0.0f, 0.0f};  // from its own centre: a ray from inside skips itself
    // Lifts the centre half a size above the surface found, so the bottom edge rests on it.
    snap->offset = {0.0f, half, 0.0f};
}

void BuildScene() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->background = engine::Color::FromHex("#1b2433");

    SceneObject* floor =
        Shape("Floor", {0, kFloorTop - 0.25f}, ShapeRenderer::Shape::Rectangle, {16, 0.5f}, "#51606f", 0);
    floor->AddComponent<engine::BoxCollider3D>()->size = {16, 0.5f, 4};
    SceneObject* post = Shape("Post", {1.2f, kFloorTop + 1.5f}, ShapeRenderer::Shape::Rectangle, {0.4f, 3},
                              "#8a8f96", kPostLayer);
    post->AddComponent<engine::BoxCollider3D>()->size = {0.4f, 3, 0.4f};

    Prop("Red Crate", -4.5f, false, 1.4f, "#c8503c");
    Prop("Blue Crate", -2.2f, false, 1.0f, "#3c78c8");
    Prop("Green Ball", 3.2f, true, 1.2f, "#46a05a");
    Prop("Gold Ball", 5.4f, true, 0.8f, "#d2aa3c");

    // A sign turning about the vertical in 3D: edge-on there is little of it to see or to pick.
    SceneObject* sign =
        Shape("Sign", {-0.6f, 1.8f}, ShapeRenderer::Shape::Rectangle, {1.8f, 1.0f}, "#9a6fc0", kPropLayer);
    sign->AddComponent<engine::BoxCollider3D>()->size = {1.8f, 1.0f, 0.1f};
    sign->AddComponent<HoverDemoProp>()->color = engine::Color::FromHex("#9a6fc0");
    sign->AddComponent<Utilities::Rotate>();

    auto* input = SceneObject::Create("Hover Input")->AddComponent<HoveringInput>();
    // Only bit 8 is set (256), which leaves out the post on layer 9 and the floor on layer 0.
    input->hoverMask = 1u << kPropLayer;
    SceneObject* picker = SceneObject::Create("Picker");
    // Inactive until input is set: an OnCreated that ran before that would find no input and
    // return without subscribing to anything.
    picker->SetActive(false);
    picker->AddComponent<HoverDemoPicker>()->input = input;
    picker->SetActive(true);
}

}  // namespace

void RegisterHoverDemo() {
    // Hands over the builder without calling it, so registering creates no objects.
    engine::SceneManager::Register(kHoverDemoScene, BuildScene);
}

}  // namespace devtools
