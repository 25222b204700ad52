#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class LocalizedLabel;
}  // namespace engine

namespace Cinematics {

// The level intro panel before a cut scene: the open level's chapter and name, shown for `duration`
// seconds of game time.
class IntroScreenController : public engine::Component {
public:
    engine::Ref<engine::LocalizedLabel> chapterLocalization;
    engine::Ref<engine::LocalizedLabel> levelLocalization;
    engine::Ref<engine::Animator> anim;
    float duration = 2.0f;
    engine::BoundEvent<> onStart;
    engine::BoundEvent<> onFinish;
    int32_t hash;

    IntroScreenController();
    // `finish` runs after `onFinish`, unless the panel is deactivated first.
    void Show(std::function<void()> finish);
};

}  // namespace Cinematics
