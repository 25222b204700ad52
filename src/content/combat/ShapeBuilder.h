#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"

// Small helpers for the templates: children placed in their parent, and the coloured shapes that are
// this game's sprites.
namespace content {

inline engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name,
                                  glm::vec2 position = {0, 0}, float rotation = 0.0f) {
    engine::SceneObject* o = engine::SceneObject::Create(name, &parent);
    o->SetLocalPosition({position, 0.0f});
    o->SetLocalRotation(rotation);
    return o;
}

inline engine::ShapeRenderer* Shape(engine::SceneObject& o, engine::ShapeRenderer::Shape kind, glm::vec2 size,
                                    const char* color, int order, glm::vec2 offset = {0, 0}) {
    auto* s = o.AddComponent<engine::ShapeRenderer>();
    s->shape = kind;
    s->size = size;
    s->offset = offset;
    s->color = engine::Color::FromHex(color);
    s->sortingOrder = order;
    return s;
}

inline engine::ShapeRenderer* Rect(engine::SceneObject& o, glm::vec2 size, const char* color, int order,
                                   glm::vec2 offset = {0, 0}) {
    return Shape(o, engine::ShapeRenderer::Shape::Rectangle, size, color, order, offset);
}

inline engine::ShapeRenderer* Circle(engine::SceneObject& o, float diameter, const char* color, int order,
                                     glm::vec2 offset = {0, 0}) {
    return Shape(o, engine::ShapeRenderer::Shape::Circle, {diameter, diameter}, color, order, offset);
}

// A separate child for a shape of its own (an object draws one shape).
inline engine::ShapeRenderer* Part(engine::SceneObject& parent, const std::string& name,
                                   engine::ShapeRenderer::Shape kind, glm::vec2 size, const char* color,
                                   int order, glm::vec2 position = {0, 0}, float rotation = 0.0f) {
    return Shape(*Child(parent, name, position, rotation), kind, size, color, order);
}

// A one-off burst of dots (flashes, sparks, explosions): played by code, not on activation.
inline engine::ParticleSystem* Burst(engine::SceneObject& o, int count, float lifetime, float speed,
                                     float size, const char* color) {
    auto* p = o.AddComponent<engine::ParticleSystem>();
    p->playOnActivate = false;
    p->burst = count;
    p->emissionRate = 0.0f;
    p->duration = 0.02f;
    p->lifetime = lifetime;
    p->speed = speed;
    p->size = size;
    p->color = engine::Color::FromHex(color);
    p->maxParticles = count * 3;
    return p;
}

}  // namespace content
