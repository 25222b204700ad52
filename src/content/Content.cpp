#include "content/Content.h"

#include "content/AudioContent.h"
#include "content/CombatContent.h"
#include "content/Scenes.h"
#include "content/UiDemo.h"
#include "ui/UiAssets.h"

namespace content {

void RegisterAll() {
    RegisterScenes();
    RegisterAudio();
    ui::RegisterUiAssets();
    RegisterUiDemo();
    RegisterCombatContent();
}

}  // namespace content
