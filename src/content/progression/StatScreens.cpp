// The older stats' screens as the editor would have laid them out: a card per stat with its title, the
// next level's number and price, a bar to hold to buy it, the look of a level the balance cannot pay
// (a grey button that shakes the card) and of the last level, and a flash over a purchase. The panel
// holds the two cards side by side; the menu shows it in a window opened from the character section.
#include <memory>
#include <string>

#include "app/audio/HoldButtonAudio.h"
#include "content/progression/ProgressionContent.h"
#include "content/shops/ShopLook.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Templates.h"
#include "platform/ui/UIShaker.h"
#include "progression/stats/PlayerStats.h"
#include "ui/stats/DamageStatUI.h"
#include "ui/stats/HealthStatUI.h"

namespace content {
namespace {

using engine::SceneObject;
using menus::LocalText;
using namespace uikit;
using shops::kBuy;
using shops::kCard;
using shops::kDisabled;
using shops::kMoney;
using shops::Look;
using shops::PriceText;
using shops::Synced;

constexpr glm::vec2 kCardSize{460, 300};
const engine::Color kFill = engine::Color::FromHex("#6ad08a");
// The fill colour with an alpha of hex 60 (96 of 255, about 0.38), so the card stays visible
// through the flash.
const engine::Color kFlash = engine::Color::FromHex("#6ad08a60");

// Builds everything the two stat cards have in common and collects the parts in a StatUIVariables
// on the root. It knows nothing of a particular stat: the caller adds the screen component and
// hands it the returned parts.
UI::StatUIVariables* BuildCard(SceneObject& root, const char* titleId, const char* title) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kCardSize);
    Panel(root, "Card", Place::Fill(), kCard)->raycastTarget = false;
    auto* parts = root.AddComponent<UI::StatUIVariables>();
    // The shaker is on the root, so a refused purchase moves the whole card and not just the
    // button.
    parts->shaker = root.AddComponent<engine::UIShaker>();
    LocalText(root, "Title", {{0, 1}, {1, 1}, {0, -40}, {-40, 50}}, titleId, title, 36, menus::kText)->bold =
        true;
    LocalText(root, "Level Caption", {{0, 1}, {0, 1}, {110, -100}, {180, 40}}, "stats.level", "Level", 26,
              menus::kMuted);
    engine::Label* level =
        Text(root, "Level", {{0, 1}, {0, 1}, {110, -150}, {180, 60}}, "0", 50, menus::kText);
    level->bold = true;
    parts->levelText = Synced(*level);
    engine::Label* price = PriceText(root, "Price", {{1, 1}, {1, 1}, {-120, -150}, {220, 60}}, kMoney, 40);
    parts->costText = Synced(*price);

    // Shared by the three looks of the bottom strip (can buy, cannot buy, last level), which lie
    // on top of each other and are meant to be shown one at a time. On a 460 wide card the strip
    // is 420 wide and reaches from 20 to 100 above the bottom.
    const Place bottom{{0, 0}, {1, 0}, {0, 60}, {-40, 80}};
    UIAnimator* unlocked = Look(root, "Can Buy", bottom);
    engine::Image* bar = Panel(unlocked->Owner(), "Hold", Place::Fill(), kBuy);
    engine::Image* fill = Panel(bar->Owner(), "Fill", Place::Fill(), kFill);
    // The fill lies over the bar, and the bar's object holds the HoldButtonUI, so the fill must
    // not catch the press.
    fill->raycastTarget = false;
    // The hold is drawn through fillAmount, which needs the Filled type. It starts at 0, an empty
    // bar.
    fill->type = engine::Image::Type::Filled;
    fill->fillAmount = 0;
    auto* hold = bar->Owner().AddComponent<HoldButtonUI>();
    hold->fillImage = fill;
    hold->holdTime = 0.8f;
    auto* holdSounds = bar->Owner().AddComponent<Utilities::UI::Audio::HoldButtonAudio>();
    holdSounds->holdButton = hold;
    // The clip assets are made in memory instead of being loaded as data, so each card has its own
    // pair and only the sounds come from files.
    holdSounds->holdAudio = std::make_shared<Utilities::Audio::ClipInfoAsset>();
    holdSounds->holdAudio->clip.clip = engine::AudioClips::Load("Sounds/UI/Select");
    holdSounds->finishAudio = std::make_shared<Utilities::Audio::ClipInfoAsset>();
    holdSounds->finishAudio->clip.clip = engine::AudioClips::Load("Sounds/UI/Notification");
    LocalText(bar->Owner(), "Text", Place::Fill(), "stats.hold_to_buy", "Hold to buy", 30, menus::kText)
        ->bold = true;
    parts->purchaseButton = hold;
    parts->unlockedAnim = unlocked;

    UIAnimator* locked = Look(root, "Cant Buy", bottom);
    engine::Button* refused = TextButton(locked->Owner(), "Locked", Place::Fill(), "", kDisabled, {});
    // TextButton brings a plain label, which is switched off in favour of a translated one. The
    // lookup has to come before that second label is added, so that it finds the button's own.
    refused->Owner().GetComponentInChildren<engine::Label>()->Owner().SetActive(false);
    LocalText(refused->Owner(), "Text", Place::Fill(), "shop.not_enough_money", "Not enough money", 28,
              shops::kShort);
    parts->purchaseButtonLocked = refused;
    parts->lockedAnim = locked;

    UIAnimator* max = Look(root, "Max", bottom);
    Panel(max->Owner(), "Badge", Place::Fill(), engine::Color::FromHex("#4a3a18"))->raycastTarget = false;
    LocalText(max->Owner(), "Text", Place::Fill(), "shop.max", "MAX", 34, menus::kAccent)->bold = true;
    parts->maxLevelAnim = max;

    // The flash covers the full card, buttons included. Its panel ignores hits so that the hold
    // bar below can still be pressed.
    UIAnimator* flash = Look(root, "Bought", Place::Fill());
    Panel(flash->Owner(), "Flash", Place::Fill(), kFlash)->raycastTarget = false;
    parts->purchaseAnim = flash;
    return parts;
}

void BuildHealthCard(SceneObject& root) {
    UI::StatUIVariables* parts = BuildCard(root, "stats.health", "Health");
    auto* screen = root.AddComponent<UI::HealthStatUI>();
    screen->m_variables = parts;
    // The stat asset is read once, while the card is built, so PlayerStats should exist by then.
    // Without an instance the card is still built, but m_Stat is left unset.
    if (auto stats = Stats::PlayerStats::Instance()) screen->m_Stat = stats->health.asset;
}

void BuildDamageCard(SceneObject& root) {
    UI::StatUIVariables* parts = BuildCard(root, "stats.damage", "Damage");
    auto* screen = root.AddComponent<UI::DamageStatUI>();
    screen->m_variables = parts;
    if (auto stats = Stats::PlayerStats::Instance()) screen->m_Stat = stats->damage.asset;
}

void BuildStatsPanel(SceneObject& root) {
    // Two cards of 460 and a gap of 40 give a width of 960. The cards are centred at -250 and 250
    // and span -480 to -20 and 20 to 480.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({2 * kCardSize.x + 40, kCardSize.y});
    for (const char* card : {kHealthStatCard, kDamageStatCard}) {
        auto* rt = engine::Templates::Instantiate(card, &root)->GetComponent<engine::RectTransform>();
        // This compares pointers, not text. It works because the list above holds the very
        // constant it is compared with; a name from another source would need a string comparison.
        const bool left = card == kHealthStatCard;
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        // The anchor is the panel's bottom edge, so half a card's height (150) lifts the card to
        // stand on it.
        rt->SetAnchoredPosition({(left ? -1 : 1) * (kCardSize.x / 2 + 20), kCardSize.y / 2});
    }
}

}  // namespace

// The panel creates both cards by name when it is built, so the card templates must be registered
// before a panel is created.
void RegisterStatsContent() {
    using engine::AssetTypes;
    AssetTypes::Register<Stats::HealthStat>("HealthStat");
    AssetTypes::Register<Stats::DamageStat>("DamageStat");
    AssetTypes::Register<Stats::PlayerStats>("PlayerStats");
    engine::Templates::Register(kHealthStatCard, BuildHealthCard);
    engine::Templates::Register(kDamageStatCard, BuildDamageCard);
    engine::Templates::Register(kStatsPanel, BuildStatsPanel);
    RegisterStatsTutorial();
}

}  // namespace content
