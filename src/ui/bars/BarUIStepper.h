#pragma once
#include <vector>

#include "platform/core/Templates.h"
#include "ui/bars/BarUI.h"

// A bar of whole units, one object each (built from `unitTemplate` under `container`); a unit's fill (its
// first child) is shown for each whole unit of the value. The units are built again only when max changes.
class BarUIStepper : public BarUI {
public:
    std::vector<engine::Ref<engine::SceneObject>> fill;
    engine::Template unitTemplate;
    engine::Ref<engine::SceneObject> container;

    void GenerateBar();
    void UpdateUI() override;
};
