#pragma once
#include <memory>

namespace engine::services {

// The one running instance of a service interface: made by `makeDefault` on first use (the local
// stand-in), replaced by tests and tools, made again on the next use after it was cleared.
template <class Interface>
class ServiceHolder {
public:
    using Factory = std::shared_ptr<Interface> (*)();

    static std::shared_ptr<Interface> Shared(Factory makeDefault) {
        auto& slot = Slot();
        if (!slot) slot = makeDefault();
        return slot;
    }
    static void Set(std::shared_ptr<Interface> instance) { Slot() = std::move(instance); }

private:
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> slot;
        return slot;
    }
};

}  // namespace engine::services
