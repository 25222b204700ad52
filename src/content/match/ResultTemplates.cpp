// The bounty match's result screen as the editor would have laid it out: the victory and defeat
// banners and the three reward cards (fame, money with its doubling video, bonus gems) that a win
// plays one after the other.
#include "content/match/MatchContent.h"
#include "content/tutorials/TutorialsContent.h"
#include "content/ui/MenuLook.h"
#include "match/results/AfterGameScreenBounty.h"
#include "match/results/AfterGameScreenSurvival.h"
#include "match/results/TriggeredAnimator.h"
#include "match/results/UnlockFameScreen.h"
#include "match/results/UnlockGemsScreen.h"
#include "match/results/UnlockMoneyScreen.h"
#include "platform/core/Templates.h"
#include "platform/render/Animator.h"
#include "platform/ui/Canvas.h"
#include "tutorials/menu/FamePointsTutorial.h"
#include "ui/UIAnimator.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace content::menus;

const Color kGold = Color::FromHex("#f0c040");
const Color kGem = Color::FromHex("#5ad0e8");
// Besides the Victory banner, this colours the "Double" and "Watch" buttons of the reward cards,
// so a change here shows in all three.
const Color kWin = Color::FromHex("#3f9d5a");
const Color kLoss = Color::FromHex("#b8463a");

// A reward card in the middle of the screen, shown and hidden (with a zoom) by its own animator.
// The screen's component goes on the holder `screen`; the card is what it shows.
template <class Screen>
Screen* RewardCard(SceneObject& root, const std::string& name, SceneObject*& card) {
    // The holder fills the parent and carries the screen component, while the show/hide animator
    // sits on the card. Hiding the card therefore leaves the holder, and whatever else is attached
    // to it, alone.
    SceneObject& holder = Element(root, name, Place::Fill())->Owner();
    // Shifted 40 down to stay clear of the Victory band: the card's top edge is at -40 + 300 = 260
    // above the middle, and the band's lower edge at 430 - 85 = 345.
    engine::Image* panel = Panel(holder, "Card", Place::Centre({980, 600}, {0, -40}), kPanel);
    // Set before AddShowHide below, which dereferences it; callers pass a null pointer in and use
    // it as soon as this returns.
    card = &panel->Owner();
    auto* screen = holder.AddComponent<Screen>();
    screen->m_showAnim = AddShowHide(*card, false, panel->Rect(), 0.8f);
    return screen;
}

// The glow behind an amount, lit by the reward art's "Unlock" and put out by "Reset".
engine::Animator* RewardArt(SceneObject& card, Color color, glm::vec2 position) {
    // Callers make the art before the amount label at the same position, so the glow is the
    // earlier child and lies behind the figures. It takes no raycasts, being decoration only.
    engine::Image* glow = Panel(card, "Glow", Place::Centre({600, 170}, position), color.WithAlpha(0.22f));
    glow->raycastTarget = false;
    // The screen only gets this Animator to drive. The TriggeredAnimator beside it listens to it
    // as its source and passes the triggers on to the glow's own show/hide animator, so the
    // trigger names here must match those the screen fires.
    auto* art = card.AddComponent<engine::Animator>();
    auto* trigger = card.AddComponent<TriggeredAnimator>();
    trigger->source = art;
    trigger->target = AddShowHide(glow->Owner(), false, glow->Rect(), 0.6f);
    trigger->SetTriggers("Unlock", "Reset");
    return art;
}

// "Total" and the balance after the reward, either side of the card's middle with a gap between them.
void TotalRow(SceneObject& card, UnlockBalanceScreen& screen, const char* zero) {
    // Two boxes 300 wide, centred at -170 and 170, cover -320 to -20 and 20 to 320. Aligning the
    // texts right and left makes them meet at the 40-unit gap however long the balance grows.
    LocalText(card, "Total Label", Place::Centre({300, 50}, {-170, 0}), "result.total", "Total", 36, kMuted,
              engine::Label::Alignment::MiddleRight);
    screen.totalText = Text(card, "Total", Place::Centre({300, 50}, {170, 0}), zero, 40, kText,
                            engine::Label::Alignment::MiddleLeft);
}

// Unlike the money and gems cards, this one has a plain Animator without a glow and no balance
// row: it shows a level change, five points and a level-up line, each lit by an animator handed to
// the screen.
UnlockFameScreen* BuildFame(SceneObject& root) {
    SceneObject* cardObject = nullptr;
    auto* screen = RewardCard<UnlockFameScreen>(root, "Fame Screen", cardObject);
    SceneObject& card = *cardObject;
    screen->m_animator = card.AddComponent<engine::Animator>();
    LocalText(card, "Title", {{0, 1}, {1, 1}, {0, -80}, {0, 80}}, "result.fame.title", "Fame", 64, kGold)
        ->bold = true;
    LocalText(card, "From", Place::Centre({300, 50}, {-260, 130}), "result.fame.level", "Level", 32, kMuted);
    LocalText(card, "To", Place::Centre({300, 50}, {260, 130}), "result.fame.level", "Level", 32, kMuted);
    screen->preivousLevelTxt =
        Text(card, "Previous Level", Place::Centre({300, 110}, {-260, 60}), "0", 96, kText);
    Text(card, "Arrow", Place::Centre({200, 110}, {0, 60}), "\u2192", 80, kMuted);
    screen->newLevelTxt = Text(card, "New Level", Place::Centre({300, 110}, {260, 60}), "0", 96, kGold);
    // The slots sit at x = -240, -120, 0, 120 and 240, centred on the card. Each 84-unit frame
    // stays visible, and the 64-unit point made after it covers it with a 10-unit border once lit.
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 at{-240.0f + 120.0f * static_cast<float>(i), -90.0f};
        Panel(card, "Slot Frame", Place::Centre({84, 84}, at), kPanelLight)->raycastTarget = false;
        engine::Image* point = Panel(card, "Point", Place::Centre({64, 64}, at), kGold);
        point->raycastTarget = false;
        UIAnimator* lit = AddShowHide(point->Owner(), false, point->Rect(), 0.3f);
        // The order matters: index 0 is the leftmost point and index 4 the rightmost.
        screen->pointsAnim.emplace_back(lit);
    }
    engine::Label* levelUp = LocalText(card, "Level Up", {{0, 0}, {1, 0}, {0, 90}, {0, 80}},
                                       "result.fame.level_up", "LEVEL UP!", 60, kGold);
    levelUp->bold = true;
    screen->levelUpAnim = AddShowHide(levelUp->Owner(), false, levelUp->Rect(), 0.5f);
    // Built on the full-screen holder rather than the card, so it is not tied to the card's zoom.
    screen->tutorial = BuildFameTutorial(screen->Owner());
    return screen;
}

// The title is a parameter because the bounty and survival screens name the same payment
// differently; the rest of the card is shared.
UnlockMoneyScreen* BuildMoney(SceneObject& root, const char* titleId, const char* title) {
    SceneObject* cardObject = nullptr;
    auto* screen = RewardCard<UnlockMoneyScreen>(root, "Money Screen", cardObject);
    SceneObject& card = *cardObject;
    screen->m_animator = RewardArt(card, kGold, {0, 120});
    LocalText(card, "Title", {{0, 1}, {1, 1}, {0, -80}, {0, 80}}, titleId, title, 64, kText)->bold = true;
    engine::Label* amount = Text(card, "Amount", Place::Centre({700, 150}, {0, 120}), "$0", 120, kGold);
    amount->bold = true;
    screen->moneyText = amount;
    TotalRow(card, *screen, "$0");
    // At centres -210 and 210, buttons 380 wide cover -400 to -20 and 20 to 400, which leaves the
    // same 40-unit gap as the total row above.
    screen->unlockButton = LocalButton(card, "Claim", Place::Centre({380, 120}, {-210, -170}), "result.claim",
                                       "Claim", kButton, 44);
    screen->duplicateButton = LocalButton(card, "Double", Place::Centre({380, 120}, {210, -170}),
                                          "result.money.double", "\u25B6 Double it", kWin, 44);
    return screen;
}

// Laid out like the money card, but the roles of the buttons differ: here unlockButton is the
// video button on the right, whereas on the money card it is the plain claim on the left.
UnlockGemsScreen* BuildGems(SceneObject& root) {
    SceneObject* cardObject = nullptr;
    auto* screen = RewardCard<UnlockGemsScreen>(root, "Gems Screen", cardObject);
    SceneObject& card = *cardObject;
    screen->m_animator = RewardArt(card, kGem, {0, 120});
    LocalText(card, "Title", {{0, 1}, {1, 1}, {0, -80}, {0, 80}}, "result.gems.title", "Bonus gems", 64,
              kText)
        ->bold = true;
    engine::Label* amount = Text(card, "Amount", Place::Centre({700, 150}, {0, 120}), "0", 120, kGem);
    amount->bold = true;
    screen->moneyText = amount;
    TotalRow(card, *screen, "0");
    screen->unlockButton = LocalButton(card, "Watch", Place::Centre({380, 120}, {210, -170}),
                                       "result.gems.watch", "\u25B6 Get them", kWin, 44);
    screen->skipBtn = LocalButton(card, "Skip", Place::Centre({380, 120}, {-210, -170}), "result.skip",
                                  "Skip", kButton, 44);
    return screen;
}

// Returns the Animator on the banner's holder, and hands the band's show/hide animator back
// through `shown`. The two are not connected here; a caller that wants a trigger to reveal the
// band must link them itself.
engine::Animator* Banner(SceneObject& root, const std::string& name, const std::string& id,
                         const std::string& english, Color color, glm::vec2 position, bool shownAtStart,
                         UIAnimator*& shown) {
    SceneObject& holder = Element(root, name, Place::Fill())->Owner();
    // Anchored to both side edges, so the band spans any screen width; only its height of 170 is
    // fixed.
    engine::Image* band =
        Panel(holder, "Band", {{0, 0.5f}, {1, 0.5f}, position, {0, 170}}, color.WithAlpha(0.9f));
    band->raycastTarget = false;
    engine::Label* title = LocalText(band->Owner(), "Title", Place::Fill(), id, english, 120, kText);
    title->bold = true;
    shown = AddShowHide(band->Owner(), shownAtStart, band->Rect(), 0.7f);
    return holder.AddComponent<engine::Animator>();
}

// The banners over a shade, and the reward cards: a survival win pays its coins (no fame).
template <class Screen>
void BuildResultScreen(SceneObject& root, const char* menuId, const char* moneyTitleId,
                       const char* moneyTitle) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    // Over the revive dialog (15) and the pause button (12), under the pause menu (20).
    canvas->sortingOrder = 18;
    root.AddComponent<engine::RectTransform>();
    engine::Image* shade = Panel(root, "Shade", Place::Fill(), Color{0.02f, 0.04f, 0.07f, 0.55f});
    shade->raycastTarget = false;
    auto* screen = root.AddComponent<Screen>();
    screen->menuId = screen->menuName = menuId;
    // Fades the shade alone. The banners and cards are its siblings under the root, not its
    // children, so each needs an animator of its own.
    screen->animator = AddShowHide(shade->Owner(), false);

    // Victory's band starts shown and needs no trigger; winShown just receives Banner's out
    // argument.
    UIAnimator* winShown = nullptr;
    screen->m_winScreenAnimator =
        Banner(root, "Victory", "result.victory", "VICTORY", kWin, {0, 430}, true, winShown);
    UIAnimator* lossShown = nullptr;
    engine::Animator* defeat =
        Banner(root, "Defeat", "result.defeat", "DEFEAT", kLoss, {0, 0}, false, lossShown);
    // Defeat's band starts hidden, so its holder gets the link that Banner leaves out: "Show" on
    // the defeat Animator reveals the band.
    auto* trigger = defeat->Owner().AddComponent<TriggeredAnimator>();
    trigger->source = defeat;
    trigger->target = lossShown;
    trigger->SetTriggers("Show", "");
    screen->m_defeatcreenAnimator = defeat;
    // Decided at compile time: a Screen without a fameScreen member skips the fame card. The test
    // works only because Screen is a template parameter; in an ordinary function a missing member
    // would be a compile error.
    if constexpr (requires { screen->fameScreen; }) screen->fameScreen = BuildFame(root);
    screen->moneyScreen = BuildMoney(root, moneyTitleId, moneyTitle);
    screen->gemsScreen = BuildGems(root);
}

}  // namespace

// Both screens come from one builder and differ in component type, menu id and money title.
// Another Screen type would need the same members the builder fills: the menu fields, both banner
// animators, moneyScreen and gemsScreen.
void RegisterResultTemplates() {
    engine::Templates::Register("Bounty Result Screen", [](SceneObject& root) {
        BuildResultScreen<AfterGameScreenBounty>(root, "result.bounty", "result.money.title", "Bounty paid");
    });
    engine::Templates::Register("Survival Result Screen", [](SceneObject& root) {
        BuildResultScreen<HUD::AfterGameScreenSurvival>(root, "result.survival",
                                                        "result.survival.money.title", "Coins earned");
    });
}

}  // namespace content
