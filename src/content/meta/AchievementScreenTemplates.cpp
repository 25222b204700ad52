// The achievements screen's look: the list of rows, a row and its rewards, the floating reward texts,
// the weapons popup and the badge of unclaimed rewards.
#include <string>

#include <fmt/format.h>

#include "content/match/MatchContent.h"
#include "content/meta/AchievementsContent.h"
#include "content/shops/ShopLook.h"
#include "content/ui/MenuTemplates.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/MenuBase.h"
#include "ui/UIAnimator.h"
#include "ui/achievements/AchievementManagerUI.h"
#include "ui/achievements/AchievementRecyclingList.h"
#include "ui/achievements/AchievementRewardNotification.h"
#include "ui/achievements/AchievementRewardUI.h"
#include "ui/achievements/AchievementRowView.h"
#include "ui/achievements/AchievementUI.h"
#include "ui/achievements/AchievementUnlockWeaponUI.h"
#include "ui/achievements/RewardsUIIndicator.h"
#include "ui/buttons/SelectableUILoader.h"

namespace content {

namespace {

using namespace content::shops;
using engine::SceneObject;
using menus::AddShowHide;
using menus::LocalButton;
using menus::LocalText;
using TA = engine::TextAnchor;

constexpr const char* kRow = "Achievement Row";
constexpr const char* kReward = "Achievement Reward";
constexpr const char* kGemsPoints = "Achievement Gems Points";
constexpr const char* kFamePoints = "Achievement Fame Points";
constexpr float kRowHeight = 170;
constexpr int kWeaponSlots = 3;
constexpr float kSlotScale = 0.62f;

const Color kClaim = Color::FromHex("#e0a030");
const Color kDone = Color::FromHex("#3a9a5a");

// One reward: its kind's icon and its line.
void BuildReward(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({300, 56});
    auto* ui = root.AddComponent<AchievementRewardUI>();
    engine::Image* icon = Panel(root, "Icon", {{0, 0.5f}, {0, 0.5f}, {26, 0}, {44, 44}}, Color::White());
    icon->raycastTarget = false;
    ui->thumbnail = icon;
    ui->text = Text(root, "Text", {{0, 0}, {1, 1}, {30, 0}, {-60, 0}}, "", 28, kText, TA::MiddleLeft);
}

// A row: thumbnail, name and description on the left, rewards in the middle, and on the right the
// progress, the claim button or the claimed mark.
void BuildRow(SceneObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({0, kRowHeight});
    auto* view = root.AddComponent<AchievementRowView>();
    auto* ui = root.AddComponent<AchievementUI>();
    view->ui = ui;
    Panel(root, "Card", Place::Fill(), kCard);
    Panel(root, "Disc", {{0, 0.5f}, {0, 0.5f}, {95, 0}, {130, 130}}, kPanelLight)->outline =
        engine::Image::Outline::Ellipse;
    engine::Image* thumb = Panel(root, "Thumbnail", {{0, 0.5f}, {0, 0.5f}, {95, 0}, {84, 84}}, kClaim);
    thumb->raycastTarget = false;
    ui->thumbnail = thumb;
    ui->title =
        Text(root, "Title", {{0, 0.5f}, {0.5f, 1}, {100, -6}, {-210, -12}}, "", 40, kText, TA::MiddleLeft);
    ui->title->bold = true;
    ui->content =
        Text(root, "Content", {{0, 0}, {0.5f, 0.5f}, {100, 4}, {-210, -8}}, "", 28, kMuted, TA::UpperLeft);
    ui->content->wrap = true;
    engine::RectTransform* rewards = Element(root, "Rewards", {{0.5f, 0}, {1, 1}, {-150, 0}, {-340, -20}});
    Row(rewards->Owner(), 12, TA::MiddleLeft);
    ui->rewardContainer = &rewards->Owner();
    ui->rewardTemplate = engine::Template(kReward);

    const Place state{{1, 0.5f}, {1, 0.5f}, {-160, 0}, {270, 110}};
    ui->notCompletedAnim = Look(root, "In Progress", state);
    ui->progress = Text(ui->notCompletedAnim->Owner(), "Progress", Place::Fill(), "0%", 52, kText);
    ui->progress->bold = true;
    ui->claimRewardAnim = Look(root, "Claimable", state);
    engine::Button* claim = LocalButton(ui->claimRewardAnim->Owner(), "Claim", Place::Fill(),
                                        "achievements.claim", "Claim", kClaim, 40);
    auto* loader = claim->Owner().AddComponent<SelectableUILoader>();
    loader->selectable = claim;
    ui->claimRewardBtn = loader;
    ui->completedAnim = Look(root, "Claimed", state);
    Panel(ui->completedAnim->Owner(), "Mark", Place::Fill(), kDone.WithAlpha(0.35f))->raycastTarget = false;
    LocalText(ui->completedAnim->Owner(), "Text", Place::Fill(), "achievements.claimed", "\u2714 Claimed", 36,
              kText);
}

// One slot of the weapons popup: a card with the weapon's icon, popping in.
AchievementUnlockWeaponUI::ItemUI BuildWeaponSlot(SceneObject& row, int index) {
    AchievementUnlockWeaponUI::ItemUI item;
    engine::RectTransform* slot = Element(row, fmt::format("Slot {}", index + 1), Place::Centre({400, 400}));
    item.container = slot;
    engine::Image* card = Panel(slot->Owner(), "Card", Place::Fill(), kCard);
    item.anim = AddShowHide(card->Owner(), false, card->Rect(), 0.6f);
    engine::Image* icon = Panel(card->Owner(), "Icon", Place::Fill(30), Color{0, 0, 0, 0});
    icon->raycastTarget = false;
    item.icon = icon;
    return item;
}

// The popup over the screen: a title, up to three weapon slots and the accept button.
AchievementUnlockWeaponUI* BuildWeaponsPopup(SceneObject& root) {
    // Over the whole section frame (the body is inset below the frame's title).
    engine::Image* dim =
        Panel(root, "Unlocked Weapons", {{0, 0}, {1, 1}, {0, 75}, {60, 190}}, Color{0, 0, 0, 0.85f});
    auto* popup = dim->Owner().AddComponent<AchievementUnlockWeaponUI>();
    popup->showAnim = AddShowHide(dim->Owner(), false);
    LocalText(dim->Owner(), "Title", {{0, 1}, {1, 1}, {0, -55}, {0, 80}}, "achievements.unlocked_weapons",
              "New weapons in the shop!", 56, kClaim)
        ->bold = true;
    // The slots keep their sizes (500 for one weapon, 400 for several) and are drawn smaller, so that a
    // large one fits between the title and the button on a wide screen too.
    engine::RectTransform* slots = Element(dim->Owner(), "Slots", Place::Centre({1540, 500}, {0, 10}));
    slots->Owner().SetLocalScale({kSlotScale, kSlotScale, 1});
    Row(slots->Owner(), 40, TA::MiddleCenter);
    for (int i = 0; i < kWeaponSlots; ++i)
        popup->items.push_back(BuildWeaponSlot(slots->Owner(), i));
    engine::RectTransform* buttonPlace =
        Element(dim->Owner(), "Accept", {{0.5f, 0}, {0.5f, 0}, {0, 70}, {360, 96}});
    popup->buttonAnim = AddShowHide(buttonPlace->Owner(), false);
    popup->acceptBtn =
        LocalButton(buttonPlace->Owner(), "Button", Place::Fill(), "achievements.accept", "Great!", kBuy, 40);
    return popup;
}

// The section's body: the list behind its loading indicator, the floating texts and the popup.
void BuildScreen(SceneObject& root) {
    PlaceSectionBody(root);
    auto* screen = root.AddComponent<AchievementManagerUI>();
    if (root.Parent()) screen->menu = root.Parent()->GetComponent<MenuBase>();

    SceneObject& view = Element(root, "Viewport", Place::Fill())->Owner();
    view.AddComponent<engine::RectClip>();
    Panel(view, "Hit Area", Place::Fill(), Color{0, 0, 0, 0});  // takes the drags
    engine::RectTransform* content = Element(view, "Content", {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    auto* scroll = view.AddComponent<engine::ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    auto* list = view.AddComponent<AchievementRecyclingList>();
    list->scroll = scroll;
    list->content = content;
    list->rowTemplate = engine::Template(kRow);
    list->rowHeight = kRowHeight;
    list->spacing = 14;
    screen->list = list;

    screen->loadingAnimator = Look(root, "Loading", Place::Fill());
    LocalText(screen->loadingAnimator->Owner(), "Text", Place::Centre({800, 80}), "achievements.loading",
              "Loading\u2026", 44, kMuted);

    auto* indicator = root.AddComponent<RewardsUIIndicator>();
    indicator->pointsUIContainer = &Element(root, "Reward Texts", Place::Fill())->Owner();
    indicator->gemsPointsUITemplate = kGemsPoints;
    indicator->famePointsUITemplate = kFamePoints;
    indicator->unlockedUI = BuildWeaponsPopup(root);
    screen->rewardsUIIndicator = indicator;
}

// A small red dot with a "!" that shows while rewards wait to be claimed.
void BuildBadge(SceneObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({56, 56});
    auto* badge = root.AddComponent<AchievementRewardNotification>();
    badge->anim = AddShowHide(root, false, rect, 0.5f);
    engine::Image* dot = Panel(root, "Dot", Place::Fill(), Color::FromHex("#e04848"));
    dot->outline = engine::Image::Outline::Ellipse;
    dot->raycastTarget = false;
    Text(root, "Mark", Place::Fill(), "!", 40, kText)->bold = true;
}

}  // namespace

void RegisterAchievementScreenTemplates() {
    engine::Templates::Register(kReward, BuildReward);
    engine::Templates::Register(kRow, BuildRow);
    engine::Templates::Register(kGemsPoints,
                                [](SceneObject& root) { BuildNumber(root, Color::FromHex("#00C079"), 56); });
    engine::Templates::Register(kFamePoints,
                                [](SceneObject& root) { BuildNumber(root, Color::FromHex("#FF6163"), 56); });
    engine::Templates::Register(kAchievementBadge, BuildBadge);
    engine::Templates::Register(std::string(menus::kSectionBodyPrefix) + "achievements", BuildScreen);
}

}  // namespace content
