#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// The whole 3D orientation of an object, for the few 3D pieces (billboards, 3D bodies, turntables). An
// object turns by its z angle, and optionally by a tilt inside it (SceneObject::LocalTilt): its local
// orientation is rotate-z(angle) x tilt. Writing an orientation splits it the same way, so the z angle
// keeps its 2D meaning and a 2D object never gets a tilt. Angles are degrees.
class Orientation3D {
public:
    static glm::quat Local(const SceneObject& object);
    static void SetLocal(SceneObject& object, glm::quat orientation);
    static glm::quat World(const SceneObject& object);
    static void SetWorld(SceneObject& object, glm::quat orientation);
    // The object's +z axis in the world (where it looks).
    static glm::vec3 Forward(const SceneObject& object);

    // The orientation whose +z runs along `forward` and whose +y is as close to `up` as it can be; the
    // identity for a zero forward.
    static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});
    // Euler angles turn about z first, then x, then y (each about the world axes).
    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat orientation);
};

}  // namespace engine
