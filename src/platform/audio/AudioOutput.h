#pragma once

namespace engine {

class SoftwareMixer;

// Where the mixed sound goes: the sound card of a back end, or nowhere.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool Audible() const = 0;
    // Called on the main thread before voices are read or changed, so they are up to date.
    virtual void CatchUp(SoftwareMixer& /*mixer*/) {}
};

}  // namespace engine
