// Starts the game and, once the main menu is up, puts the story levels in play order and shows one of
// the story's screens (no menu of the game opens them):
//
//   story_view [game options] --show selector|match|lost|won|paused [--level ID] [--completed ID,ID,...]
//
// selector: the chapter and level selectors over the menu; match: the level (the first story level, or
// --level) loaded and started by its start menu, to be played by hand; lost and won: the same level,
// the player's or the boss's character struck down by a lethal blow a second after the fight starts;
// paused: the pause menu, with the level's objectives, opened then.
// --completed marks objectives of the level completed first, --skip-cut-scene skips the level's cut
// scene, e.g.
//   SDL_VIDEODRIVER=offscreen build/story_view --data /tmp/story --show selector --completed headshots
//       --screenshot /tmp/selector.png --screenshot-frame 120   (one line)
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "GameMain.h"
#include "combat/PlayerController.h"
#include "content/match/StoryContent.h"
#include "match/hud/HUDManager.h"
#include "match/levels/LevelManagerInfo.h"
#include "match/managers/GameManagerBoss.h"
#include "match/pause/PauseMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tutorials/cinematics/CinematicControllerBase.h"
#include "ui/menus/MainMenu.h"

namespace {

class ShowStory : public engine::Component {
public:
    std::string show = "selector";
    std::string level;
    std::vector<std::string> completed;
    bool skip = false;

    void Tick() override {
        if (!done_) {
            if (!MainMenu::Instance() || ++waited_ < 20) return;
            done_ = true;
            Open();
        }
        GameManagerBoss* boss = GameManagerBoss::Instance();
        // A cut scene plays while the HUD is away: skipped as a held press would skip it.
        if (skip && boss && boss->cinematics && boss->cinematics->Owner().ActiveSelf() &&
            HUDManager::InstanceBase() && !HUDManager::InstanceBase()->Owner().ActiveSelf()) {
            skip = false;
            boss->cinematics->SkipAll();
        }
        if (strike_ && boss && boss->IsPlaying && ++fighting_ == 60) {
            strike_ = false;
            if (show == "paused") {
                // The pause button pressed as a finger would press it.
                PauseMenu* pause = engine::Engine::FindObjectOfType<PauseMenu>();
                if (pause && pause->pauseButton) pause->pauseButton->onClick.Invoke();
                return;
            }
            PlayerController* victim = show == "won" ? boss->CurrentEnemy.Get() : boss->Player.Get();
            if (victim) victim->TakeDamage(victim->Health());
        }
    }

private:
    void Open() {
        LevelManagerInfo& registry = LevelManagerInfo::Require();
        registry.Intialize();
        if (registry.LevelsInOrderList().empty()) return;
        LevelManagerInfo::LevelPtr chosen = registry.LevelsInOrderList().front();
        for (const auto& candidate : registry.LevelsInOrderList())
            if (candidate->id == level) chosen = candidate;
        chosen->objectives.Initialize({});
        chosen->objectives.Complete(completed, {});
        if (show == "selector") {
            engine::SceneObject* screen = engine::SceneObject::Create("Story Selector");
            auto* canvas = screen->AddComponent<engine::Canvas>();
            canvas->referenceResolution = {1920, 1080};
            canvas->sortingOrder = 30;
            screen->AddComponent<engine::RectTransform>();
            engine::Templates::Instantiate(content::kStoryLevelSelector, screen);
            return;
        }
        // Played as the menu's play button plays its level; the button keeps its own level.
        if (MainMenu* menu = MainMenu::Instance()) {
            std::shared_ptr<LevelInfo> own = menu->gameMode;
            menu->gameMode = chosen;
            menu->HandlePlayButton();
            menu->gameMode = own;
        }
        strike_ = show == "lost" || show == "won" || show == "paused";
    }

    bool done_ = false;
    bool strike_ = false;
    int waited_ = 0;
    int fighting_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> rest{argv[0]};
    auto* host = engine::SceneObject::Create("Story Viewer");
    engine::Engine::KeepAcrossScenes(*host);
    auto* view = host->AddComponent<ShowStory>();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show" && i + 1 < argc) {
            view->show = argv[++i];
        } else if (arg == "--skip-cut-scene") {
            view->skip = true;
        } else if (arg == "--level" && i + 1 < argc) {
            view->level = argv[++i];
        } else if (arg == "--completed" && i + 1 < argc) {
            std::stringstream ids(argv[++i]);
            for (std::string id; std::getline(ids, id, ',');)
                view->completed.push_back(id);
        } else {
            rest.push_back(argv[i]);
        }
    }
    std::string error;
    auto options = game::ParseOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options || (view->show != "selector" && view->show != "match" && view->show != "lost" &&
                     view->show != "won" && view->show != "paused")) {
        std::fprintf(stderr,
                     "story_view: %s\n%s  --show selector|match|lost|won|paused  the story screen to show\n"
                     "  --level ID             the story level (the first by default)\n"
                     "  --skip-cut-scene       skip the level's cut scene as it starts\n"
                     "  --completed IDS        objectives of that level to mark completed first\n",
                     error.empty() ? "unknown --show" : error.c_str(), game::Usage().c_str());
        return 2;
    }
    try {
        engine::SdlBackend backend({options->width, options->height, "Tuskvale story"});
        return game::RunGame(backend, *options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "story_view: %s\n", e.what());
        return 1;
    }
}
