/*
 * Asks the spawner for one armed character; without a creator description or a spawner nothing
 * happens.
 */
#include "devtools/tools/testing/TestSpawner.h"

#include "match/spawning/CharacterCreatorInfo.h"
#include "match/spawning/CharacterSpawner.h"

void TestSpawner::OnCreated() {
    if (!active || !player) return;
    if (CharacterSpawner* at = spawner.Get()) at->Spawn(*player, weapon, [](PlayerController&) {});
}
