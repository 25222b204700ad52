#pragma once
#include <functional>
#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/ShapeRenderer.h"

// Fades a character's sprites in and out along a noise edge (their float "_Fade": 1 shown, 0 gone).
// The sprites are collected once; while a fade runs, one float per sprite is set each frame. Child
// dissolvers follow every fade of this one.
class DissolveMaterials : public engine::Component {
public:
    // The shader of the game's sprites; sprites drawn with any other keep their look.
    static constexpr const char* kSpriteShader = engine::ShapeRenderer::kDefaultShader;

    float m_fade = 1.0f;
    float m_duration = 0.4f;
    std::vector<engine::Ref<engine::ShapeRenderer>> m_materials;
    std::vector<engine::Ref<DissolveMaterials>> childrenDissolvers;
    std::vector<engine::Ref<engine::ShapeRenderer>> ignore;
    bool initialValue = true;
    bool initializeOnCreated = false;
    float startTime = -std::numeric_limits<float>::infinity();
    float fadeTarget = 1.0f;
    float startFade = 1.0f;
    bool animating = false;
    engine::Event<> OnShown;
    engine::Event<> OnHidden;
    engine::Wait delayShow;

    bool Showing() const { return showing_; }

    void Setup(bool showing);
    // Fade in (out) over m_duration of scaled time; nothing, and no onFinish, when already shown (hidden).
    void Show(std::function<void()> onFinish = nullptr);
    void Hide(std::function<void()> onFinish = nullptr);
    void AddChild(DissolveMaterials& dissolver);
    void AddMaterial(engine::ShapeRenderer& renderer);
    const std::vector<engine::Ref<engine::ShapeRenderer>>& GetMaterials();
    void UpdateFade(float fade);

    void OnCreated() override;
    void Tick() override;

private:
    void StartFade(float target, std::function<void()> onFinish);
    engine::Routine OnFinishRoutine(std::function<void()> onFinish);
    void ApplyFade();

    bool showing_ = true;
};
