/*
 * Rebuilds the game's bodies and fixtures in a private b2World that can be stepped without
 * touching the game's own. CopyGameWorld has to come first: until then Step does nothing and
 * BodyCount returns 0. Each further copy discards the previous world with all that its steps
 * changed.
 */
#include "platform/physics/Box2DReferenceWorld.h"

#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The game's rule for colliders that push no bodies (bullets): their contacts with dynamic bodies are
// not solved. A copied fixture's user data is 1 when it spares bodies.
class SparingContacts : public b2ContactListener {
public:
    // Box2D enables a touching contact again at each update, so the decision is made anew here in
    // every step. Either fixture may be the sparing one, hence both directions are checked.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        const bool aSpares = fa->GetUserData().pointer != 0 && fb->GetBody()->GetType() == b2_dynamicBody;
        const bool bSpares = fb->GetUserData().pointer != 0 && fa->GetBody()->GetType() == b2_dynamicBody;
        if (aSpares || bSpares) contact->SetEnabled(false);
    }
};

}  // namespace

// The b2World stores just a raw pointer to its listener, so the listener lives here beside it and
// is attached again to each new world.
struct Box2DReferenceWorld::Impl {
    std::unique_ptr<b2World> world;
    SparingContacts sparing;
};

Box2DReferenceWorld::Box2DReferenceWorld() : impl_(std::make_unique<Impl>()) {}
Box2DReferenceWorld::~Box2DReferenceWorld() = default;

void Box2DReferenceWorld::CopyGameWorld() {
    PhysicsWorld::Sync();
    const b2World& from = PhysicsWorld::World();
    impl_->world = std::make_unique<b2World>(from.GetGravity());
    impl_->world->SetContactListener(&impl_->sparing);
    for (const b2Body* body = from.GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.linearDamping = body->GetLinearDamping();
        def.angularDamping = body->GetAngularDamping();
        def.gravityScale = body->GetGravityScale();
        def.fixedRotation = body->IsFixedRotation();
        def.bullet = body->IsBullet();
        def.awake = body->IsAwake();
        def.enabled = body->IsEnabled();
        def.allowSleep = body->IsSleepingAllowed();
        b2Body* copy = impl_->world->CreateBody(&def);
        // The const_cast opens the fixture accessors; the loop only reads from the game's
        // fixtures.
        for (b2Fixture* f = const_cast<b2Body*>(body)->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();  // CreateFixture clones the shape
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.isSensor = f->IsSensor();
            // The game's layer matrix as Box2D's own category and mask filter (same pairs collide).
            const auto* collider = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer);
            // Box2D's filter bits are 16 wide, so layers from 16 up keep the default filter, group
            // included. Layer 3 becomes category 0x0008.
            if (collider && collider->Owner().Layer() < 16) {
                const int layer = collider->Owner().Layer();
                fixture.filter.categoryBits = static_cast<uint16_t>(1u << layer);
                fixture.filter.maskBits = static_cast<uint16_t>(PhysicsWorld::CollisionMask(layer) & 0xffffu);
                fixture.filter.groupIndex = static_cast<int16_t>(collider->CollisionGroup());
            }
            // In the copy the user data is a plain flag; in the game's world it holds the
            // collider's address.
            if (collider && !collider->PushesBodies()) fixture.userData.pointer = 1;
            copy->CreateFixture(&fixture);
        }
        // This has to follow the fixtures: CreateFixture recomputes the mass from the densities
        // and would overwrite a mass set earlier.
        b2MassData mass;
        body->GetMassData(&mass);
        copy->SetMassData(&mass);
    }
}

void Box2DReferenceWorld::Step(float seconds) {
    // 8 velocity and 3 position iterations.
    if (impl_->world) impl_->world->Step(seconds, 8, 3);
}

int Box2DReferenceWorld::BodyCount() const {
    return impl_->world ? impl_->world->GetBodyCount() : 0;
}

}  // namespace engine
