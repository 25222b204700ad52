#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"

namespace engine {

class Camera;

// The root of a UI tree drawn over the world. A root canvas covers the screen: its rectangle is the
// screen size divided by the scale factor, so a layout made for the reference resolution (a landscape
// phone) keeps its proportions on any screen. A nested canvas with overrideSorting draws its subtree at
// its own sorting order.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    // Both screen modes draw in screen pixels after the world; the camera of the camera mode is kept for
    // the code that converts through it.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 scales with the width, 1 with the height, between them a blend (in log space).
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.0f;  // ConstantPixelSize
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The order this canvas's graphics are drawn and hit in: its own when it is a root or overrides the
    // sorting, else its parent canvas's.
    int EffectiveSortingOrder() const;
    float ScaleFactor() const;
    // The screen rectangle covered (the root canvas's).
    Rect PixelRect() const;
    // Makes a root canvas's rectangle cover the screen at the current scale factor.
    void FitToScreen();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    // The active canvases, in the order they became active.
    static const std::vector<Canvas*>& Active();
    // Rebuilds the layouts marked dirty and brings every UI element's position up to date (before hit
    // tests and drawing).
    static void UpdateAll();

private:
    // The last scale factor worked out and what it came from.
    mutable glm::vec4 scaleInputs_{0.0f};
    mutable float scaleMatch_ = -1.0f;
    mutable float scale_ = 1.0f;
};

}  // namespace engine
