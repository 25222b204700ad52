#pragma once
// Internal to platform/physics: the one Box2D world behind Physics2D, Rigidbody2D and Collider2D. It is
// made on first use and steps on every fixed step of the frame loop.
#include <cstdint>

#include <glm/glm.hpp>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    static b2World& World();
    static void AddBody(Rigidbody2D& body);
    static void RemoveBody(Rigidbody2D& body);
    // The body's Box2D body is going: colliders that were built on it start again.
    static void ForgetBody(Rigidbody2D& body);
    static void AddCollider(Collider2D& collider);
    static void RemoveCollider(Collider2D& collider);
    static void MarkStructureChanged();
    // Something the sync reads besides transforms, layers and structure changed (a body switched on or
    // off, a collider's shape): the next sync looks at everything.
    static void MarkChanged();
    static void Refilter(Collider2D& collider);
    static void RefilterAll();

    static uint32_t CollisionMask(int layer);
    static void SetCollisionMask(int layer, uint32_t mask);

    static void Sync();
    static void Step(float seconds);

    // Every change of what a query can find (a fixture built, moved, re-layered, switched on or off, or
    // removed) takes the next tick of one clock and stamps the layers it concerns, so a remembered query
    // can tell whether anything of its layers changed since it ran.
    static uint64_t QueryClock();
    static bool LayersChangedSince(uint32_t mask, uint64_t stamp);

private:
    static void DestroyFixtures(Collider2D& collider, b2Body* host);
    static b2Body* HostOf(const Collider2D& collider);
    static void ReleaseColliderBodies(Collider2D& collider);
    static void BuildFixtures(Collider2D& collider, b2Body* host, const glm::mat3& pose);
    static void SyncCollider(Collider2D& collider);
    static void LayersChanged(uint32_t layers);
    static uint32_t LayerBit(int layer);
    static uint32_t FixtureLayers(b2Body& body);
};

}  // namespace engine
