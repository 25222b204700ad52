#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "progression/purchasable/PurchasableLevelContainer.h"
#include "progression/purchasable/PurchasableLevelsSaver.h"

namespace Utilities::Shopping {

// The owner of one levelled catalogue: its containers in catalogue order and the saver of the player's
// levels. A subclass adds its containers, then runs this Setup, which builds the saver.
class PurchasableLevelsManagerBase {
public:
    using Container = PurchasableLevelsSaver::Container;
    using Level = PurchasableLevelsSaver::Level;

    virtual ~PurchasableLevelsManagerBase() = default;

    const std::vector<Container>& Purchasables() const { return purchasables; }
    PurchasableLevelsSaver* Saver() const { return saver_.get(); }

    // Read by Setup; no effect.
    virtual bool UseNetwork() const = 0;
    // The record key.
    virtual std::string FileName() const = 0;
    // A new player's record, a new copy for every load that finds none.
    virtual std::shared_ptr<PurchasableLevelsSaver::SaveData_v1> DefaultData() const = 0;
    // The older one-file record converted once; none by default.
    virtual std::optional<std::string> FileToRecover() const { return std::nullopt; }
    // The older record assumed when the older cloud store holds none.
    virtual std::shared_ptr<PurchasableLevelsSaver::SaveData> DefaultDataToRecover() const { return nullptr; }
    virtual void Setup();

    void AddPurchasable(std::string containerId, std::vector<Level> levels);
    void AddPurchasable(Container container);
    // The first container in order that holds a level of that id, and the level; nulls when none does.
    std::pair<Container, Level> FindItem(const std::string& levelId) const;

protected:
    std::vector<Container> purchasables;

private:
    std::unique_ptr<PurchasableLevelsSaver> saver_;
};

}  // namespace Utilities::Shopping
