/*
 * Connects the menu's buttons to their handlers and switches between menu and play. Section
 * buttons all end in Open, which asks the navigator to show the section's menu, while play goes
 * through PlayLevel. The isPlaying flag and the navigator's pause are set together there and
 * cleared together by StopPlaying, which must run before another level can be played.
 */
#include "ui/menus/MainMenu.h"

#include "app/SingleInstance.h"
#include "match/levels/LevelManagerInfo.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "ui/MenuNavigation.h"

void MainMenu::OnCreated() {
    // An instance that fails the claim stops here, before the base set-up and before any listener
    // is added.
    if (!ClaimSingleInstance(instance_, *this)) return;
    MenuBase::OnCreated();
    // The listeners hold this reference and test it on each click, so a click after the menu is
    // gone does nothing.
    engine::Ref<MainMenu> self(this);
    if (playButton)
        playButton->onClick.AddListener([self] {
            // Only from the main menu itself: from a section, play does nothing.
            MenuNavigation* navigation = MenuNavigation::Instance();
            if (self && navigation && navigation->currentMenu.Get() == self.Get()) self->HandlePlayButton();
        });
    // One routine for all button lists, with the handler passed as a member pointer. Each listener
    // copies self and open, since both parameters and locals end with this call; empty list
    // entries are skipped.
    auto wire = [&](const std::vector<engine::Ref<engine::Button>>& buttons, void (MainMenu::*open)()) {
        for (const auto& button : buttons) {
            if (button)
                button->onClick.AddListener([self, open] {
                    if (self) (self.Get()->*open)();
                });
        }
    };
    wire(mapButtons, &MainMenu::HandleOpenMap);
    wire(weaponButtons, &MainMenu::HandleWeapon);
    wire(characterButtons, &MainMenu::HandleCharacter);
    wire(shoppingButtons, &MainMenu::HandleShoppingButton);
    wire(skinsButtons, &MainMenu::HandleSkinButton);
    wire(collectablesButtons, &MainMenu::HandleCollectableButton);
}

void MainMenu::HandlePlayButton() {
    PlayLevel(gameMode);
}

void MainMenu::PlayLevel(const std::shared_ptr<LevelInfo>& level) {
    // Once until play stops: a second press, also in the same frame, loads nothing more.
    if (isPlaying) return;
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->PauseNavigation = true;
    // Set before the level is loaded, so a repeated call made during loading already meets the
    // guard above.
    isPlaying = true;
    Hide();
    LevelManagerInfo* registry = LevelManagerInfo::Instance();
    if (!registry || !level) {
        engine::Log::Error("The main menu has no level to play (registry or level missing)");
        return;
    }
    registry->LoadLevel(level);
}

void MainMenu::StopPlaying() {
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->PauseNavigation = false;
    isPlaying = false;
    Show();
    // Raised last, so listeners find IsPlaying() false, navigation resumed and the menu told to
    // show.
    OnReturnToMenu.Invoke();
}

void MainMenu::Open(const engine::Ref<MenuBase>& section) {
    // Without a navigator the press has no effect.
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowMenu(section.Get());
}

void MainMenu::HandleOpenMap() {
    Open(mapMenu);
}
void MainMenu::HandleWeapon() {
    Open(weaponMenu);
}
void MainMenu::HandleCharacter() {
    Open(characterMenu);
}
void MainMenu::HandleShoppingButton() {
    Open(shoppingMenu);
}
void MainMenu::HandleSkinButton() {
    Open(skinMenu);
}
void MainMenu::HandleCollectableButton() {
    Open(collectablesMenu);
}
// Unlike the other sections, this one gets no button list in OnCreated.
void MainMenu::HandleAchievementsMenu() {
    Open(achievementsMenu);
}
