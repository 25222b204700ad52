#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Fits a rectangle to the screen's safe area (clear of notches and rounded corners) by its anchors. The
// first live instance watches the screen: a safe-area change refits every instance, and a resolution or
// (on phones) orientation change raises OnResolutionOrOrientationChanged.
class CanvasSafeZone : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_safeAreaTransform;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::RectTransform> m_rectTransform;

    static engine::Event<>& OnResolutionOrOrientationChanged();
    static const std::vector<CanvasSafeZone*>& Helpers() { return helpers; }
    // Forgets the recorded screen state (a new run, or a test).
    static void ResetScreenState();

    void ApplySafeArea();
    void OnEditorReset() { FillReferences(); }
    void OnCreated() override;
    void Tick() override;
    void OnRemoved() override;

private:
    void FillReferences();
    static void RaiseChanged();

    static inline std::vector<CanvasSafeZone*> helpers;
    static inline bool screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::LandscapeLeft;
    static inline glm::vec2 lastResolution{0.0f};
    static inline engine::Rect lastSafeArea{};
};
