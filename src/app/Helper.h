#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace engine {
class BoxCollider2D;
}

namespace Utilities {

// Object helpers: children from templates, get-or-add, random picks without an immediate repeat,
// wrapped indices, layers.
class Helper {
public:
    // A layer mask: bit n set for layer n.
    struct LayerMask {
        uint32_t value = 0;
    };

    // An instance of `templ` under `parent`, with a neutral local transform and the given name; its
    // component T (none when the template's root has no T).
    template <class T>
    static T* CreateFromTemplate(engine::SceneObject* parent, const engine::Template& templ,
                                 std::string name = "_child") {
        return CreateChild(parent, std::move(name), templ)->GetComponent<T>();
    }
    // A new empty object (no template) or an instance of `templ`, under `parent`, with a neutral local
    // transform and the given name.
    static engine::SceneObject* CreateChild(engine::SceneObject* parent, std::string name = "_child",
                                            const engine::Template& templ = {});

    template <class T>
    static T* GetAddComponent(engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) return found;
        return object.AddComponent<T>();
    }

    // Uniform over the whole list. The list must not be empty.
    template <class List>
    static decltype(auto) GetRandomItem(const List& items) {
        return items[static_cast<size_t>(engine::Random::Range(0, Count(items)))];
    }
    // Never the item at index `old` (when there are two or more); `old` becomes the index given.
    template <class List>
    static decltype(auto) GetRandomItem(const List& items, int& old) {
        return items[static_cast<size_t>(GetRandomNoReapiting(old, 0, Count(items)))];
    }

    // An int in [min, max) other than `old`, stored in `old`. With fewer than two values to give: `min`,
    // nothing drawn, `old` left as it is.
    static int GetRandomNoReapiting(int& old, int min, int max);
    // A float in [min, max] other than `old`, stored in `old`; |max - min| when the range is 1 or less.
    static float GetRandomNoReapiting(float& old, float min, float max);

    // (currentId + length) mod length, the remainder with the dividend's sign: -1 -> length - 1,
    // length -> 0. -1 when length is 0.
    static int FullCircular(int currentId, int length);
    static float FullCircular(float currentId, float length);

    static void Destroy(engine::SceneObject* object);
    // Every direct child goes at the end of the frame; until then they can still be found.
    static void DestroyAllChildren(engine::SceneObject& transform);

    static bool LayerIsInMask(int layer, int mask);
    // The object and everything below it, active or not.
    static void SetLayerRecursively(engine::SceneObject& object, int layerNumber);
    // The layer is the mask's highest set bit (its single layer for a one-layer mask); an empty mask
    // changes nothing.
    static void SetLayerRecursively(engine::SceneObject& object, LayerMask mask);

    // The four corners of a box collider as offsets from its object's position, in world orientation:
    // the unrotated box's (+,+), (-,+), (-,-), (+,-) corners turned by the object's rotation. The last two
    // arguments are not used.
    static std::array<glm::vec3, 4> GetVerticesFromCollider2D(engine::BoxCollider2D& collider, bool useHeight = false,
                                                              float height = -1.0f);

private:
    template <class List>
    static int Count(const List& items) {
        return static_cast<int>(std::size(items));
    }
};

}  // namespace Utilities
