/*
 * Maps the screen's safe area to anchor fractions of a canvas and reapplies them when the area
 * changes. Instances join the shared helpers list on creation and leave it on removal; the first
 * in the list polls the screen for the rest. Orientation, resolution and safe area are recorded
 * once for all instances, and the first recording raises no change event.
 */
#include "ui/layout/CanvasSafeZone.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
glm::vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}
}  // namespace

engine::Event<>& CanvasSafeZone::OnResolutionOrOrientationChanged() {
    // A function-local static is built on first use, so it exists however early a subscriber asks
    // for it.
    static engine::Event<> event;
    return event;
}

void CanvasSafeZone::ResetScreenState() {
    screenChangeVarsInitialized = false;
    lastOrientation = engine::ScreenOrientation::LandscapeLeft;
    lastResolution = glm::vec2(0.0f);
    lastSafeArea = {};
}

void CanvasSafeZone::FillReferences() {
    if (!m_safeAreaTransform) m_safeAreaTransform = Owner().GetComponent<engine::RectTransform>();
    if (!m_rectTransform) m_rectTransform = Owner().GetComponent<engine::RectTransform>();
    if (!m_canvas) m_canvas = Owner().GetComponentInParent<engine::Canvas>();
}

void CanvasSafeZone::OnCreated() {
    if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
    FillReferences();
    if (!screenChangeVarsInitialized) {
        lastOrientation = engine::Screen::Orientation();
        lastResolution = ScreenSize();
        lastSafeArea = engine::Screen::SafeArea();
        screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void CanvasSafeZone::OnRemoved() {
    std::erase(helpers, this);
}

void CanvasSafeZone::ApplySafeArea() {
    if (!m_safeAreaTransform || !m_canvas || !m_rectTransform) return;
    const engine::Rect s = engine::Screen::SafeArea();
    const engine::Rect p = m_canvas->PixelRect();
    // A canvas without a size would make the divisions below meaningless, so the anchors keep
    // their values.
    if (p.width <= 0 || p.height <= 0) return;
    // For a 1000 by 2000 canvas and a safe area at (0, 100) of 1000 by 1800, the anchors run from
    // (0, 0.05) to (1, 0.95).
    m_safeAreaTransform->SetAnchors({s.x / p.width, s.y / p.height},
                                    {(s.x + s.width) / p.width, (s.y + s.height) / p.height});
}

void CanvasSafeZone::RaiseChanged() {
    if (OnResolutionOrOrientationChanged().HasSubscribers()) OnResolutionOrOrientationChanged().Invoke();
}

void CanvasSafeZone::Tick() {
    if (!helpers.empty() && helpers.front() != this) return;
    if (engine::Application::IsMobilePlatform() && engine::Screen::Orientation() != lastOrientation) {
        lastOrientation = engine::Screen::Orientation();
        // Recorded here too, so that a rotation that also changes the size raises the event once
        // and not again in the resolution check below.
        lastResolution = ScreenSize();
        RaiseChanged();
    }
    if (engine::Screen::SafeArea() != lastSafeArea) {
        lastSafeArea = engine::Screen::SafeArea();
        // Looping over a copy keeps the iteration valid if helpers changes while the zones are
        // refitted.
        for (CanvasSafeZone* zone : std::vector<CanvasSafeZone*>(helpers))
            zone->ApplySafeArea();
    }
    if (ScreenSize() != lastResolution) {
        lastResolution = ScreenSize();
        RaiseChanged();
    }
}
