/*
 * Runs one routine per touch, which takes a marker from a pool made on first use, places it, waits
 * and gives it back.
 */
#include "match/feedback/FeedbackUIPool.h"

#include "platform/core/SceneObject.h"

void FeedbackUIPool::Show(glm::vec2 screen) {
    if (!IsActiveAndEnabled() || feedbackTemplate.empty()) return;
    StartRoutine(Marker(screen));
}

engine::Routine FeedbackUIPool::Marker(glm::vec2 screen) {
    if (!pool_) pool_ = std::make_unique<TemplatePool<FeedbackUI>>(feedbackTemplate);
    FeedbackUI* marker = pool_->Spawn(&Owner());
    if (!marker) co_return;
    const glm::vec2 d = screen - positionToOverride;
    // Compares the squared distance, so a touch within 1e-5 of the override point counts as equal
    // despite float rounding.
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        marker->ShowWithAnchored(defaultPosition);
    } else {
        marker->Show(screen);
    }
    engine::Ref<FeedbackUI> shown(marker);
    co_await engine::WaitForSeconds(despawnTime);
    // The marker may have been destroyed during the wait, which the reference taken before it
    // reveals.
    if (shown && pool_) pool_->Despawn(shown.Get());
}

void FeedbackUIPool::OnRemoved() {
    if (pool_) pool_->Clear();
}
