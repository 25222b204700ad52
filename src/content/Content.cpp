#include "content/Content.h"

#include "content/AudioContent.h"
#include "content/CombatContent.h"
#include "content/EnemyBrainContent.h"
#include "content/Scenes.h"
#include "content/UiDemo.h"
#include "content/app/AppContent.h"
#include "ui/UiAssets.h"

namespace content {

void RegisterAll() {
    RegisterScenes();
    RegisterAudio();
    ui::RegisterUiAssets();
    RegisterUiDemo();
    RegisterCombatContent();
    RegisterEnemyBrain();
    RegisterAppContent();
}

}  // namespace content
