#pragma once
#include <memory>
#include <string>

#include "../CombatTestSupport.h"
#include "../ai/BrainTestSupport.h"

class CharacterAI;

namespace bosstest {

// A boss level's arena with the player (under the standard enemy brain's tuning, no brain) and a boss
// spawned from its template and a copy of its info asset, its brain set up against the player. With
// `withMatch` a plain match manager runs and plays first, so the abilities see its end.
class BossTest : public combattest::CombatTest {
protected:
    struct BossDuel {
        PlayerController* player = nullptr;
        PlayerController* boss = nullptr;
        CharacterAI* brain = nullptr;
        combattest::PlainMatch* match = nullptr;
    };
    BossDuel SpawnBoss(const std::string& arena, const std::string& characterTemplate,
                       const std::string& infoPath, bool withMatch = false,
                       std::shared_ptr<PlayerInfo> bossInfo = nullptr);
    template <class Info>
    static std::shared_ptr<Info> LoadInfo(const std::string& path);
};

// The brain tests' helpers for standing a character on a platform and marking shots at one.
struct Stacks : braintest::BrainTest {
    using BrainTest::MarkShot;
    using BrainTest::StandOn;
};

}  // namespace bosstest

#include "platform/core/AssetDatabase.h"

template <class Info>
std::shared_ptr<Info> bosstest::BossTest::LoadInfo(const std::string& path) {
    return engine::CloneAsset(*engine::AssetDatabase::Load<Info>(path));
}
