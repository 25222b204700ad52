#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine
class ConfirmationMenu;

// The XP claim's confirmation: it shows the unclaimed XP as "+N" and, on accept, plays the level-up,
// waits `timeToWait` seconds and runs the full claim (skills, world and money reset). A claim that went
// through returns to the main menu; one that failed posts "xp.error.claim" and gives the menus back, with
// the record as it was. A second accept while a claim runs does nothing.
class IncreaseXPUI : public engine::Component {
public:
    static constexpr const char* kErrorTextId = "xp.error.claim";
    static constexpr const char* kMainMenuId = "main";

    engine::Ref<ConfirmationMenu> confirmation;
    engine::Ref<engine::Label> newXPText;
    float timeToWait = 1.0f;
    engine::Ref<engine::Animator> anim;

    void OnCreated() override;
    void IncreaseXP();
    bool Increasing() const { return increasing; }

private:
    void ShowConfirmation();
    engine::Routine ClaimRoutine();

    int32_t showHash = 0;
    int32_t resetHash = 0;
    std::optional<engine::Wait> delay;
    bool increasing = false;
};
