#pragma once
#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "platform/core/Component.h"
#include "platform/core/Templates.h"

// Makes a template's instance under its object `delay` seconds (scaled time) after creation.
class InstantiateOnCreated : public engine::Component {
public:
    float delay = 0.0f;
    engine::Template templ;

    void OnCreated() override {
        ComponentExtensions::ExecuteLater(
            *this, [this] { Utilities::Helper::CreateChild(&Owner(), templ.Name(), templ); }, delay);
    }
};
