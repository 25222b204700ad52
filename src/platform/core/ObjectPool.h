#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

namespace engine {

// The engine's pool of one template's instances. Held instances wait inactive under the pool's object;
// once preloaded, taking and returning allocates nothing.
class ObjectPool : public Component {
public:
    Template templ;
    int preloadAmount = 0;

    // The pool already made for this template, if any.
    static ObjectPool* FindPoolFor(const Template& templ);

    void OnCreated() override;
    void OnRemoved() override;

    // Makes instances until preloadAmount are held.
    void PreloadAll();
    // An active instance under `parent` (made when none is held).
    SceneObject* Take(SceneObject* parent);
    // Back to the pool at once, or after `delay` seconds of scaled time. Strangers are ignored.
    void Return(SceneObject* instance, float delay = 0.0f);
    void ReturnAll();
    // Destroys the instances held (not the ones taken).
    void DiscardHeld();

    size_t HeldCount() const { return held_.size(); }
    size_t SpawnedCount() const { return spawned_.size(); }
    bool IsSpawned(const SceneObject* instance) const;

private:
    SceneObject* Make();
    Routine ReturnLater(Ref<SceneObject> instance, float delay);

    std::vector<Ref<SceneObject>> held_;
    std::vector<Ref<SceneObject>> spawned_;
};

}  // namespace engine
