/*
 * Places one character for a side and keeps track of it. The two weapon forms wrap the caller's
 * callback in a step that sets the character up, then go through the plain Spawn, so the order is
 * the same for the three: old character destroyed, new one made, layer set, Current updated, Setup
 * in the weapon forms, caller's callback last.
 */
#include "match/spawning/CharacterSpawner.h"

#include "app/Helper.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "match/spawning/CharacterCreatorInfo.h"
#include "platform/core/Engine.h"
#include "platform/physics/LayerMask.h"

PlayerController* CharacterSpawner::Current() const {
    return current.Get();
}

// A character made here before is replaced: its controller goes, and with it the old character's
// object, so a second spawn leaves one character on the side.
void CharacterSpawner::Spawn(const CharacterCreatorInfo& creator, Callback callback) {
    if (current) engine::Engine::Destroy(current->Owner());
    // Without a spawn position the character hangs under the spawner's own object.
    engine::SceneObject* parent = spawnPosition ? spawnPosition.Get() : &Owner();
    engine::Ref<CharacterSpawner> self(this);
    creator.Instantiate(parent, [self, callback = std::move(callback)](PlayerController& character) {
        // The look may be ready only after the spawner is gone; the character then gets no layer
        // and the caller is not called.
        if (!self) return;
        self->SetLayer(character);
        // Set only here, so Current does not give the new character while its look is still being
        // made.
        self->current = &character;
        if (callback) callback(character);
    });
}

void CharacterSpawner::Spawn(const CharacterCreatorInfo& creator, std::shared_ptr<WeaponInfoBase> weapon,
                             Callback callback) {
    // The lambda takes its own Ref to the platform stack. If the stack is gone when the look is
    // ready, Setup is skipped but the caller's callback still runs.
    engine::Ref<PlatformManager> stack = platform;
    Spawn(creator, [stack, weapon = std::move(weapon), callback = std::move(callback)](PlayerController& c) {
        if (stack) c.Setup(weapon, *stack);
        if (callback) callback(c);
    });
}

void CharacterSpawner::Spawn(std::shared_ptr<PlayerInfo> info, const CharacterCreatorInfo& creator,
                             std::shared_ptr<WeaponInfoBase> weapon, Callback callback) {
    engine::Ref<PlatformManager> stack = platform;
    Spawn(creator, [stack, info = std::move(info), weapon = std::move(weapon),
                    callback = std::move(callback)](PlayerController& c) {
        // This comes after the creator's own info was set in Instantiate, so the info given here
        // is the later one.
        if (stack) c.Setup(info, weapon, *stack);
        if (callback) callback(c);
    });
}

void CharacterSpawner::SetLayer(PlayerController& character) const {
    // The order matters: the recursive pass covers the main collider's object too, so run second
    // it would overwrite "Ignore Raycast".
    Utilities::Helper::SetLayerRecursively(character.Owner(), Utilities::Helper::LayerMask{layer});
    if (engine::Collider2D* main = character.Collider()) {
        main->Owner().SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    }
}
