/*
 * Replaces the spawner's current character with a new one made from a creator description. The
 * weapon overload wraps the plain one, so the order is layer, `current`, weapon setup, then the
 * caller's callback.
 */
#include "match/CharacterSpawner.h"

#include "app/Helper.h"
#include "combat/PlatformManager.h"
#include "combat/PlayerController.h"
#include "match/CharacterCreatorInfo.h"
#include "platform/core/Engine.h"
#include "platform/physics/LayerMask.h"

PlayerController* CharacterSpawner::Current() const {
    return current.Get();
}

void CharacterSpawner::Spawn(const CharacterCreatorInfo& creator,
                             const std::function<void(PlayerController&)>& callback) {
    if (current) engine::Engine::Destroy(current.Get());
    // Without a spawn point the character is placed under the spawner's own object.
    engine::SceneObject* parent = spawnPosition ? spawnPosition.Get() : &Owner();
    // Capturing the callback by reference works because Instantiate calls back before it returns
    // and does not keep the function.
    creator.Instantiate(parent, [this, &callback](PlayerController& character) {
        SetLayer(character);
        current = &character;
        if (callback) callback(character);
    });
}

void CharacterSpawner::Spawn(const CharacterCreatorInfo& creator, std::shared_ptr<WeaponInfoBase> weapon,
                             const std::function<void(PlayerController&)>& callback) {
    Spawn(creator, [this, &weapon, &callback](PlayerController& character) {
        // Without a platform stack the setup is skipped, and the weapon is not handed over.
        if (platform) character.Setup(weapon, *platform);
        if (callback) callback(character);
    });
}

void CharacterSpawner::SetLayer(PlayerController& character) const {
    // The recursive pass comes first; in the other order it would overwrite the layer of a
    // collider object below the character.
    Utilities::Helper::SetLayerRecursively(character.Owner(), Utilities::Helper::LayerMask{layer});
    if (engine::Collider2D* main = character.Collider()) {
        main->Owner().SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    }
}
