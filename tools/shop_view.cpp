// Starts the game and opens one section of the main menu, to look at a shop screen:
//
//   shop_view [game options] --open character|weapons|shop|skins|survival|map [--money N] [--gems N]
//             [--survival-level W L] [--world N] [--press NAME]
//
// --money and --gems set the balances once the game has loaded, so the affordable and the "not enough"
// looks can both be seen; --survival-level makes level L of survival world W (both from 1) current
// before the section opens, --world makes bounty world N (from 0) current as a purchase would, and --press
// presses the first button of an object of that name a second after, e.g.
//   SDL_VIDEODRIVER=offscreen build/shop_view --data /tmp/shops --open skins --gems 70
//       --screenshot /tmp/skins.png --screenshot-frame 200   (one line)
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "GameMain.h"
#include "meta/survival/SurvivalManager.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/MenuNavigation.h"
#include "ui/menus/MainMenu.h"

namespace {

// Once the main menu is up: the balances set, then the section shown.
class OpenSection : public engine::Component {
public:
    std::string section;
    std::optional<mpz_class> money, gems;
    std::optional<std::pair<int32_t, int32_t>> survivalLevel;
    std::optional<int32_t> world;
    std::string press;

    void Tick() override {
        if (!MainMenu::Instance() || !MenuNavigation::Instance() || ++waited_ < 20) return;
        if (done_) {
            if (!press.empty() && waited_ == 80) Press();
            return;
        }
        done_ = true;
        if (money && UserInfo::MoneyManagement()) UserInfo::MoneyManagement()->SetMoney(*money, {}, {});
        if (gems && UserInfo::GemsManagement()) UserInfo::GemsManagement()->SetMoney(*gems, {}, {});
        if (survivalLevel) {
            SurvivalManager& survival = SurvivalManager::Instance();
            const auto level = survival.GetLevelByNumber(survivalLevel->first, survivalLevel->second);
            if (level.section) survival.SetLevel(*level.section, level.level, {}, {});
        }
        if (world) BountyManager::Instance().SetCurrentWorld(*world, {}, {});
        if (!section.empty()) MenuNavigation::Instance()->ShowMenu(section);
    }

private:
    void Press() const {
        for (engine::Button* button : engine::Engine::FindObjectsOfType<engine::Button>()) {
            if (button->Owner().Name() != press) continue;
            button->onClick.Invoke();
            return;
        }
        std::fprintf(stderr, "shop_view: no button '%s'\n", press.c_str());
    }

    bool done_ = false;
    int waited_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> rest{argv[0]};
    auto* opener = engine::SceneObject::Create("Section Opener");
    engine::Engine::KeepAcrossScenes(*opener);
    auto* open = opener->AddComponent<OpenSection>();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--open" && i + 1 < argc) {
            open->section = argv[++i];
        } else if (arg == "--money" && i + 1 < argc) {
            open->money = mpz_class(argv[++i]);
        } else if (arg == "--gems" && i + 1 < argc) {
            open->gems = mpz_class(argv[++i]);
        } else if (arg == "--survival-level" && i + 2 < argc) {
            const int32_t world = std::atoi(argv[++i]);
            open->survivalLevel = std::make_pair(world, std::atoi(argv[++i]));
        } else if (arg == "--world" && i + 1 < argc) {
            open->world = std::atoi(argv[++i]);
        } else if (arg == "--press" && i + 1 < argc) {
            open->press = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    std::string error;
    auto options = game::ParseOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr, "shop_view: %s\n%s  --open ID             the section to open\n", error.c_str(),
                     game::Usage().c_str());
        return 2;
    }
    try {
        engine::SdlBackend backend({options->width, options->height, "Tuskvale shops"});
        return game::RunGame(backend, *options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shop_view: %s\n", e.what());
        return 1;
    }
}
