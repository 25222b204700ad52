/*
 * Collects the containers of a catalogue and builds the saver over them. Setup hands the saver a
 * copy of the list, so a container added afterwards is found by FindItem here but is unknown to
 * the saver.
 */
#include "progression/purchasable/PurchasableLevelsManagerBase.h"

namespace Utilities::Shopping {

void PurchasableLevelsManagerBase::Setup() {
    saver_ = std::make_unique<PurchasableLevelsSaver>(
        purchasables, FileName(), [this] { return DefaultData(); }, false, FileToRecover(),
        [this] { return DefaultDataToRecover(); });
    (void)UseNetwork();
}

void PurchasableLevelsManagerBase::AddPurchasable(std::string containerId, std::vector<Level> levels) {
    AddPurchasable(std::make_shared<PurchasableLevelContainer>(std::move(containerId), std::move(levels)));
}

void PurchasableLevelsManagerBase::AddPurchasable(Container container) {
    purchasables.push_back(std::move(container));
}

std::pair<PurchasableLevelsManagerBase::Container, PurchasableLevelsManagerBase::Level>
PurchasableLevelsManagerBase::FindItem(const std::string& levelId) const {
    for (const Container& container : purchasables) {
        // Containers are dereferenced unchecked, so null must not be added. The scan stops at the
        // first match.
        if (Level level = container->FindItem(levelId)) return {container, level};
    }
    return {nullptr, nullptr};
}

}  // namespace Utilities::Shopping
