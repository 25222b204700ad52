/*
 * Each LateTick drops expired points, may record the object's position, then rewrites a
 * world-space polyline from what is left. points_ runs from oldest to newest, which lets expiry
 * cut from the front, while the published line runs the other way so that its taper starts at the
 * object.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

void TrailRenderer::OnCreated() {
    const size_t room = static_cast<size_t>(std::max(maxPoints, 2));
    points_.reserve(room);
    SceneObject* holder = SceneObject::Create("Trail", &Owner());
    ShapeRenderer* line = holder->AddComponent<ShapeRenderer>();
    line->shape = ShapeRenderer::Shape::Polyline;
    line->worldSpace = true;
    line->taper = true;
    line->lineWidth = width;
    line->color = color;
    line->sortingOrder = sortingOrder;
    // One more than the recorded points can number: Publish puts the object's current position
    // ahead of them.
    line->points.reserve(room + 1);
    line_ = line;
}

void TrailRenderer::Clear() {
    points_.clear();
    if (line_) line_->points.clear();
}

void TrailRenderer::LateTick() {
    const float now = Time::ScaledTime();
    const auto fresh =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time <= time; });
    points_.erase(points_.begin(), fresh);
    const glm::vec2 here(Owner().Position());
    // With the default 0.05, a move of 0.03 records nothing, yet the line's head still follows the
    // object.
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance) {
        if (static_cast<int>(points_.size()) >= std::max(maxPoints, 2)) points_.erase(points_.begin());
        points_.push_back({here, now});
    }
    Publish();
}

// Newest first, starting at the object itself.
void TrailRenderer::Publish() {
    if (!line_) return;
    auto& out = line_->points;
    out.clear();
    out.push_back(glm::vec2(Owner().Position()));
    for (size_t i = points_.size(); i-- > 0;)
        out.push_back(points_[i].position);
}

}  // namespace engine
