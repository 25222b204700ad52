#include "platform/services/Haptics.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
std::function<void(const Haptics::Call&)>& Listener() {
    static std::function<void(const Haptics::Call&)> listener;
    static const bool resets = (Engine::AddResetStep([] { listener = {}; }), true);
    (void)resets;
    return listener;
}
}  // namespace

void Haptics::Send(const Call& call) {
    if (Listener()) Listener()(call);
}

void Haptics::Selection() {
    Send({"selection"});
}
void Haptics::Success() {
    Send({"success"});
}
void Haptics::Continuous(float intensity, float sharpness, float length) {
    Send({"continuous", intensity, sharpness, length});
}
void Haptics::StopContinuous() {
    Send({"stop"});
}
void Haptics::SetListener(std::function<void(const Call&)> listener) {
    Listener() = std::move(listener);
}

}  // namespace engine
