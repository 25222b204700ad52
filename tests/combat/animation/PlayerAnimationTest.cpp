// The character's animation on a landed duel: the weapon in the hands follows shots (aim and facing),
// weapon changes, death's order of events, and the release afterwards.
#include <gtest/gtest.h>

#include "app/components/DissolveMaterials.h"
#include "combat/CombatTestSupport.h"
#include "combat/animation/PlayerAnimation.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ShapeRenderer.h"

namespace combattest {
namespace {

// Reaches the parts of a duel's character that these tests watch. Both helpers dereference what
// they find, so the character needs a PlayerAnimation on or below its owner, and the weapon needs
// a model instance.
class PlayerAnimationTest : public CombatTest {
protected:
    static PlayerAnimation& AnimationOf(const PlayerController& c) {
        return *c.Owner().GetComponentInChildren<PlayerAnimation>();
    }
    // The way the held model points: from its origin along its x axis, in the world.
    static glm::vec2 ModelDirection(const WeaponBase& weapon) {
        // Goes through the world transform instead of reading a rotation, so the mirroring of a
        // character that faces left is counted too. The result is normalized because the model's
        // scale would otherwise change its length.
        const engine::SceneObject& model = weapon.ModelInstance->Owner();
        glm::vec2 d(model.TransformPoint({1, 0, 0}) - model.Position());
        return glm::normalize(d);
    }
};

TEST_F(PlayerAnimationTest, AShotTurnsTheCharacterAndItsWeaponTowardsItOnTheSameFrame) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlayerAnimation& anim = AnimationOf(*duel.player);
    WeaponBase& weapon = *duel.player->Weapon();
    using Facing = PlayerAnimationBase::FacingDirection;
    // The expected facing follows the sign of x. Straight up has x = 0 and comes right after a
    // shot to the left, so it shows that 0 turns the character right and does not keep the last
    // facing.
    struct Case {
        glm::vec2 direction;
        Facing facing;
    } cases[] = {{{1, 0}, Facing::RIGHT},        {{-1, 0}, Facing::LEFT},
                 {{0, 1}, Facing::RIGHT},        {{-0.6f, 0.8f}, Facing::LEFT},
                 {{0.6f, -0.8f}, Facing::RIGHT}, {{-0.8f, -0.6f}, Facing::LEFT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y);
        // Raising the event by hand needs no ammunition or cooldown, and the checks before the
        // next frame prove that the animation reacts inside the call.
        weapon.OnBulletShot.Invoke(c.direction);
        EXPECT_EQ(anim.CurrentFacingDirection, c.facing);
        EXPECT_EQ(anim.Owner().LocalScale().x < 0, c.facing == Facing::LEFT);
        EXPECT_EQ(anim.LastShootPosition, glm::vec3(c.direction, 0));
        Frames(2);  // the solvers bend the arm; the pose holds the shot's direction
        // The directions have length 1, so the dot product is the cosine of the error: 0.97 allows
        // about 14 degrees.
        EXPECT_GT(glm::dot(ModelDirection(weapon), c.direction), 0.97f);
    }
}

TEST_F(PlayerAnimationTest, AWeaponKeptOnChangeIsHiddenAndShownAgainWhenItComesBack) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlayerAnimation& anim = AnimationOf(*duel.player);
    anim.DestroyWeaponOnChange = false;
    // Holding the pistol here keeps it alive while the player carries the rifle, so the same
    // weapon can be handed back.
    std::shared_ptr<WeaponBase> pistol = duel.player->WeaponPtr();
    engine::Ref<engine::SceneObject> pistolModel = &pistol->ModelInstance->Owner();
    std::shared_ptr<WeaponBase> rifle = LoadWeapon("Rifle")->CreateWeapon(duel.player);
    duel.player->SetWeapon(rifle);
    Frames(1);
    ASSERT_TRUE(pistolModel);
    EXPECT_FALSE(pistolModel->ActiveSelf());
    EXPECT_EQ(anim.CurrentWeapon(), rifle.get());
    EXPECT_TRUE(rifle->ModelInstance->Owner().IsChildOf(*anim.weaponContainer));
    duel.player->SetWeapon(pistol);
    Frames(1);
    EXPECT_TRUE(pistolModel->ActiveSelf());
    EXPECT_EQ(anim.CurrentWeaponModel(), pistol->ModelInstance.Get());

    anim.DestroyWeaponOnChange = true;
    engine::Ref<engine::SceneObject> rifleModel = &rifle->ModelInstance->Owner();
    // The rifle is still held by its shared pointer when the pistol replaces it, so an empty
    // reference afterwards means that its model was destroyed, not that the weapon was freed.
    duel.player->SetWeapon(rifle);
    duel.player->SetWeapon(pistol);
    Frames(1);
    EXPECT_FALSE(rifleModel);
}

TEST_F(PlayerAnimationTest, DeathHidesTheWeaponThenFadesOutAndReleasesTheCharacter) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    PlayerController& enemy = *duel.enemy;
    PlayerAnimation& anim = AnimationOf(enemy);
    anim.dissolver->Setup(true);
    const float fadeTime = anim.dissolver->m_duration;
    // These references are taken before the hit because the character is released during the loop.
    // They then read as empty, where plain pointers would dangle.
    engine::Ref<engine::SceneObject> character = &enemy.Owner();
    engine::Ref<engine::SceneObject> model = &enemy.Weapon()->ModelInstance->Owner();
    engine::Ref<engine::Collider2D> collider = enemy.Collider();
    engine::Ref<engine::ShapeRenderer> torso =
        anim.Owner().FindChild("Pose/Spine/Body/Torso")->GetComponent<engine::ShapeRenderer>();
    ASSERT_TRUE(torso);
    const float died = engine::Time::ScaledTime();
    enemy.TakeDamage(100000);
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_FALSE(collider->Enabled());

    // Still whole until 0.6 s after the hit, gone by 0.6 s plus the fade, released right after.
    float fadeStarted = -1.0f, hidden = -1.0f;
    // The 2 s limit ends the loop for a character that is never released, and the last check then
    // fails instead of the test hanging.
    while (character && engine::Time::ScaledTime() - died < 2.0f) {
        Frames(1);
        const float t = engine::Time::ScaledTime() - died;
        if (!torso) break;
        const float fade = torso->GetFloat("_Fade", 1.0f);
        // Both times keep the first crossing only. They start at -1, so a fade that never happens
        // fails the checks below.
        if (fadeStarted < 0 && fade < 1.0f) fadeStarted = t;
        if (hidden < 0 && fade < 0.01f) hidden = t;
    }
    EXPECT_NEAR(fadeStarted, 0.6f, 0.04f);
    EXPECT_NEAR(hidden, 0.6f + fadeTime, 0.04f);
    EXPECT_FALSE(character);
}

}  // namespace
}  // namespace combattest
