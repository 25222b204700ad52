/*
 * Gathers the registration of the game's content behind one call, which runs each subsystem's
 * function in turn. It keeps no record of having run, so a second call would run every
 * registration again.
 */
#include "content/Content.h"

#include "content/app/AppContent.h"
#include "content/bosses/BossesContent.h"
#include "content/bounty/WorldMapContent.h"
#include "content/cinematics/CinematicsContent.h"
#include "content/combat/CombatContent.h"
#include "content/match/MatchContent.h"
#include "content/meta/AchievementsContent.h"
#include "content/meta/SurvivalContent.h"
#include "content/progression/ProgressionContent.h"
#include "content/shops/ShopContent.h"
#include "content/tutorials/TutorialsContent.h"
#include "content/ui/UiContent.h"

namespace content {

// One line per subsystem: each registers its own templates, scenes and data-asset classes.
void RegisterAll() {
    // Also hooks App::Initialize to run before the first scene, so RegisterAll has to be called
    // before that scene opens.
    RegisterAppContent();
    RegisterUiContent();
    RegisterCombatContent();
    RegisterBossesContent();
    RegisterMatchContent();
    RegisterWorldMapContent();
    RegisterCinematicsContent();
    RegisterProgressionContent();
    RegisterSurvivalContent();
    RegisterAchievementsContent();
    shops::RegisterShopContent();
    RegisterTutorialsContent();
}

}  // namespace content
