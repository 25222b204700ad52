/*
 * Plays the game's haptic calls as rumble on one SDL device, picked once at construction. A plain
 * haptic device is tried only when no controller could rumble, so at most one of the two handles
 * is set. Each call then arrives through a callback given to Haptics, becomes a strength and a
 * length, and is played on that handle.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/Haptics.h"

namespace engine {

namespace {
// Strength (0..1) and length of each short pattern.
struct Pulse {
    float strength, seconds;
};
// A kind not named here gets the same zero pulse as "stop".
Pulse PulseOf(const Haptics::Call& call) {
    if (call.kind == "selection") return {0.25f, 0.02f};
    if (call.kind == "light") return {0.35f, 0.03f};
    if (call.kind == "success") return {0.6f, 0.12f};
    if (call.kind == "failure") return {1.0f, 0.25f};
    if (call.kind == "continuous") return {std::clamp(call.intensity, 0.0f, 1.0f), call.length};
    return {0.0f, 0.0f};  // "stop"
}
}  // namespace

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad && SDL_GameControllerHasRumble(pad)) {
            controller_ = pad;
        } else if (pad) {
            // A pad that opens but cannot rumble is closed at once, and the search goes on.
            SDL_GameControllerClose(pad);
        }
    }
    for (int i = 0; i < SDL_NumHaptics() && !controller_ && !haptic_; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (device && SDL_HapticRumbleInit(device) == 0) {
            haptic_ = device;
        } else if (device) {
            SDL_HapticClose(device);
        }
    }
    if (!HasDevice()) return;
    Log::Info(controller_ ? "Haptic pulses play on the game controller's rumble"
                          : "Haptic pulses play on the haptic device");
    // The callback captures this, so the destructor clears it before it closes the device.
    Haptics::SetDevice([this](const Haptics::Call& call) {
        const Pulse pulse = PulseOf(call);
        return Play(pulse.strength, pulse.seconds);
    });
}

SdlHaptics::~SdlHaptics() {
    if (HasDevice()) Haptics::SetDevice({});
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

bool SdlHaptics::Play(float strength, float seconds) {
    const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f);
    if (controller_) {
        // Both motors get the same level: a strength of 0.35 becomes 22937 of 65535.
        const auto motor = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
        return SDL_GameControllerRumble(controller_, motor, motor, ms) == 0;
    }
    if (haptic_) {
        // A pulse shorter than a millisecond truncates to 0 and therefore stops the rumble.
        if (strength <= 0.0f || ms == 0) return SDL_HapticRumbleStop(haptic_) == 0;
        return SDL_HapticRumblePlay(haptic_, strength, ms) == 0;
    }
    return false;
}

}  // namespace engine
