/*
 * Turns the turret's show, hide and shoot events into motion. Show and Hide only set the ends and
 * start time of a slide, and Kick only changes the cannon's scale values; LateTick then applies
 * both to the scene.
 */
#include "combat/bosses/scientist/GlueTurretRenderer.h"

#include <algorithm>

#include "combat/bosses/BossSfx.h"
#include "combat/bosses/scientist/GlueTurretController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void GlueTurretRenderer::OnCreated() {
    showing = false;
    startPosition = targetPosition = hiddenPosition;
    Owner().SetPosition(hiddenPosition);
    if (GlueTurretController* turret = glueTurretController.Get()) {
        turret->OnShoot.Subscribe(*this, [this] { Kick(); });
        turret->OnShow.Subscribe(*this, [this] { Show(); });
        turret->OnHide.Subscribe(*this, [this] { Hide(); });
    }
    // The scale as built becomes the rest pose that each kick starts from and the spring returns
    // to.
    if (pivot) defaultPosition = currentPosition = glm::vec2(pivot->LocalScale());
}

void GlueTurretRenderer::Slide(glm::vec3 to, bool show) {
    showing = show;
    targetPosition = to;
    startTime = engine::Time::ScaledTime();
    // Starting from the current place lets a slide reversed midway turn round without a jump.
    startPosition = Owner().Position();
}

void GlueTurretRenderer::Show() {
    Slide(shownPosition, true);
}

void GlueTurretRenderer::Hide() {
    Slide(hiddenPosition, false);
}

void GlueTurretRenderer::Kick() {
    // LateTick leaves the unrecovered part here, so a quick second shot squashes deeper.
    offsetPosition.y -= recoil.offset.y * recoilMultiplier;
    offsetPosition.x = 0.0f;
    currentPosition = defaultPosition + glm::vec2(0.0f, offsetPosition.y);
    BossSfx::Play(shootSFX);
}

void GlueTurretRenderer::LateTick() {
    if (!glueTurretController) return;
    if (pivot) pivot->SetLocalScale({currentPosition.x, currentPosition.y, 1.0f});
    if (showing) {
        // Capped at 1 so that a long frame lands on the rest pose instead of overshooting it.
        const float step = std::clamp(engine::Time::DeltaTime() * recoil.handForce, 0.0f, 1.0f);
        currentPosition += (defaultPosition - currentPosition) * step;
        offsetPosition = currentPosition - defaultPosition;
    }
    if (Owner().Position() != targetPosition) {
        const float t = std::clamp((engine::Time::ScaledTime() - startTime) * showSpeed, 0.0f, 1.0f);
        Owner().SetPosition(startPosition + (targetPosition - startPosition) * t);
    }
}
