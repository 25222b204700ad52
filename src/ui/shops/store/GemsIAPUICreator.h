#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/ui/widgets/ScrollView.h"

// The gems store's list: one product button per catalogue entry, in order, scrolled to its start.
class GemsIAPUICreator : public engine::Component {
public:
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<engine::SceneObject> container;
    engine::Template buttonTemplate;  // a GemsButtonIAP

    void OnFirstTick() override;
    void UpdateScroll();
};
