/*
 * Runs one flight at a time: Show stores the two ends, the start time and the callback, and Tick
 * moves the connector until the duration is over, then hides the animator and calls back. A Show
 * during a flight replaces it, and the replaced callback is not run.
 */
#include "match/hud/InGameCoinsUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/CustomMath.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"
#include "ui/connectors/UIScreenConnector.h"

void InGameCoinsUI::Place(glm::vec2 screen) {
    if (UIScreenConnector* c = connector.Get()) {
        c->Position = screen;
        c->SetPosition();
    }
}

void InGameCoinsUI::Show(uint64_t amount, glm::vec2 start, glm::vec2 end, std::function<void()> onDone) {
    Place(start);
    startPosition = start;
    targetPosition = end;
    startTime = engine::Time::ScaledTime();
    animating = true;
    tmpOnDone_ = std::move(onDone);
    if (text) text->text = fmt::format("${}", Utilities::Math::CustomMath::BigToString(amount));
    if (anim) anim->Show();
}

void InGameCoinsUI::Tick() {
    if (!animating) return;
    // With a duration of 2 and 0.5 seconds gone t is 0.25, so a flight from x 100 to x 300 stands
    // at 150. A duration of zero lands on the first tick.
    const float t =
        duration > 0.0f ? std::clamp((engine::Time::ScaledTime() - startTime) / duration, 0.0f, 1.0f) : 1.0f;
    Place(startPosition + (targetPosition - startPosition) * t);
    if (t < 1.0f) return;
    animating = false;
    if (anim) anim->Hide();
    // The callback may return this flight to its pool: take it out first.
    std::function<void()> done = std::move(tmpOnDone_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    tmpOnDone_ = nullptr;
    if (done) done();
}
