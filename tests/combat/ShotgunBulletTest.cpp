#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/bullets/ShotgunBullet.h"
#include "combat/weapons/WeaponBase.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

using combattest::CombatTest;

namespace {

// A pellet that only remembers where it was sent; the test lands it by hand.
struct FakePellet : BulletSuperBase {
    glm::vec2 direction{0.0f};
    void Shoot(glm::vec2, glm::vec2 along) override { direction = along; }
    void HandleImpactEffect(const BulletHitInfo&) override {}
};

struct Volley {
    ShotgunBullet* bullet = nullptr;
    std::vector<FakePellet*> pellets;
    int hits = 0, misses = 0;
};

Volley Fire(PlayerController& shooter, int pellets, float spread) {
    engine::Templates::Register("Test Pellet",
                                [](engine::SceneObject& root) { root.AddComponent<FakePellet>(); });
    Volley v;
    v.bullet = engine::SceneObject::Create("Shotgun Bullet")->AddComponent<ShotgunBullet>();
    v.bullet->pelletsCount = pellets;
    v.bullet->spread = spread;
    v.bullet->pelletTemplate = "Test Pellet";
    v.bullet->Init(shooter.WeaponPtr(), shooter, {0.0f, 0.0f}, {1.0f, 0.0f});
    for (size_t i = 0; i < v.bullet->Owner().ChildCount(); ++i) {
        engine::SceneObject* child = v.bullet->Owner().Child(i);
        EXPECT_EQ(child->Name(), "pellet");
        v.pellets.push_back(child->GetComponent<FakePellet>());
    }
    return v;
}

}  // namespace

// The pellets fan out like the shotgun's: forward of the aim by up to a tenth of the spread, and up or
// down by as much.
TEST_F(CombatTest, ShotgunBulletSpreadsItsPelletsLikeTheShotgun) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    for (const auto& [count, spread] : std::vector<std::pair<int, float>>{{8, 1.0f}, {3, 4.0f}, {1, 0.0f}}) {
        // The same draws the volley is about to make.
        engine::RandomSource draws = engine::Random::Global();
        Volley v = Fire(*duel.player, count, spread);
        ASSERT_EQ(static_cast<int>(v.pellets.size()), count);
        for (FakePellet* p : v.pellets) {
            const float dx = draws.Range(0.0f, spread * 0.1f),
                        dy = draws.Range(-spread * 0.1f, spread * 0.1f);
            const glm::vec2 expected = glm::normalize(glm::vec2(1.0f + dx, dy));
            EXPECT_NEAR(p->direction.x, expected.x, 1e-6f) << count;
            EXPECT_NEAR(p->direction.y, expected.y, 1e-6f) << count;
            EXPECT_EQ(p->Player.Get(), duel.player);
            EXPECT_EQ(p->Weapon, duel.player->WeaponPtr());
        }
    }
}

// One hit, however many pellets land; one miss, only once every pellet has missed.
TEST_F(CombatTest, ShotgunBulletHitsOnceAndMissesOnlyWhenEveryPelletMissed) {
    const Duel duel = SpawnDuel(TestPistol(), TestPistol());
    struct Case {
        const char* events;  // per pellet: 'h' hit, 'm' miss, '-' still flying
        int hits, misses;
    };
    for (const Case& c : std::vector<Case>{{"hhh", 1, 0}, {"mhm", 1, 0}, {"mmm", 0, 1}, {"mm-", 0, 0}}) {
        Volley v = Fire(*duel.player, 3, 1.0f);
        v.bullet->OnHitTarget.Subscribe([&](Target&, const BulletHitInfo&) { ++v.hits; });
        v.bullet->OnMiss.Subscribe([&] { ++v.misses; });
        for (size_t i = 0; i < v.pellets.size(); ++i) {
            if (c.events[i] == 'h') v.pellets[i]->HandleHit(*duel.enemy, BulletHitInfo{});
            if (c.events[i] == 'm') v.pellets[i]->HandleMiss();
        }
        EXPECT_EQ(v.hits, c.hits) << c.events;
        EXPECT_EQ(v.misses, c.misses) << c.events;
    }
}
