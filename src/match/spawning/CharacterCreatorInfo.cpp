/*
 * Turns a creator asset into a live character and derives tuned copies of that asset for one
 * match. Instantiate builds the controller from the template, gives it the base values and then
 * the look; both paths, with a skin or without, end in FinishLook followed by the caller's
 * callback. TunedCopy works on a clone, so its result can be passed to Instantiate like the
 * catalogue's own asset.
 */
#include "match/spawning/CharacterCreatorInfo.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/Helper.h"
#include "combat/AIModifyInfo.h"
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/ai/PlayerAIInfoBase.h"
#include "combat/weapons/RecoilBase.h"
#include "combat/weapons/WeaponModify.h"
#include "platform/core/AssetDatabase.h"

namespace {

// The look is in place: its recoil follows the character and the style recolours it.
void FinishLook(PlayerController& character, engine::SceneObject& look,
                const std::shared_ptr<SkinStyleAsset>& style) {
    if (auto* recoil = look.GetComponentInChildren<RecoilBase>()) recoil->Setup(character);
    if (style) style->SetStyle(look);
}

}  // namespace

void CharacterCreatorInfo::Instantiate(engine::SceneObject* parent,
                                       std::function<void(PlayerController&)> callback) const {
    // The template's name is also the new object's name, and it is what the exception below
    // reports.
    auto* character = Utilities::Helper::CreateFromTemplate<PlayerController>(parent, characterTemplate,
                                                                              characterTemplate.Name());
    if (!character) {
        throw std::runtime_error(
            fmt::format("The character template '{}' has no PlayerController", characterTemplate.Name()));
    }
    if (info) character->SetInfo(info.asset);
    // The style is held by its own pointer because the look may come in a later frame; the lambda
    // then needs nothing of this asset, which may be gone by then.
    std::shared_ptr<SkinStyleAsset> lookStyle = style.asset;
    // Without a skin everything finishes before Instantiate returns, so a caller must be ready for
    // its callback to run inside the call.
    if (!skin) {
        FinishLook(*character, character->Owner(), lookStyle);
        if (callback) callback(*character);
        return;
    }
    // A Ref, not the raw pointer, goes into the lambda: the character can be destroyed while its
    // skin is still being made, and the test of `made` then drops the look and the callback.
    engine::Ref<PlayerController> made(character);
    skin->Instantiate(*character,
                      [made, lookStyle, callback = std::move(callback)](PlayerAnimationBase& look) {
                          if (!made) return;
                          FinishLook(*made, look.Owner(), lookStyle);
                          if (callback) callback(*made);
                      });
}

std::shared_ptr<CharacterCreatorInfo> CharacterCreatorInfo::TunedCopy(
    const AIModifyInfo& tuning, const engine::AssetRef<WeaponInfoBase>& weapon,
    const WeaponModify& weaponTuning) const {
    std::shared_ptr<CharacterCreatorInfo> copy = engine::CloneAsset(*this);
    std::shared_ptr<PlayerAIInfoBase> tuned;
    // The cast gives null both for an absent info and for one of another kind; `tuned` then stays
    // empty and the weapon arguments are not used.
    if (auto* enemy = dynamic_cast<const PlayerAIInfoBase*>(info.Get())) {
        tuned = tuning.Modify(*enemy);
        // The given weapon wins over the enemy's own. With neither, the weapon is left as the
        // tuning returned it.
        const engine::AssetRef<WeaponInfoBase>& source = weapon ? weapon : enemy->defaultWeapon;
        if (source) tuned->defaultWeapon = {source.path, weaponTuning.Modify(*source)};
    }
    // The path is kept though the object is new, so the copy still names the asset it came from.
    copy->info = {copy->info.path, tuned};
    return copy;
}
