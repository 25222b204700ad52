#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/InputActionAsset.h"
#include "platform/core/InputActionCallbacks.h"

// The match's input actions, built from the embedded description "TouchControls": one map, "Game",
// with "ShootPress", "Shoot", "Up" (W) and "Down" (S).
class TouchControls {
public:
    // Receives the four actions' phases (started, performed, cancelled).
    class IGameActions {
    public:
        virtual ~IGameActions() = default;
        virtual void OnShootPress(const engine::InputActionContext& context) = 0;
        virtual void OnShoot(const engine::InputActionContext& context) = 0;
        virtual void OnUp(const engine::InputActionContext& context) = 0;
        virtual void OnDown(const engine::InputActionContext& context) = 0;
    };

    TouchControls();
    ~TouchControls() { Dispose(); }
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    static const char* Description();

    engine::InputActionAsset* Asset() const { return asset_.get(); }
    void Enable();
    void Disable();
    // The map "Game".
    engine::InputActionMap* Game() const { return game_; }
    void EnableGame();
    void DisableGame();
    engine::InputAction* ShootPress() const { return shootPress_; }
    engine::InputAction* Shoot() const { return shoot_; }
    engine::InputAction* Up() const { return up_; }
    engine::InputAction* Down() const { return down_; }
    // Registers the listener's four handlers on every phase of their actions (none: only unregisters).
    void SetCallbacks(IGameActions* listener);

    std::optional<std::string>& BindingMask() const { return asset_->bindingMask; }
    std::optional<std::vector<std::string>>& Devices() const { return asset_->devices; }
    const std::vector<std::string>& ControlSchemes() const { return asset_->controlSchemes; }
    engine::InputAction* FindAction(std::string_view name) const {
        return asset_ ? asset_->FindAction(name) : nullptr;
    }
    // Every action of every map.
    std::vector<engine::InputAction*> Actions() const;
    // Destroys the asset.
    void Dispose();

private:
    std::unique_ptr<engine::InputActionAsset> asset_;
    engine::InputActionMap* game_ = nullptr;
    engine::InputAction *shootPress_ = nullptr, *shoot_ = nullptr, *up_ = nullptr, *down_ = nullptr;
    engine::InputActionCallbacks callbacks_;
};
