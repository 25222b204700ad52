/*
 * Turns a request for coins into a pooled flight. The world overload projects its point through
 * the main camera and passes on to the screen overload, which spawns a flight, starts it and takes
 * it back on landing.
 */
#include "match/hud/InGameCoinsManagerUI.h"

#include "platform/render/Camera.h"

void InGameCoinsManagerUI::OnCreated() {
    if (!coinTemplate.empty()) pool = std::make_unique<InGameCoinsUIPool>(coinTemplate);
}

void InGameCoinsManagerUI::OnRemoved() {
    if (pool) pool->Clear();
}

engine::Camera* InGameCoinsManagerUI::Cam() {
    // The camera is kept between calls and looked up again only while the reference is empty.
    if (!cam_) cam_ = engine::Camera::Main();
    return cam_.Get();
}

void InGameCoinsManagerUI::Show(uint64_t amount, glm::vec3 world, glm::vec2 end,
                                std::function<void()> onDone) {
    engine::Camera* camera = Cam();
    Show(amount, camera ? camera->WorldToScreenPoint(world) : glm::vec2(0.0f), end, std::move(onDone));
}

void InGameCoinsManagerUI::Show(uint64_t amount, glm::vec2 start, glm::vec2 end,
                                std::function<void()> onDone) {
    // Covers a call that comes before OnCreated, or a template named after it.
    if (!pool && !coinTemplate.empty()) pool = std::make_unique<InGameCoinsUIPool>(coinTemplate);
    InGameCoinsUI* coin = pool ? pool->Spawn(&Owner()) : nullptr;
    if (!coin) {
        if (onDone) onDone();  // no flight to watch: the counter still moves
        return;
    }
    engine::Ref<InGameCoinsManagerUI> self(this);
    engine::Ref<InGameCoinsUI> flight(coin);
    coin->Show(amount, start, end, [self, flight, onDone = std::move(onDone)] {
        // The flight goes back first, so it is already in the pool if the caller's callback asks
        // for another.
        if (self && self->pool && flight) self->pool->Despawn(flight.Get());
        if (onDone) onDone();
    });
}
