/*
 * Turns a creator description into a live character: the template is instantiated, then base
 * values and recoil are applied, then the caller is told.
 */
#include "match/CharacterCreatorInfo.h"

#include <stdexcept>

#include "app/Helper.h"
#include "combat/PlayerController.h"
#include "combat/weapons/RecoilBase.h"

void CharacterCreatorInfo::Instantiate(engine::SceneObject* parent,
                                       const std::function<void(PlayerController&)>& callback) const {
    auto* character = Utilities::Helper::CreateFromTemplate<PlayerController>(parent, characterTemplate,
                                                                              characterTemplate.Name());
    // A template without a PlayerController is a data error and stops the creation with its name
    // in the message.
    if (!character) {
        throw std::runtime_error("The character template '" + characterTemplate.Name() +
                                 "' has no PlayerController");
    }
    if (info) character->SetInfo(info.asset);
    if (auto* recoil = character->Owner().GetComponentInChildren<RecoilBase>()) recoil->Setup(*character);
    // Called last, so the caller gets a character that already has its base values and recoil.
    if (callback) callback(*character);
}
