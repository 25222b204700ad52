#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/InputAction.h"
#include "platform/core/InputActionAsset.h"
#include "platform/core/InputActionCallbacks.h"

namespace Cinematics {

// The cut scenes' input map "Skip": a tap ("Skip"), a one-second hold ("SkipAll") and the pointer
// position ("Position"), by mouse and by touch.
class CinematicsTouchControls {
public:
    static const char* const kDescription;

    // Receives the three phases of each action.
    class ISkipActions {
    public:
        virtual ~ISkipActions() = default;
        virtual void OnSkip(const engine::InputActionContext& context) = 0;
        virtual void OnSkipAll(const engine::InputActionContext& context) = 0;
        virtual void OnPosition(const engine::InputActionContext& context) = 0;
    };

    // The map "Skip" and its actions.
    class SkipActions {
    public:
        explicit SkipActions(CinematicsTouchControls& owner) : owner_(&owner) {}
        engine::InputAction* Skip() const { return owner_->skip_; }
        engine::InputAction* SkipAll() const { return owner_->skipAll_; }
        engine::InputAction* Position() const { return owner_->position_; }
        engine::InputActionMap* Get() const { return owner_->map_; }
        void Enable() { owner_->map_->Enable(); }
        void Disable() { owner_->map_->Disable(); }
        bool enabled() const { return owner_->map_->Enabled(); }
        // Attaches `listener` to the phases of every action, detaching the previous one first; none
        // only detaches.
        void SetCallbacks(ISkipActions* listener);

    private:
        CinematicsTouchControls* owner_;
    };

    // Builds the asset from the description; a missing map or action throws std::runtime_error.
    CinematicsTouchControls();
    ~CinematicsTouchControls();
    CinematicsTouchControls(const CinematicsTouchControls&) = delete;
    CinematicsTouchControls& operator=(const CinematicsTouchControls&) = delete;

    engine::InputActionAsset& asset() const { return *asset_; }
    void Enable() {
        if (asset_) asset_->Enable();
    }
    void Disable() {
        if (asset_) asset_->Disable();
    }
    // Destroys the asset; the wrapper is of no more use then.
    void Dispose();
    std::optional<std::string>& bindingMask() { return asset_->bindingMask; }
    std::optional<std::vector<std::string>>& devices() { return asset_->devices; }
    const std::vector<std::string>& controlSchemes() const { return asset_->controlSchemes; }
    bool Contains(const engine::InputAction* action) const;
    // Every action of the asset (none once disposed).
    std::vector<engine::InputAction*> Actions() const;
    engine::InputAction* FindAction(std::string_view name) const { return asset_->FindAction(name); }
    SkipActions Skip() { return SkipActions(*this); }

private:
    friend class SkipActions;
    std::unique_ptr<engine::InputActionAsset> asset_;
    engine::InputActionMap* map_ = nullptr;
    engine::InputAction* skip_ = nullptr;
    engine::InputAction* skipAll_ = nullptr;
    engine::InputAction* position_ = nullptr;
    engine::InputActionCallbacks callbacks_;
};

}  // namespace Cinematics
