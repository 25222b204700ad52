#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/InputActionAsset.h"
#include "platform/core/InputActionCallbacks.h"

namespace Utilities::Terminal {

// The console's keys, built from the embedded description "TerminalInput": one map, "Terminal", of six
// press buttons ("Open" on back-quote and F1, "Up", "Down", "Close" on Escape, "Left", "Right" on Tab).
class TerminalInput {
public:
    // Receives the six actions' phases (started, performed, canceled).
    class ITerminalActions {
    public:
        virtual ~ITerminalActions() = default;
        virtual void OnOpen(const engine::InputActionContext& context) = 0;
        virtual void OnUp(const engine::InputActionContext& context) = 0;
        virtual void OnDown(const engine::InputActionContext& context) = 0;
        virtual void OnClose(const engine::InputActionContext& context) = 0;
        virtual void OnLeft(const engine::InputActionContext& context) = 0;
        virtual void OnRight(const engine::InputActionContext& context) = 0;
    };

    // The map "Terminal" and its actions.
    class TerminalActions {
    public:
        engine::InputAction* Open() const { return open_; }
        engine::InputAction* Up() const { return up_; }
        engine::InputAction* Down() const { return down_; }
        engine::InputAction* Close() const { return close_; }
        engine::InputAction* Left() const { return left_; }
        engine::InputAction* Right() const { return right_; }
        engine::InputActionMap* Get() const { return map_; }
        void Enable();
        void Disable();
        bool enabled() const;
        // Attaches the listener's six handlers to every phase of their actions, after detaching the
        // previous listener (none: only detaches).
        void SetCallbacks(ITerminalActions* listener);

    private:
        friend class TerminalInput;
        engine::InputActionMap* map_ = nullptr;
        engine::InputAction *open_ = nullptr, *up_ = nullptr, *down_ = nullptr, *close_ = nullptr,
                            *left_ = nullptr, *right_ = nullptr;
        engine::InputActionCallbacks callbacks_;
    };

    // Throws std::logic_error when the description lacks the map or one of the actions.
    TerminalInput();
    ~TerminalInput() { Dispose(); }
    TerminalInput(const TerminalInput&) = delete;
    TerminalInput& operator=(const TerminalInput&) = delete;

    static const char* Description();

    engine::InputActionAsset* Asset() const { return asset_.get(); }
    void Enable();
    void Disable();
    TerminalActions& Terminal() { return terminal_; }
    std::optional<std::string>& BindingMask() const { return asset_->bindingMask; }
    std::optional<std::vector<std::string>>& Devices() const { return asset_->devices; }
    const std::vector<std::string>& ControlSchemes() const { return asset_->controlSchemes; }
    bool Contains(const engine::InputAction* action) const;
    // Every action of every map.
    std::vector<engine::InputAction*> Actions() const;
    void Dispose();

private:
    std::unique_ptr<engine::InputActionAsset> asset_;
    TerminalActions terminal_;
};

}  // namespace Utilities::Terminal
