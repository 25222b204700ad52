#include "platform/audio/HeadlessAudioOutput.h"

#include "platform/audio/SoftwareMixer.h"
#include "platform/core/Time.h"

namespace engine {

void HeadlessAudioOutput::CatchUp(SoftwareMixer& mixer) {
    const double now = Time::UnscaledTimeAsDouble();
    if (now > last_) mixer.Advance(now - last_);
    last_ = now;  // also after the clock was reset (a new test, Engine::Reset)
}

void HeadlessAudioOutput::Restart() {
    last_ = Time::UnscaledTimeAsDouble();
}

}  // namespace engine
