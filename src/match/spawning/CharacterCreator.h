#pragma once
#include <memory>

#include "platform/core/Component.h"

class CharacterCreatorInfo;

// Kept for the levels that name it; creating an enemy through it does nothing.
class CharacterCreator : public engine::Component {
public:
    void CreateEnemy(std::shared_ptr<CharacterCreatorInfo>) {}
};
