// The XP claim's screens: the main menu's panel (claimed XP, fame level and its bar, the unclaimed XP
// and the claim button) and the confirmation that claims it, with its level-up glow.
#include <fmt/format.h>

#include "content/meta/SurvivalDialog.h"
#include "content/progression/ProgressionContent.h"
#include "content/shops/ShopLook.h"
#include "content/ui/MenuTemplates.h"
#include "match/results/TriggeredAnimator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "progression/xp/XPManager.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuNavigation.h"
#include "ui/bars/BarUI.h"
#include "ui/xp/IncreaseXPUI.h"
#include "ui/xp/XPInfoUI.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using menus::LocalButton;
using menus::LocalText;
using namespace uikit;
using TA = engine::TextAnchor;

// kXP marks the figures counted in XP on both screens and, with its alpha at 0.25, the glow behind
// the number in the confirmation. kFame marks the fame level and the fill of its bar.
const Color kXP = Color::FromHex("#6ad0e0");
const Color kFame = Color::FromHex("#e0a030");
const Color kTrack = Color::FromHex("#101823");

// A caption over its value, `top` down from the panel's top.
engine::Label* Counter(SceneObject& root, const char* name, float top, const char* captionId,
                       const char* caption, Color color) {
    LocalText(root, fmt::format("{} Caption", name), {{0, 1}, {1, 1}, {0, -top}, {-20, 34}}, captionId,
              caption, 26, menus::kMuted);
    // Anchored to both sides of the panel, so -20 makes the text 20 narrower than the panel at any
    // width. The value is placed 44 below its caption: with `top` 126 the caption is at -126 and
    // the value at -170, which leaves room for the fame bar at -212.
    engine::Label* value = Text(root, name, {{0, 1}, {1, 1}, {0, -top - 44}, {-20, 56}}, "0", 50, color);
    value->bold = true;
    return value;
}

// A column between the game's title and the play button: XP, fame level over its bar, the unclaimed
// XP and the claim button.
void BuildPanel(SceneObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({330, 430});
    Panel(root, "Card", Place::Fill(), shops::kCard)->raycastTarget = false;
    auto* ui = root.AddComponent<XPInfoUI>();
    ui->currentXP = Counter(root, "XP", 34, "xp.panel.xp", "XP", kXP);
    ui->currentFame = Counter(root, "Fame Level", 126, "xp.panel.fame", "Fame level", kFame);

    engine::Image* track = Panel(root, "Fame Bar", {{0.5f, 1}, {0.5f, 1}, {0, -212}, {220, 14}}, kTrack);
    engine::Image* fill = Panel(track->Owner(), "Fill", Place::Fill(2), kFame);
    // As a horizontally filled image it can show part of its width without being resized.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* bar = track->Owner().AddComponent<BarUI>();
    bar->bar = fill;
    bar->background = track;
    // A full bar stands for one level's worth of points, taken from XPManager so that the bar and
    // the rule share one number.
    bar->max = static_cast<float>(XP::XPManager::FamePointsToLevelUp);
    ui->famePointsBar = bar;

    ui->newXP = Counter(root, "Unclaimed", 250, "xp.panel.unclaimed", "Unclaimed", kXP);
    ui->newXP->text = "+ 0";
    engine::Button* claim = LocalButton(root, "Claim XP", {{0, 0}, {1, 0}, {0, 52}, {-40, 72}},
                                        "xp.panel.claim", "Claim XP", shops::kBuy, 32);
    // Starts disabled, and nothing in this builder enables it; XPInfoUI gets the button through
    // claimXPBtn.
    claim->SetInteractable(false);
    // The confirmation is the main menu's own dialog.
    claim->onClick.AddPersistentListener([] {
        // Without a MenuNavigation instance the click does nothing. The id has to be the one
        // BuildConfirmation gives its dialog.
        if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowMenu(kXPClaimMenu);
    });
    ui->claimXPBtn = claim;
}

void BuildConfirmation(SceneObject& root) {
    // Over the whole screen, dimming the menu under it.
    root.AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    ConfirmationMenu* dialog =
        SurvivalDialog(root, "Claim XP", Place::Fill(), kXPClaimMenu, {"xp.claim.title", "Claim your XP"},
                       {"xp.claim.text",
                        "Your skills, your bounty world and your money start again from zero. Every bounty "
                        "pays more with the claimed XP."},
                       {"xp.claim.cancel", "Not yet"}, {"xp.claim.accept", "Claim"}, shops::kBuy);
    SceneObject& dim = dialog->Owner();
    // The lookups go by name and their results are used at once, so "Frame" and "Text" must match
    // the children that SurvivalDialog creates.
    SceneObject* frame = dim.FindChild("Frame");
    frame->GetComponent<engine::RectTransform>()->SetSizeDelta({900, 560});
    frame->FindChild("Text")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 90});

    // Shares its rectangle with the number below and is made before it, so the glow lies behind
    // the digits.
    engine::Image* glow = Panel(*frame, "Glow", Place::Centre({420, 110}, {0, -50}), kXP.WithAlpha(0.25f));
    glow->raycastTarget = false;
    auto* ui = dim.AddComponent<IncreaseXPUI>();
    ui->confirmation = dialog;
    ui->newXPText = Text(*frame, "New XP", Place::Centre({420, 110}, {0, -50}), "0", 72, kXP);
    ui->newXPText->bold = true;
    ui->anim = dim.AddComponent<engine::Animator>();
    auto* trigger = dim.AddComponent<TriggeredAnimator>();
    // The Animator handed to IncreaseXPUI is also the trigger's source. They must stay the same
    // object, or "Level Up" and "Reset" set on the screen's animator would not reach the glow.
    trigger->source = ui->anim;
    trigger->target = menus::AddShowHide(glow->Owner(), false, glow->Rect(), 0.6f);
    trigger->SetTriggers("Level Up", "Reset");
    engine::Ref<ConfirmationMenu> ref(dialog);
    // The handler holds a Ref and tests it before use, so a cancel that arrives after the dialog
    // is gone does nothing.
    dialog->SetCancelEvent(
        [ref] {
            if (ref) ref->ManagePrevious();
        },
        false);
    dialog->defaultUIElement = dialog->m_acceptButton;
}

}  // namespace

// Stores the two builders under their template names; the screens themselves are built when a
// template is instantiated.
void RegisterXPTemplates() {
    engine::Templates::Register(kXPInfoPanel, BuildPanel);
    engine::Templates::Register(kIncreaseXPScreen, BuildConfirmation);
}

}  // namespace content
