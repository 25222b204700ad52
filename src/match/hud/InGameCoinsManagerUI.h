#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/TemplatePool.h"
#include "match/hud/InGameCoinsUI.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

// The pool of coin flights (no preload), made from the coin template when the manager is created.
class InGameCoinsUIPool : public TemplatePool<InGameCoinsUI> {
public:
    explicit InGameCoinsUIPool(const std::string& templ) : TemplatePool<InGameCoinsUI>(templ, 0) {}
};

// Sends coins flying to the coin counter: from a point of the scene (through the main camera) or from a
// screen point, each flight taken from the pool and returned to it when it lands.
class InGameCoinsManagerUI : public engine::Component {
public:
    std::string coinTemplate;
    std::unique_ptr<InGameCoinsUIPool> pool;

    void OnCreated() override;
    void OnRemoved() override;
    void Show(uint64_t amount, glm::vec3 world, glm::vec2 end, std::function<void()> onDone);
    void Show(uint64_t amount, glm::vec2 start, glm::vec2 end, std::function<void()> onDone);

private:
    engine::Camera* Cam();
    engine::Ref<engine::Camera> cam_;
};
