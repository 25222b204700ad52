/*
 * Funnels every pulse through Send, which records it, tells the listener and then offers it to the
 * device, with a debug log line as the fallback. All of this shares one state object, built on
 * first use.
 */
#include "platform/services/Haptics.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr size_t kRecorded = 256;
struct State {
    std::function<void(const Haptics::Call&)> listener;
    std::function<bool(const Haptics::Call&)> device;
    std::vector<Haptics::Call> recorded;
};
State& S() {
    static State state;
    // A static initialiser runs once, so the reset step is registered a single time. It clears the
    // listener and the record but leaves the device in place.
    static const bool resets = (Engine::AddResetStep([] {
                                    state.listener = {};
                                    state.recorded.clear();
                                }),
                                true);
    (void)resets;
    return state;
}
}  // namespace

void Haptics::Send(const Call& call) {
    State& s = S();
    // Dropping the oldest first keeps the record at 256: the 257th pulse pushes out the first.
    if (s.recorded.size() >= kRecorded) s.recorded.erase(s.recorded.begin());
    s.recorded.push_back(call);
    if (s.listener) s.listener(call);
    // A device that answers false is treated like no device, so the pulse is still logged.
    if (!(s.device && s.device(call))) {
        // One line reused: a pulse a shot makes no text to throw away.
        static thread_local std::string line;
        line.assign("Haptic pulse: ").append(call.kind);
        Log::Debug(line);
    }
}

void Haptics::Selection() {
    Send({"selection"});
}
void Haptics::Success() {
    Send({"success"});
}
void Haptics::Failure() {
    Send({"failure"});
}
void Haptics::LightImpact() {
    Send({"light"});
}
void Haptics::Continuous(float intensity, float sharpness, float length) {
    Send({"continuous", intensity, sharpness, length});
}
void Haptics::StopContinuous() {
    Send({"stop"});
}
void Haptics::SetListener(std::function<void(const Call&)> listener) {
    S().listener = std::move(listener);
}
void Haptics::SetDevice(std::function<bool(const Call&)> device) {
    S().device = std::move(device);
}
const std::vector<Haptics::Call>& Haptics::Recorded() {
    return S().recorded;
}
void Haptics::ClearRecorded() {
    S().recorded.clear();
}

}  // namespace engine
