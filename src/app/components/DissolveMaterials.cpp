/*
 * Drives one fade value from 0 to 1 and hands it to the collected sprites and, recursively, to
 * child dissolvers. Setup jumps to an end, while Show and Hide start a timed fade that Tick
 * advances. The end is reported in two ways: the events come from Tick, onFinish from a separate
 * routine that waits.
 */
#include "app/components/DissolveMaterials.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void DissolveMaterials::OnCreated() {
    if (initializeOnCreated) Setup(initialValue);
    // Built once from m_duration, so set the duration before creation if onFinish is to match the
    // fade.
    delayShow = engine::WaitForSeconds(m_duration);
}

void DissolveMaterials::Setup(bool showing) {
    GetMaterials();
    m_fade = startFade = fadeTarget = showing ? 1.0f : 0.0f;
    animating = false;  // a set-up during a fade ends it where it is set
    ApplyFade();
    showing_ = showing;
}

void DissolveMaterials::Show(std::function<void()> onFinish) {
    if (showing_) return;
    showing_ = true;
    StartFade(1.0f, std::move(onFinish));
}

void DissolveMaterials::Hide(std::function<void()> onFinish) {
    if (!showing_) return;
    showing_ = false;
    StartFade(0.0f, std::move(onFinish));
}

void DissolveMaterials::StartFade(float target, std::function<void()> onFinish) {
    fadeTarget = target;
    // Starts from the present value, so a reversal does not jump: a Hide at 0.3 runs from 0.3 to 0
    // over the full duration.
    startFade = m_fade;
    startTime = engine::Time::ScaledTime();
    animating = true;
    // On an inactive object no routine starts, so onFinish is not called.
    if (Owner().ActiveInHierarchy()) StartRoutine(OnFinishRoutine(std::move(onFinish)));
}

engine::Routine DissolveMaterials::OnFinishRoutine(std::function<void()> onFinish) {
    co_await delayShow;
    if (onFinish) onFinish();
}

void DissolveMaterials::AddChild(DissolveMaterials& dissolver) {
    // Collects the child's sprites and gives them the current value, so a child added during a
    // fade is in step at once.
    dissolver.GetMaterials();
    dissolver.UpdateFade(m_fade);
    childrenDissolvers.emplace_back(&dissolver);
}

void DissolveMaterials::AddMaterial(engine::ShapeRenderer& renderer) {
    m_materials.emplace_back(&renderer);
}

const std::vector<engine::Ref<engine::ShapeRenderer>>& DissolveMaterials::GetMaterials() {
    // Starts afresh, which also drops sprites added through AddMaterial; add those after Setup.
    m_materials.clear();
    for (engine::ShapeRenderer* renderer : Owner().GetComponentsInChildren<engine::ShapeRenderer>(true)) {
        const bool ignored = std::any_of(ignore.begin(), ignore.end(),
                                         [renderer](const auto& r) { return r.Get() == renderer; });
        if (!ignored && renderer->Shader() == kSpriteShader) m_materials.emplace_back(renderer);
    }
    return m_materials;
}

void DissolveMaterials::UpdateFade(float fade) {
    m_fade = fade;
    ApplyFade();
}

void DissolveMaterials::ApplyFade() {
    for (auto& material : m_materials) {
        if (material) material->SetFloat("_Fade", m_fade);
    }
    for (auto& child : childrenDissolvers) {
        if (child) child->UpdateFade(m_fade);
    }
}

void DissolveMaterials::Tick() {
    if (!animating) return;
    const float elapsed = engine::Time::ScaledTime() - startTime;
    // A duration of 0.4 s gives p = 0.25 after 0.1 s; zero or less finishes on the first Tick.
    const float p = m_duration > 0.0f ? std::clamp(elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
    if (p >= 1.0f) {
        UpdateFade(fadeTarget);
        animating = false;
        if (fadeTarget != 0.0f) {
            OnShown.Invoke();
        } else {
            OnHidden.Invoke();
        }
    }
    UpdateFade(startFade + (fadeTarget - startFade) * p);
}
