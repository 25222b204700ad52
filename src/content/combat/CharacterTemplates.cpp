// The duelling characters: a body on a rigid body, the collider it stands with, the body parts bullets
// hit (the head takes double), and a mirrored look with an arm that holds the weapon.
#include "combat/PlayerAnimationBase.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/TargetBodyPart.h"
#include "combat/weapons/RecoilBase.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "content/combat/CombatContent.h"
#include "content/combat/GameLayers.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

struct Look {
    const char* jacket;
    const char* trousers;
    const char* hat;
};

constexpr float kHalfHeight = 0.95f;  // the root is the middle of the body; the feet are this far below

template <class Controller>
void BuildCharacter(SceneObject& root, const Look& look) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetMass(80.0f);
    body->SetFreezeRotation(true);
    body->SetGravityScale(3.0f);  // settles onto a platform quickly after a hop

    auto* controller = root.AddComponent<Controller>();
    controller->m_groundLayer = engine::LayerMask::Of(layers::Platform);
    controller->m_groundDistance = 0.25f;
    controller->m_onGroundTransform = Child(root, "Feet", {0.0f, -kHalfHeight});

    SceneObject* standing = Child(root, "Body Collider");
    auto* capsule = standing->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize({0.6f, 2 * kHalfHeight});
    capsule->SetMaterial({0.8f, 0.0f});
    controller->m_Collider = capsule;

    SceneObject* chest = Child(root, "Chest", {0.0f, -0.3f});
    chest->AddComponent<engine::BoxCollider2D>()->SetSize({0.66f, 1.2f});
    chest->AddComponent<TargetBodyPart>()->Part = TargetBodyPart::BodyPart::Chest;
    SceneObject* head = Child(root, "Head", {0.0f, 0.62f});
    head->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    head->AddComponent<TargetBodyPart>()->Part = TargetBodyPart::BodyPart::Head;

    // The look, mirrored as a whole to face the aim.
    SceneObject* visual = Child(root, "Visual");
    Part(*visual, "Back Leg", ShapeRenderer::Shape::Capsule, {0.2f, 0.75f}, look.trousers, 3,
         {-0.12f, -0.55f});
    Part(*visual, "Front Leg", ShapeRenderer::Shape::Capsule, {0.2f, 0.75f}, look.trousers, 5,
         {0.12f, -0.55f});
    Part(*visual, "Torso", ShapeRenderer::Shape::Capsule, {0.56f, 0.95f}, look.jacket, 4, {0.0f, -0.02f});
    Part(*visual, "Belt", ShapeRenderer::Shape::Rectangle, {0.52f, 0.08f}, "#2a211b", 5, {0.0f, -0.33f});
    SceneObject* face = Child(*visual, "Face", {0.0f, 0.62f});
    Circle(*face, 0.52f, "#f0c8a0", 6);
    Part(*face, "Eye", ShapeRenderer::Shape::Circle, {0.08f, 0.08f}, "#1d1d1d", 7, {0.12f, 0.04f});
    Part(*face, "Hat Brim", ShapeRenderer::Shape::Rectangle, {0.7f, 0.07f}, look.hat, 8, {0.04f, 0.2f});
    Part(*face, "Hat", ShapeRenderer::Shape::Rectangle, {0.42f, 0.24f}, look.hat, 8, {0.0f, 0.32f});

    SceneObject* shoulder = Child(*visual, "Shoulder", {0.02f, 0.2f});
    Part(*shoulder, "Arm", ShapeRenderer::Shape::Capsule, {0.5f, 0.16f}, look.jacket, 9, {0.22f, 0.0f});
    SceneObject* hand = Child(*shoulder, "Hand", {0.45f, 0.0f});
    Circle(*hand, 0.16f, "#f0c8a0", 11);

    AnimateLook(root, *visual, *shoulder, *hand)->Player = controller;
}

}  // namespace

PlayerAnimationBase* AnimateLook(SceneObject& root, SceneObject& visual, SceneObject& shoulder,
                                 SceneObject& hand) {
    auto* anim = root.AddComponent<PlayerAnimationBase>();
    anim->visual = &visual;
    anim->aimPivot = &shoulder;
    anim->weaponContainer = &hand;
    anim->weaponInCharacter = engine::AssetDatabase::Load<WeaponsInCharacterDB>("Data/Characters/DuelistRig");

    auto* recoil = root.AddComponent<RecoilBase>();
    recoil->anim = anim;
    recoil->hand = &hand;
    return anim;
}

void RegisterCharacterTemplates() {
    engine::Templates::Register("Player Character", [](SceneObject& root) {
        BuildCharacter<PlayerControllerWithRevive>(root, {"#3f7fd9", "#283a55", "#1f2f4a"});
    });
    engine::Templates::Register("Enemy Character", [](SceneObject& root) {
        BuildCharacter<PlayerController>(root, {"#d9573f", "#4a2b2b", "#3b1d1d"});
    });
}

}  // namespace content
