/*
 * Keeps a Box2D world in step with the scene's bodies and colliders. Registration calls mostly
 * just mark things dirty; Sync then attaches colliders to bodies, copies moved transforms in and
 * rebuilds changed fixtures. Step syncs, advances the world, writes the results back to the scene
 * objects and only then hands out the contact events that the listener queued. All of it shares
 * one State, reached through S(), and World must have created the Box2D world before anything can
 * be built in it. Changes that can alter a query's answer are also stamped per layer on a clock,
 * so a cached result can be tested for staleness.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeGeometry.h"

namespace engine {

namespace {

using physics::Apply;
using physics::ScaleOf;

// Reads back the pointer that BuildFixtures stores in each fixture's user data. The listener and
// the filter use the result without a null check, so a fixture made elsewhere in this world must
// set it too.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// A contact or overlap seen during a step, delivered after it. `normal` points from a to b.
struct PendingEvent {
    enum class Kind : uint8_t { ContactBegin, ContactEnd, OverlapBegin, OverlapEnd };
    Kind kind = Kind::ContactBegin;
    Ref<Collider2D> a, b;
    // The normal, points and separations are filled in only for ContactBegin. The other kinds keep
    // the zero normal and a count of 0.
    glm::vec2 normal{0.0f};
    std::array<glm::vec2, 2> points{};
    std::array<float, 2> separations{};
    int count = 0;
    // Copied when the event is recorded, since the solver may have changed the bodies' velocities
    // by the time of delivery.
    glm::vec2 velocityA{0.0f}, velocityB{0.0f};
};

class Listener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }
    // Box2D asks before it solves a touching contact (also at a continuous collision's time of impact).
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        // A collider that does not push bodies still touches them: the begin and end events are
        // recorded, but a dynamic body on the other side gets no response from the solver.
        const bool aSpares = !ColliderOf(fa)->PushesBodies() && fb->GetBody()->GetType() == b2_dynamicBody;
        const bool bSpares = !ColliderOf(fb)->PushesBodies() && fa->GetBody()->GetType() == b2_dynamicBody;
        // Box2D enables a contact again at its next update, so this has to be repeated before each
        // solve.
        if (aSpares || bSpares) contact->SetEnabled(false);
    }
    // Must be set before the world reports its first contact; World does this when it creates the
    // world.
    std::vector<PendingEvent>* sink = nullptr;

private:
    // Turns a Box2D callback into a queued event. No handler runs here, because the world is
    // locked during a step and bodies or fixtures cannot be created or destroyed then. It can also
    // run outside a step, when a fixture is destroyed while touching; that event waits in the
    // queue for the next Step.
    void Record(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        PendingEvent e;
        // One sensor is enough to make the pair an overlap, which has no manifold to read.
        const bool overlap = fa->IsSensor() || fb->IsSensor();
        using K = PendingEvent::Kind;
        e.kind =
            overlap ? (begin ? K::OverlapBegin : K::OverlapEnd) : (begin ? K::ContactBegin : K::ContactEnd);
        e.a = ColliderOf(fa);
        e.b = ColliderOf(fb);
        const b2Vec2 va = fa->GetBody()->GetLinearVelocity();
        const b2Vec2 vb = fb->GetBody()->GetLinearVelocity();
        e.velocityA = {va.x, va.y};
        e.velocityB = {vb.x, vb.y};
        if (begin && !overlap) {
            b2WorldManifold world;
            // The manifold is stored relative to the bodies; this converts it to world space with
            // their transforms at this moment, before they move on.
            contact->GetWorldManifold(&world);
            e.count = std::min(contact->GetManifold()->pointCount, 2);
            e.normal = {world.normal.x, world.normal.y};
            for (int i = 0; i < e.count; ++i) {
                e.points[static_cast<size_t>(i)] = {world.points[i].x, world.points[i].y};
                e.separations[static_cast<size_t>(i)] = world.separations[i];
            }
        }
        sink->push_back(std::move(e));
    }
};

// Decides whether two fixtures may touch. A shared non-zero group wins over the layers: two
// colliders in group 2 always touch, two in group -2 never do. Otherwise only the row of the first
// collider's layer is read, so the answer does not depend on Box2D's fixture order only as long as
// both rows of the matrix agree.
class Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        if (a->CollisionGroup() != 0 && a->CollisionGroup() == b->CollisionGroup())
            return a->CollisionGroup() > 0;
        return LayerMask::Contains(PhysicsWorld::CollisionMask(a->Owner().Layer()), b->Owner().Layer());
    }
};

struct State {
    std::unique_ptr<b2World> world;
    Listener listener;
    Filter filter;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // The listener fills the first while handlers are being served from the second; Step swaps
    // them.
    std::vector<PendingEvent> pending, dispatching;
    // Bodies whose fixtures were rebuilt during a sync and whose mass must be applied at its end.
    std::vector<Rigidbody2D*> massDirty;
    std::array<uint32_t, LayerMask::kCount> masks = [] {
        std::array<uint32_t, LayerMask::kCount> m;
        m.fill(~0u);
        return m;
    }();
    bool structureDirty = true;
    // What the last sync saw: a sync that finds nothing moved, re-layered or changed since skips its
    // walk over every body and collider (ray casts sync first, several times a step).
    bool synced = false;
    uint64_t syncedTransforms = 0;
    uint64_t syncedLayers = 0;
    // Goes up with every reported change. It starts at 1 while the layer stamps start at 0, so a
    // stamp taken before any change finds every layer unchanged.
    uint64_t queryClock = 1;
    std::array<uint64_t, LayerMask::kCount> layerChanged{};
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
State& S() {
    static State state;
    return state;
}

b2Vec2 B2(glm::vec2 v) {
    return {v.x, v.y};
}

// Where a collider's fixtures sit on its body: the body object's scale times the local transforms of the
// objects below it down to the collider. Built from local values only, so it does not drift as the body
// moves.
glm::mat3 PoseOnBody(const Collider2D& c, const SceneObject& bodyObject) {
    // For a collider on the body's own object the loop does not run and the pose is the body's
    // scale alone. Position and rotation of the body object are left out, as the Box2D body
    // carries them; scale is put in, as it has none.
    glm::mat3 pose(1.0f);
    for (const SceneObject* o = &c.Owner(); o && o != &bodyObject; o = o->Parent()) {
        pose = physics::LocalMatrix(*o) * pose;
    }
    const glm::vec3 s = bodyObject.LossyScale();
    return physics::Trs({0, 0}, 0.0f, {s.x, s.y}) * pose;
}

bool SamePose(const glm::mat3& a, const glm::mat3& b) {
    for (int c = 0; c < 3; ++c) {
        // Only two rows are compared because the third row of a 2D affine matrix is constant. The
        // tolerance keeps rounding noise from rebuilding fixtures, which would end and restart
        // their contacts.
        for (int r = 0; r < 2; ++r) {
            if (std::abs(a[c][r] - b[c][r]) > 1e-5f) return false;
        }
    }
    return true;
}

Rigidbody2D* FindBody(const Collider2D& c) {
    for (const SceneObject* o = &c.Owner(); o; o = o->Parent()) {
        // The nearest Rigidbody2D decides, even when it is disabled: the search does not go on to
        // one higher up, and the collider then gets a static body of its own.
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb->IsActiveAndEnabled() ? rb : nullptr;
    }
    return nullptr;
}

// Sends a hook to the live components of an object.
template <class F>
void SendTo(SceneObject& o, F&& hook) {
    if (!o.ActiveInHierarchy() || o.IsBeingDestroyed()) return;
    // The count is read again on each pass and no iterator is held, since a hook may change the
    // object's components.
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c->IsActiveAndEnabled() && !c->IsBeingDestroyed()) hook(*c);
    }
}

// The objects that hear about a collider: its own and its body's.
template <class F>
void SendToReceivers(Collider2D& receiver, F&& hook) {
    SendTo(receiver.Owner(), hook);
    Rigidbody2D* rb = receiver.AttachedRigidbody();
    // A collider on the same object as its body would otherwise be told twice.
    if (rb && &rb->Owner() != &receiver.Owner()) SendTo(rb->Owner(), hook);
}

// Builds the contact as `self` sees it. The relative velocity is the other's minus its own: if A
// moves at 3 towards a resting B, A is told -3 and B is told 3. The recorded normal runs from a to
// b, so it is flipped for A, and each side gets a normal pointing towards itself.
void DeliverContact(const PendingEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.AttachedRigidbody();
    c.otherRigidbody = self.AttachedRigidbody();
    c.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    c.contactCount = e.count;
    for (int i = 0; i < e.count; ++i) {
        auto& point = c.contacts[static_cast<size_t>(i)];
        point.point = e.points[static_cast<size_t>(i)];
        point.separation = e.separations[static_cast<size_t>(i)];
        point.normal = selfIsA ? -e.normal : e.normal;
    }
    const bool begin = e.kind == PendingEvent::Kind::ContactBegin;
    SendToReceivers(self, [&](Component& comp) {
        if (begin) {
            comp.OnContactBegin(c);
        } else {
            comp.OnContactEnd(c);
        }
    });
}

void Deliver(const PendingEvent& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    // Handlers served earlier, or code run since the event was queued, may have destroyed a
    // collider; the event is then dropped for both sides.
    if (!a || !b) return;
    using K = PendingEvent::Kind;
    if (e.kind == K::OverlapBegin || e.kind == K::OverlapEnd) {
        const bool begin = e.kind == K::OverlapBegin;
        auto send = [&](Collider2D& self, Collider2D& other) {
            SendToReceivers(self, [&](Component& comp) {
                if (begin) {
                    comp.OnOverlapBegin(other);
                } else {
                    comp.OnOverlapEnd(other);
                }
            });
        };
        send(*a, *b);
        if (e.b) send(*b, *a);
        return;
    }
    DeliverContact(e, *a, *b, true);
    // The handlers of the first side may have destroyed either collider, so both references are
    // tested again.
    if (e.a && e.b) DeliverContact(e, *b, *a, false);
}

}  // namespace

// Creates the world on the first call, which is also the one time the step is subscribed; a second
// subscription would advance the world twice per frame step.
b2World& PhysicsWorld::World() {
    auto& s = S();
    if (!s.world) {
        s.world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        // Swapping the two queues exchanges their contents, not the vector objects, so this
        // pointer stays right.
        s.listener.sink = &s.pending;
        s.world->SetContactListener(&s.listener);
        s.world->SetContactFilter(&s.filter);
        s.pending.reserve(64);
        s.dispatching.reserve(64);
        Engine::OnPhysicsStep().Subscribe([] { Step(Time::FixedDeltaTime()); });
    }
    return *s.world;
}

// ---- colliders on their bodies ----------------------------------------------------------------

uint64_t PhysicsWorld::QueryClock() {
    return S().queryClock;
}

// Tells whether a layer in `mask` changed after `stamp`, a value taken from QueryClock. With a
// stamp of 7, a change on layer 3 moves the clock to 8 and stamps that layer 8, so a mask holding
// layer 3 gives true and one without it gives false.
bool PhysicsWorld::LayersChangedSince(uint32_t mask, uint64_t stamp) {
    const auto& changed = S().layerChanged;
    for (int layer = 0; layer < LayerMask::kCount && mask; ++layer, mask >>= 1) {
        if ((mask & 1u) && changed[static_cast<size_t>(layer)] > stamp) return true;
    }
    return false;
}

void PhysicsWorld::LayersChanged(uint32_t layers) {
    auto& s = S();
    if (!layers) return;
    // Advanced before stamping, so the new stamps are greater than any clock value handed out
    // earlier.
    ++s.queryClock;
    for (int layer = 0; layer < LayerMask::kCount && layers; ++layer, layers >>= 1) {
        if (layers & 1u) s.layerChanged[static_cast<size_t>(layer)] = s.queryClock;
    }
}

// A layer out of range gives no bits, so it adds nothing when combined with others and avoids an
// invalid shift.
uint32_t PhysicsWorld::LayerBit(int layer) {
    return layer >= 0 && layer < LayerMask::kCount ? LayerMask::Of(layer) : 0u;
}

// Uses the layers the fixtures were last synced with, not the owners' current ones.
uint32_t PhysicsWorld::FixtureLayers(b2Body& body) {
    uint32_t layers = 0;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        layers |= LayerBit(ColliderOf(f)->builtLayer_);
    return layers;
}

// With a null `host` the fixture pointers are only forgotten. With a host, destroying a touching
// fixture makes Box2D call EndContact, which queues an end event.
void PhysicsWorld::DestroyFixtures(Collider2D& c, b2Body* host) {
    const bool had = c.fixtureCount_ > 0;
    if (had) LayersChanged(LayerBit(c.builtLayer_));
    for (int i = 0; i < c.fixtureCount_; ++i) {
        if (host) host->DestroyFixture(c.fixtures_[static_cast<size_t>(i)]);
    }
    c.fixtures_.fill(nullptr);
    c.fixtureCount_ = 0;
    // Box2D recomputes the mass from the fixtures left: put the body's own mass back at once, so an
    // impulse before the next step moves it as much as it should.
    if (had && host) {
        if (Rigidbody2D* rb = c.attached_.Get()) rb->ApplyMass();
    }
}

// The body that holds the collider's fixtures: its rigidbody's, or else its own static one. Null
// if neither exists yet.
b2Body* PhysicsWorld::HostOf(const Collider2D& c) {
    if (Rigidbody2D* rb = c.attached_.Get()) return rb->body_;
    return c.ownBody_;
}

// Must run while `attached_` still names the old body, because HostOf reads it to find where the
// fixtures are.
void PhysicsWorld::ReleaseColliderBodies(Collider2D& c) {
    DestroyFixtures(c, HostOf(c));
    if (c.ownBody_) {
        S().world->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
        LayersChanged(~0u);
    }
}

// Appends fixtures from index `fixtureCount_` on, so the old ones must have been removed first. A
// box or circle gives at most one fixture, a capsule up to three.
void PhysicsWorld::BuildFixtures(Collider2D& c, b2Body* host, const glm::mat3& pose) {
    const ColliderShape2D shape = c.Shape();
    b2FixtureDef def;
    def.friction = c.Material().friction;
    def.restitution = c.Material().bounciness;
    // Impacts slower than this do not bounce; Box2D's default is 1. At a closing speed of 0.4 even
    // a fully elastic collider comes to rest.
    def.restitutionThreshold = 0.5f;
    def.density = c.Density();
    def.isSensor = c.IsTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto addBox = [&](glm::vec2 centre, glm::vec2 half) {
        // Box2D merges polygon corners that nearly coincide and cannot build a hull from what
        // remains, so a box this thin gets no fixture.
        if (half.x * 2.0f < b2_linearSlop || half.y * 2.0f < b2_linearSlop) return;
        b2Vec2 v[4];
        const glm::vec2 corners[4] = {
            {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        for (int i = 0; i < 4; ++i)
            v[i] = B2(Apply(pose, centre + corners[i]));
        b2PolygonShape polygon;
        // Set computes the hull itself, so corners whose winding was reversed by a negative scale
        // still work.
        polygon.Set(v, 4);
        def.shape = &polygon;
        // CreateFixture copies the shape, so the local polygon may go out of scope.
        c.fixtures_[static_cast<size_t>(c.fixtureCount_++)] = host->CreateFixture(&def);
    };
    auto addCircle = [&](glm::vec2 centre, float radius) {
        if (radius <= 0.0f) return;
        b2CircleShape circle;
        circle.m_p = B2(Apply(pose, centre));
        // A Box2D circle has a single radius, so the pose's scale enters as one factor and the
        // circle cannot become an ellipse.
        circle.m_radius = radius * ScaleOf(pose);
        def.shape = &circle;
        c.fixtures_[static_cast<size_t>(c.fixtureCount_++)] = host->CreateFixture(&def);
    };
    switch (shape.kind) {
        case ColliderShape2D::Kind::Box:
            addBox(shape.offset, shape.size * 0.5f);
            break;
        case ColliderShape2D::Kind::Circle:
            addCircle(shape.offset, shape.radius);
            break;
        case ColliderShape2D::Kind::Capsule: {
            const physics::CapsuleParts parts = physics::SplitCapsule(shape);
            addCircle(parts.a, parts.radius);
            // Without a straight middle part the capsule is just the one circle.
            if (parts.boxHalf.x > 0.0f) {
                addCircle(parts.b, parts.radius);
                addBox(shape.offset, parts.boxHalf);
            }
            break;
        }
    }
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    auto& s = S();
    // Nothing of it or above it moved since its last sync: only a layer change can matter.
    if (!c.shapeDirty_ && c.syncedStamp_ != 0 && HostOf(c) &&
        !c.Owner().TransformChangedSince(c.syncedStamp_)) {
        if (c.Owner().Layer() != c.builtLayer_) {
            // Box2D keeps existing contacts without asking the filter again until their fixtures
            // are flagged, so a new layer would not affect pairs already found.
            for (int i = 0; i < c.fixtureCount_; ++i)
                c.fixtures_[static_cast<size_t>(i)]->Refilter();
            // Both layers are stamped: queries on the old one lose the collider and queries on the
            // new one gain it.
            LayersChanged(LayerBit(c.builtLayer_) | LayerBit(c.Owner().Layer()));
            c.builtLayer_ = c.Owner().Layer();
        }
        return;
    }
    c.syncedStamp_ = SceneObject::TransformClock();
    SceneObject* bodyObject = nullptr;
    b2Body* host = nullptr;
    if (Rigidbody2D* rb = c.attached_.Get()) {
        host = rb->body_;
        bodyObject = &rb->Owner();
    } else {
        // Without a rigidbody the collider stands on a static body placed at its own object.
        bodyObject = &c.Owner();
        const glm::vec3 position = bodyObject->Position();
        const float rotation = bodyObject->Rotation();
        if (!c.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = B2(glm::vec2(position));
            def.angle = glm::radians(rotation);
            c.ownBody_ = s.world->CreateBody(&def);
            c.ownBodyPosition_ = position;
            c.ownBodyRotation_ = rotation;
        } else if (position != c.ownBodyPosition_ || rotation != c.ownBodyRotation_) {
            c.ownBody_->SetTransform(B2(glm::vec2(position)), glm::radians(rotation));
            LayersChanged(LayerBit(c.builtLayer_) | LayerBit(c.Owner().Layer()));
            c.ownBodyPosition_ = position;
            c.ownBodyRotation_ = rotation;
        }
        host = c.ownBody_;
    }
    // The rigidbody has no Box2D body yet. A dirty shape stays marked, so a later sync can still
    // build it.
    if (!host) return;
    const glm::mat3 pose = PoseOnBody(c, *bodyObject);
    const int layer = c.Owner().Layer();
    // A collider carried along by its body has a stale stamp but an unchanged pose, so it gets
    // here without its fixtures being rebuilt.
    if (c.shapeDirty_ || !SamePose(pose, c.builtPose_)) {
        // Stamps the old layer through `builtLayer_`, so it has to come before that field is
        // overwritten below.
        DestroyFixtures(c, host);
        BuildFixtures(c, host, pose);
        LayersChanged(LayerBit(layer));
        c.builtPose_ = pose;
        c.builtLayer_ = layer;
        c.shapeDirty_ = false;
        if (Rigidbody2D* rb = c.attached_.Get()) s.massDirty.push_back(rb);
    } else if (layer != c.builtLayer_) {
        for (int i = 0; i < c.fixtureCount_; ++i)
            c.fixtures_[static_cast<size_t>(i)]->Refilter();
        LayersChanged(LayerBit(c.builtLayer_) | LayerBit(layer));
        c.builtLayer_ = layer;
    }
}

// ---- registry ----------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    World();
    auto& s = S();
    if (!body.registered_) {
        s.bodies.push_back(&body);
        body.registered_ = true;
    }
    s.structureDirty = true;
    LayersChanged(~0u);
}

// The registry holds plain pointers, so a body must be taken out before it is destroyed. It may be
// in `massDirty` several times; std::erase removes every copy.
void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    auto& s = S();
    if (body.registered_) {
        std::erase(s.bodies, &body);
        std::erase(s.massDirty, &body);
        body.registered_ = false;
    }
    s.structureDirty = true;
    LayersChanged(~0u);
}

// Drops the colliders' fixture pointers without calling DestroyFixture, as they must not be used
// once the Box2D body is gone. The colliders are left unattached and dirty, so the next Sync finds
// them a new host.
void PhysicsWorld::ForgetBody(Rigidbody2D& body) {
    // Destroying a Box2D body takes its fixtures with it.
    for (Collider2D* c : S().colliders) {
        if (c->attached_.Get() == &body) {
            c->fixtures_.fill(nullptr);
            c->fixtureCount_ = 0;
            c->attached_ = nullptr;
            c->shapeDirty_ = true;
        }
    }
    std::erase(S().massDirty, &body);
    S().structureDirty = true;
    LayersChanged(~0u);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    World();
    auto& s = S();
    if (!collider.registered_) {
        s.colliders.push_back(&collider);
        collider.registered_ = true;
    }
    // Nothing is built here; the next Sync finds the body and creates the fixtures.
    collider.shapeDirty_ = true;
    s.structureDirty = true;
    LayersChanged(~0u);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    auto& s = S();
    if (!collider.registered_) return;
    // Comes before `attached_` is cleared, or the fixtures on a rigidbody could no longer be found
    // and would stay there.
    ReleaseColliderBodies(collider);
    collider.attached_ = nullptr;
    std::erase(s.colliders, &collider);
    collider.registered_ = false;
    LayersChanged(~0u);
}

// Makes the next Sync look up the body of every collider again.
void PhysicsWorld::MarkStructureChanged() {
    S().structureDirty = true;
    LayersChanged(~0u);
}

void PhysicsWorld::Refilter(Collider2D& collider) {
    for (int i = 0; i < collider.fixtureCount_; ++i)
        collider.fixtures_[static_cast<size_t>(i)]->Refilter();
}

// Needed after the matrix changes, since SetCollisionMask leaves existing contacts as they are.
void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : S().colliders)
        Refilter(*c);
}

uint32_t PhysicsWorld::CollisionMask(int layer) {
    if (layer < 0 || layer >= LayerMask::kCount) return 0;
    return S().masks[static_cast<size_t>(layer)];
}

// Writes one row only. To part layers 3 and 5 the caller must clear bit 5 in row 3 and bit 3 in
// row 5, because the filter reads just one of the two.
void PhysicsWorld::SetCollisionMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= LayerMask::kCount) return;
    S().masks[static_cast<size_t>(layer)] = mask;
}

// Brings the world up to date with the scene. The order matters: attachments first, so that each
// collider has its right host, then body placements, then fixtures, and masses last, when the
// fixtures are complete.
void PhysicsWorld::Sync() {
    auto& s = S();
    if (!s.world) return;
    if (s.synced && !s.structureDirty && s.massDirty.empty() &&
        s.syncedTransforms == SceneObject::TransformClock() && s.syncedLayers == SceneObject::LayerClock()) {
        return;
    }
    if (s.structureDirty) {
        s.structureDirty = false;
        for (Collider2D* c : s.colliders) {
            Rigidbody2D* rb = FindBody(*c);
            // Colliders that keep their body also keep their fixtures, and so their contacts.
            if (rb == c->attached_.Get()) continue;
            ReleaseColliderBodies(*c);
            c->attached_ = rb;
            c->shapeDirty_ = true;
        }
    }
    for (Rigidbody2D* rb : s.bodies) {
        // The stamp is not renewed for a disabled body, so a move made meanwhile is still noticed
        // once it is enabled.
        if (!rb->body_ || !rb->body_->IsEnabled()) continue;
        if (rb->syncedStamp_ != 0 && !rb->Owner().TransformChangedSince(rb->syncedStamp_)) continue;
        rb->syncedStamp_ = SceneObject::TransformClock();
        const glm::vec3 position = rb->Owner().Position();
        const float rotation = rb->Owner().Rotation();
        if (position != rb->syncedPosition_ || rotation != rb->syncedRotation_) {
            rb->body_->SetTransform(B2(glm::vec2(position)), glm::radians(rotation));
            // SetTransform does not wake a body; one asleep on a floor and moved into the air
            // would hang there.
            rb->body_->SetAwake(true);
            LayersChanged(FixtureLayers(*rb->body_));
            rb->syncedPosition_ = position;
            rb->syncedRotation_ = rotation;
        }
    }
    for (Collider2D* c : s.colliders) {
        // Most colliders neither moved nor changed since their last sync: that test stays in this loop.
        if (!c->shapeDirty_ && c->syncedStamp_ != 0 && c->Owner().Layer() == c->builtLayer_ && HostOf(*c) &&
            !c->Owner().TransformChangedSince(c->syncedStamp_)) {
            continue;
        }
        SyncCollider(*c);
    }
    for (Rigidbody2D* rb : s.massDirty)
        rb->ApplyMass();
    s.massDirty.clear();
    s.synced = true;
    s.syncedTransforms = SceneObject::TransformClock();
    s.syncedLayers = SceneObject::LayerClock();
}

// Sync's early exit does not look at each collider's `shapeDirty_`, so a change that moves no
// transform and alters no layer must clear `synced` to be picked up.
void PhysicsWorld::MarkChanged() {
    S().synced = false;
    LayersChanged(~0u);
}

void PhysicsWorld::Step(float seconds) {
    auto& s = S();
    if (!s.world || seconds <= 0.0f) return;
    Sync();
    // What the step may move: the bodies awake before it and those awake after it.
    auto moving = [&] {
        uint32_t layers = 0;
        for (Rigidbody2D* rb : s.bodies) {
            b2Body* body = rb->body_;
            if (body && body->IsEnabled() && body->GetType() != b2_staticBody && body->IsAwake())
                layers |= FixtureLayers(*body);
        }
        return layers;
    };
    const uint32_t movingBefore = moving();
    // 8 velocity and 3 position iterations of the solver.
    s.world->Step(seconds, 8, 3);
    // Both sets are needed: a body that came to rest was awake only before the step, and one
    // knocked awake is seen only after it.
    LayersChanged(movingBefore | moving());
    for (Rigidbody2D* rb : s.bodies) {
        b2Body* body = rb->body_;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        SceneObject& o = rb->Owner();
        const b2Vec2 p = body->GetPosition();
        // The world holds this placement already: the next sync need not look at it again.
        const bool current = !o.TransformChangedSince(rb->syncedStamp_);
        // The simulation has no depth, so the object's own z is kept.
        o.SetPositionFromPhysics({p.x, p.y, o.Position().z});
        if (!rb->FreezeRotation()) o.SetRotationFromPhysics(glm::degrees(body->GetAngle()));
        if (current) rb->syncedStamp_ = SceneObject::TransformClock();
        // Read back from the object instead of taken from Box2D, so that Sync's exact comparison
        // does not mistake conversion rounding for a move.
        rb->syncedPosition_ = o.Position();
        rb->syncedRotation_ = o.Rotation();
    }
    // Contacts found by a handler below (a fixture removed while touching) wait for the next step.
    std::swap(s.pending, s.dispatching);
    // The world is no longer locked here, so handlers may create and destroy bodies and colliders.
    // Events this causes go to `pending`, which leaves the vector being walked untouched.
    for (const PendingEvent& e : s.dispatching)
        Deliver(e);
    // Releases the collider references but keeps the capacity for the next step.
    s.dispatching.clear();
}

}  // namespace engine
