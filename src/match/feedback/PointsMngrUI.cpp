/*
 * Turns a hit into a number on screen: the damage becomes text, and a routine takes a PointsUI
 * from the pool of that hit type, shows it, waits, then hides it and gives it back. Numbers can
 * overlap, since each hit runs its own routine.
 */
#include "match/feedback/PointsMngrUI.h"

#include "app/CustomMath.h"
#include "platform/core/Engine.h"
#include "platform/ui/Label.h"

PointsMngrUI* PointsMngrUI::Instance() {
    // Searches again whenever the cached reference is empty, so a failed search is not remembered.
    if (!instance_) instance_ = engine::Engine::FindObjectOfType<PointsMngrUI>();
    return instance_.Get();
}

TemplatePool<PointsUI>* PointsMngrUI::GetPool(HitType type) {
    auto& pool = type == HitType::Headshot ? headshotPool_ : defaultPool_;
    const std::string& templ = type == HitType::Headshot ? headshotTemplate : defaultTemplate;
    // An empty template leaves the pool null, and Number then ends without showing anything.
    if (!pool && !templ.empty()) pool = std::make_unique<TemplatePool<PointsUI>>(templ);
    return pool.get();
}

void PointsMngrUI::Default(glm::vec3 world, float damage) {
    ShowNumber(HitType::Default, world, damage);
}

void PointsMngrUI::Headshot(glm::vec3 world, float damage) {
    ShowNumber(HitType::Headshot, world, damage);
}

void PointsMngrUI::ShowNumber(HitType type, glm::vec3 world, float damage) {
    PointsUIInfo info;
    info.text = Utilities::Math::CustomMath::BigToString(damage);
    StartRoutine(Number(type, world, std::move(info)));
}

engine::Routine PointsMngrUI::Number(HitType type, glm::vec3 world, PointsUIInfo info) {
    TemplatePool<PointsUI>* pool = GetPool(type);
    PointsUI* number = pool ? pool->Spawn(&Owner()) : nullptr;
    if (!number) co_return;
    // A headshot keeps its template's colour; a normal hit is white.
    if (type == HitType::Headshot && number->text) info.color = number->text->color;
    number->ShowAtWorld(info, world);
    engine::Ref<PointsUI> shown(number);
    // A higher speed shortens the stay: 0.5 s at speed 1 becomes 0.25 s at speed 2.
    co_await engine::WaitForSeconds(number->showTime / info.speed);
    if (!shown) co_return;
    shown->Hide();
    if (TemplatePool<PointsUI>* p = GetPool(type)) p->Despawn(shown.Get());
}

void PointsMngrUI::Clear() {
    if (defaultPool_) defaultPool_->Clear();
    if (headshotPool_) headshotPool_->Clear();
}
