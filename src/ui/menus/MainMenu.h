#pragma once
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/MenuBase.h"

namespace engine {
class Button;
}
class LevelInfo;

// The game's main menu: play, and the buttons that open the game's sections through the navigator.
// Play pauses navigation, hides the menu and has the level registry load the menu's game mode (or the
// level given to PlayLevel); when the match hands back, StopPlaying resumes navigation and shows the
// menu again.
class MainMenu : public MenuBase {
public:
    engine::Ref<engine::Button> playButton;
    std::shared_ptr<LevelInfo> gameMode;
    std::vector<engine::Ref<engine::Button>> mapButtons, weaponButtons, characterButtons, shoppingButtons,
        skinsButtons, collectablesButtons;
    engine::Ref<engine::SceneObject> notification;  // the achievement reward badge
    engine::Ref<MenuBase> mapMenu, weaponMenu, characterMenu, shoppingMenu, skinMenu, collectablesMenu,
        achievementsMenu;
    engine::Event<> OnReturnToMenu;

    static MainMenu* Instance() { return instance_.Get(); }
    bool IsPlaying() const { return isPlaying; }

    void HandlePlayButton();
    // Play with another level than the menu's game mode (the survival map plays its own level).
    void PlayLevel(const std::shared_ptr<LevelInfo>& level);
    void StopPlaying();
    void HandleOpenMap();
    void HandleWeapon();
    void HandleCharacter();
    void HandleShoppingButton();
    void HandleSkinButton();
    void HandleCollectableButton();
    void HandleAchievementsMenu();

    void OnCreated() override;

private:
    static void Open(const engine::Ref<MenuBase>& section);
    static inline engine::Ref<MainMenu> instance_;
    bool isPlaying = false;
};
