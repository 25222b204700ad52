#pragma once
#include <glm/glm.hpp>

#include "app/Helper.h"
#include "platform/core/Templates.h"

// Makes a template's instance under a parent, named after the template (the offset is not used).
class Spawner {
public:
    static engine::SceneObject* Spawn(const engine::Template& templ, glm::vec3 /*offset*/,
                                      engine::SceneObject* parent = nullptr) {
        return Utilities::Helper::CreateChild(parent, templ.Name(), templ);
    }
};
