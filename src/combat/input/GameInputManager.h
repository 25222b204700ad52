#pragma once
#include <array>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "combat/input/SwipeManager.h"
#include "combat/input/TouchControls.h"
#include "combat/input/TouchMovementType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/IFocus.h"
#include "ui/pointer/PointOverRectTransform.h"

// The match's touch input: turns fingers (the mouse is finger 0) and the keys W and S into the three
// commands of the duel, hop up, hop down and shoot at a screen point, while the match holds the input
// focus "game". In swipe mode a vertical swipe that starts in the move area hops; in tap mode a touch on
// the upper or lower move area does. A touch in the shoot area fires in both modes, and the first such
// finger is followed for automatic fire. A touch that starts on an on-screen button belongs to the UI.
class GameInputManager : public engine::Component, public IFocus {
public:
    using TouchMovementType = ::TouchMovementType;

    static GameInputManager* Instance() { return instance_.Get(); }

    TouchMovementType movementControlType = TouchMovementType::Tap;
    engine::Ref<Utilities::UI::PointOverRectTransformBase> m_moveAreaSwipe;
    engine::Ref<Utilities::UI::PointOverRectTransformBase> m_shootArea;
    engine::Ref<Utilities::UI::PointOverRectTransformBase> m_uiArea;
    engine::Ref<Utilities::UI::PointOverRectTransform> m_moveAreaTapUp;
    engine::Ref<Utilities::UI::PointOverRectTransform> m_moveAreaTapDown;
    SwipeManager swipeManager;
    std::unique_ptr<TouchControls> touchControls;

    // A followed finger is down inside the shoot area.
    bool Shooting = false;
    glm::vec2 ShootingPosition{0.0f};

    // (screen position, time); a hop from a swipe or a key carries (-1, -1).
    engine::Event<glm::vec2, float> OnShoot;
    engine::Event<glm::vec2, float> OnUp;
    engine::Event<glm::vec2, float> OnDown;

    std::string FocusGroup() const override;
    void OnSelect() override;
    void OnDeselect() override;
    bool HasFocus() const;

    void SetMovementControlType(TouchMovementType type);
    void EnableSwipe();
    void DisableSwipe();
    void Up(glm::vec2 position);
    void Down(glm::vec2 position);
    bool IsShootingFingerTracked() const { return shooting; }
    int ShootingFingerId() const { return shootingFingerId; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstTick() override;
    void Tick() override;
    void OnRemoved() override;

private:
    void FingerDown(glm::vec2 position, float time, int32_t finger);
    void FingerUp(glm::vec2 position, float time, int32_t finger);
    void StartSwipe(SwipeManager::Swipe& swipe);
    static bool Over(const engine::Ref<Utilities::UI::PointOverRectTransformBase>& area, glm::vec2 point);
    static bool OverUi(glm::vec2 point);

    static inline engine::Ref<GameInputManager> instance_;
    bool shooting = false;
    int shootingFingerId = -1;
    bool isSwipeEnabled = false;
    // Fingers that went down on the UI: they neither shoot nor move.
    std::array<bool, SwipeManager::kFingers> uiFinger_{};
    engine::Subscription swipeStart_, fingerDown_, fingerUp_, keyUp_, keyDown_;
};
