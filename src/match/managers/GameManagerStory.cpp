#include "match/managers/GameManagerStory.h"

void GameManagerStory::PlayCinematic(bool setup, bool start) {
    if (setup) SetupGame();
    if (start) StartGame();
}
