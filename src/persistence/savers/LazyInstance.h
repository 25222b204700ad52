#pragma once
#include <memory>

#include "platform/core/Engine.h"

namespace Utilities::Saves {

// The one instance of a long-lived saver or manager: made on first use, dropped by Reset and by the
// engine's reset. It is never destroyed at exit, when the engine and the user root it unsubscribes
// from may be gone.
template <class T>
class LazyInstance {
public:
    static T& Instance() {
        auto& holder = Holder();
        if (!holder) holder.reset(new T());
        return *holder;
    }
    static void Reset() { Holder().reset(); }
    // The instance when there is one; nothing is made.
    static T* Existing() { return Holder().get(); }

private:
    static std::unique_ptr<T>& Holder() {
        static auto& holder = (engine::Engine::AddResetStep([] { Reset(); }), *new std::unique_ptr<T>);
        return holder;
    }
};

}  // namespace Utilities::Saves
