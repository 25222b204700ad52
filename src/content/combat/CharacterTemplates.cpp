// The duelling characters: a body on a rigid body, the collider it stands with, the body parts bullets
// hit (the head takes double), and a mirrored look with an arm that holds the weapon.
#include "app/components/CopyPosition.h"
#include "app/components/DissolveMaterials.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControllerWithRevive.h"
#include "combat/TargetBodyPart.h"
#include "combat/animation/CharacterShapePose.h"
#include "combat/animation/PlayerAnimation.h"
#include "combat/animation/PlayerAudio.h"
#include "combat/input/PlayerInput.h"
#include "combat/weapons/RecoilBase.h"
#include "combat/weapons/WeaponsInCharacterDB.h"
#include "content/combat/CombatContent.h"
#include "content/combat/GameLayers.h"
#include "content/combat/ShapeBuilder.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/CCDSolver2D.h"
#include "platform/render/LimbSolver2D.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::ShapeRenderer;

using Look = CharacterLook;

constexpr float kHalfHeight = 0.95f;  // the root is the middle of the body; the feet are this far below

// The jump or landing sounds ("Sounds/Moves/Jump01", ...).
std::vector<Utilities::Audio::ClipInfo> MovementSounds(const std::string& kind) {
    std::vector<Utilities::Audio::ClipInfo> sounds;
    for (const char* n : {"01", "02"}) {
        Utilities::Audio::ClipInfo clip;
        clip.clip = engine::AudioClips::Load("Sounds/Moves/" + kind + n);
        clip.volume = 0.6f;
        sounds.push_back(clip);
    }
    return sounds;
}

// One arm from the shoulder: upper arm, forearm and hand as bones, each drawing its shape; the hand is
// the end the limb solver moves.
struct Arm {
    SceneObject* upper;
    SceneObject* fore;
    SceneObject* hand;
};

Arm BuildArm(SceneObject& shoulder, const char* name, glm::vec2 at, const char* sleeve, int order) {
    SceneObject* upper = Child(shoulder, std::string(name) + " Upper", at);
    Part(*upper, "Sleeve", ShapeRenderer::Shape::Capsule, {0.3f, 0.16f}, sleeve, order, {0.12f, 0.0f});
    SceneObject* fore = Child(*upper, std::string(name) + " Fore", {0.24f, 0.0f});
    Part(*fore, "Cuff", ShapeRenderer::Shape::Capsule, {0.28f, 0.14f}, sleeve, order, {0.11f, 0.0f});
    SceneObject* hand = Child(*fore, std::string(name) + " Hand", {0.22f, 0.0f});
    Circle(*hand, 0.15f, "#f0c8a0", order + 1);
    return {upper, fore, hand};
}

engine::LimbSolver2D* HandSolver(SceneObject& parent, const char* name, glm::vec2 at, const Arm& arm) {
    SceneObject* object = Child(parent, name, at);
    auto* solver = object->AddComponent<engine::LimbSolver2D>();
    solver->upper = arm.upper;
    solver->lower = arm.fore;
    solver->effector = arm.hand;
    solver->constrainRotation = true;
    solver->weight = 0.0f;
    Child(*object, "Target");
    return solver;
}

}  // namespace

// The look on a mirrored visual object. Its pose root stands at the feet (the character squashes and
// falls over from there); the torso and head ride the spine, the arms hang off the chest, which turns
// to the aim. Bones of the spine lie along their x axis, so they stand at 90 degrees.
PlayerAnimation* BuildRiggedLook(SceneObject& visualObject, const Look& look,
                                 const AnimationMaker& makeAnimation) {
    SceneObject* visual = &visualObject;
    auto* animator = visual->AddComponent<engine::Animator>();
    auto* dissolver = visual->AddComponent<DissolveMaterials>();
    dissolver->initialValue = false;  // the match fades it in

    SceneObject* pose = Child(*visual, "Pose", {0.0f, -kHalfHeight});
    constexpr float kHip = 0.6f, kShoulder = 0.55f;
    SceneObject* hips = Child(*pose, "Hips", {0.0f, kHip});
    SceneObject* backLeg = Child(*hips, "Back Leg", {-0.1f, 0.0f});
    Part(*backLeg, "Trouser", ShapeRenderer::Shape::Capsule, {0.2f, 0.68f}, look.trousers, 3, {0.0f, -0.3f});
    SceneObject* frontLeg = Child(*hips, "Front Leg", {0.1f, 0.0f});
    Part(*frontLeg, "Trouser", ShapeRenderer::Shape::Capsule, {0.2f, 0.68f}, look.trousers, 5, {0.0f, -0.3f});

    SceneObject* spine = Child(*pose, "Spine", {0.0f, kHip}, 90.0f);
    SceneObject* body = Child(*spine, "Body", {0.0f, 0.0f}, -90.0f);
    Part(*body, "Torso", ShapeRenderer::Shape::Capsule, {0.56f, 0.95f}, look.jacket, 4, {0.0f, 0.33f});
    Part(*body, "Belt", ShapeRenderer::Shape::Rectangle, {0.52f, 0.08f}, "#2a211b", 5, {0.0f, 0.02f});
    SceneObject* face = Child(*body, "Face", {0.0f, 0.97f});
    Circle(*face, 0.52f, "#f0c8a0", 6);
    Part(*face, "Eye", ShapeRenderer::Shape::Circle, {0.08f, 0.08f}, "#1d1d1d", 7, {0.12f, 0.04f});
    Part(*face, "Hat Brim", ShapeRenderer::Shape::Rectangle, {0.7f, 0.07f}, look.hat, 8, {0.04f, 0.2f});
    Part(*face, "Hat", ShapeRenderer::Shape::Rectangle, {0.42f, 0.24f}, look.hat, 8, {0.0f, 0.32f});

    SceneObject* chest = Child(*spine, "Chest", {kShoulder, 0.0f});
    SceneObject* shoulders = Child(*chest, "Shoulders", {0.0f, 0.0f}, -90.0f);
    SceneObject* container = Child(*shoulders, "Hand IK Container");
    const Arm back = BuildArm(*shoulders, "Back Arm", {-0.05f, 0.0f}, look.jacket, 2);
    const Arm front = BuildArm(*shoulders, "Front Arm", {0.02f, 0.0f}, look.jacket, 9);
    SceneObject* grip = Child(*front.hand, "Grip");
    // The humanoid bones, for props hung on them; the front arm is the right one (it holds the weapon).
    using Bone = engine::HumanBodyBones;
    const std::pair<Bone, SceneObject*> bones[] = {{Bone::Hips, hips},
                                                   {Bone::Spine, spine},
                                                   {Bone::Chest, chest},
                                                   {Bone::Head, face},
                                                   {Bone::LeftUpperLeg, backLeg},
                                                   {Bone::RightUpperLeg, frontLeg},
                                                   {Bone::LeftUpperArm, back.upper},
                                                   {Bone::LeftLowerArm, back.fore},
                                                   {Bone::LeftHand, back.hand},
                                                   {Bone::RightUpperArm, front.upper},
                                                   {Bone::RightLowerArm, front.fore},
                                                   {Bone::RightHand, front.hand}};
    for (const auto& [bone, object] : bones)
        animator->SetBoneTransform(bone, object);

    const glm::vec2 shoulderAt(0.0f, kHip + kShoulder);
    auto* spineIK = Child(*pose, "Spine Solver", shoulderAt)->AddComponent<engine::CCDSolver2D>();
    spineIK->bones = {spine, chest};
    spineIK->constrainRotation = true;
    spineIK->weight = 0.0f;
    Child(spineIK->Owner(), "Spine Target", {0.0f, 0.0f}, 90.0f);
    engine::LimbSolver2D* rightHand = HandSolver(*pose, "Right Hand Solver", shoulderAt, front);
    engine::LimbSolver2D* leftHand = HandSolver(*pose, "Left Hand Solver", shoulderAt, back);
    leftHand->Owner().Child(0)->AddComponent<CopyPosition>();

    auto* shapePose = visual->AddComponent<CharacterShapePose>();
    shapePose->anim = animator;
    shapePose->pose = pose;
    shapePose->frontLeg = frontLeg;
    shapePose->backLeg = backLeg;
    shapePose->breath = body;

    PlayerAnimation* anim = makeAnimation ? makeAnimation(*visual) : visual->AddComponent<PlayerAnimation>();
    anim->anim = animator;
    anim->weaponContainer = grip;
    anim->weaponInCharacter = engine::AssetDatabase::Load<WeaponsInCharacterDB>("Data/Characters/DuelistRig");
    anim->rightHandIk = rightHand;
    anim->leftHandIk = leftHand;
    anim->spineIK = spineIK;
    anim->rightHandIKContainer = container;
    anim->dissolver = dissolver;

    // With the look, so that a skin that replaces it brings its own.
    auto* recoil = visual->AddComponent<RecoilBase>();
    recoil->anim = anim;
    recoil->hand = rightHand->Owner().Child(0);  // the kick moves the hand's target; the arm follows
    return anim;
}

namespace {

// The character's own look (shown while no skin replaces it) and its movement sounds.
void BuildLook(SceneObject& root, PlayerController& controller, const Look& look,
               const AnimationMaker& makeAnimation) {
    PlayerAnimation* anim = BuildRiggedLook(*Child(root, "Visual"), look, makeAnimation);
    anim->Player = &controller;

    auto* audio = root.AddComponent<PlayerAudio>();
    audio->m_player = &controller;
    audio->m_jumpSounds = MovementSounds("Jump");
    audio->m_landSounds = MovementSounds("Land");
}

template <class Controller>
void BuildCharacter(SceneObject& root, const Look& look) {
    BuildDuelist(root, look, [](SceneObject& r) { return r.AddComponent<Controller>(); });
}

}  // namespace

void BuildDuelist(SceneObject& root, const CharacterLook& look, const ControllerMaker& makeController,
                  const AnimationMaker& makeAnimation) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetMass(80.0f);
    body->SetFreezeRotation(true);
    body->SetGravityScale(3.0f);  // settles onto a platform quickly after a hop

    PlayerController* controller = makeController(root);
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

    BuildLook(root, *controller, look, makeAnimation);
}

void RegisterCharacterTemplates() {
    engine::Templates::Register("Player Character", [](SceneObject& root) {
        BuildCharacter<PlayerControllerWithRevive>(root, {"#3f7fd9", "#283a55", "#1f2f4a"});
        root.AddComponent<PlayerInput>();  // idle unless the match has a touch input
    });
    engine::Templates::Register("Enemy Character", [](SceneObject& root) {
        BuildCharacter<PlayerController>(root, {"#d9573f", "#4a2b2b", "#3b1d1d"});
    });
}

}  // namespace content
