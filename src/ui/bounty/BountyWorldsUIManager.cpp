/*
 * Lays out the world strip and turns a world index into a scroll position. GenerateUI rebuilds the
 * children, measures them, sets the strip's width and then scrolls to the current world. The width
 * and position formulas rest on the order of entries built there, so the two have to change
 * together. A card's purchase callback leads to HandleWorldPurchase, which decides whether the
 * menu goes back.
 */
#include "ui/bounty/BountyWorldsUIManager.h"

#include <algorithm>

#include <gmpxx.h>

#include "app/ComponentExtensions.h"
#include "app/Helper.h"
#include "persistence/user/UserInfo.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollView.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "ui/MenuNavigation.h"
#include "ui/bounty/BountyWorldUI.h"

namespace {
constexpr const char* kEmptySpace = "empty_space";
constexpr const char* kDottedLine = "dottet_line";
constexpr const char* kComingSoon = "coming_soon";

float WidthOf(const engine::SceneObject* entry) {
    const auto* rt = entry ? entry->GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->SizeDelta().x : 0.0f;
}
}  // namespace

void BountyWorldsUIManager::OnFirstTick() {
    GenerateUI();
}

void BountyWorldsUIManager::GenerateUI() {
    worldUIs.clear();
    if (!container) return;
    engine::SceneObject& strip = container->Owner();
    Utilities::Helper::DestroyAllChildren(strip);
    // The layout has to use the same spacing that MeasureWidths hands to the formulas, or the
    // computed centres drift away from the cards.
    if (auto* layout = strip.GetComponent<engine::HorizontalLayoutGroup>()) layout->SetSpacing(spacing);
    Utilities::Helper::CreateChild(&strip, kEmptySpace, emptySpace);
    engine::Ref<BountyWorldsUIManager> self(this);
    const auto& worlds = BountyManager::DB()->Worlds();
    for (size_t i = 0; i < worlds.size(); ++i) {
        if (i > 0) Utilities::Helper::CreateChild(&strip, kDottedLine, dottedLineTemplate);
        auto* card = Utilities::Helper::CreateFromTemplate<BountyWorldUI>(&strip, worldCardTemplate,
                                                                          worldCardTemplate.Name());
        if (!card) continue;
        card->Setup(worlds[i].worldInfo.asset, [self] {
            if (self) self->HandleWorldPurchase();
        });
        worldUIs.emplace_back(card);
    }
    Utilities::Helper::CreateChild(&strip, kDottedLine, dottedLineTemplate);
    Utilities::Helper::CreateChild(&strip, kComingSoon, comingSoon);
    Utilities::Helper::CreateChild(&strip, kEmptySpace, emptySpace);
    // The strip is as wide as its entries, so the scroll view can reach every one.
    const int32_t n = static_cast<int32_t>(worlds.size());
    // Comes after the children are created, since MeasureWidths looks them up in the strip by
    // name.
    container->SetSizeDelta({ContentWidth(n, MeasureWidths()), container->SizeDelta().y});
    UpdateScroll();
}

void BountyWorldsUIManager::UpdateScroll() {
    engine::Ref<BountyWorldsUIManager> self(this);
    BountyManager::Instance().GetCurrentWorld([self](const SurvivalWorldInfo* current) {
        if (self && current) self->ScrollTo(current->Index());
    });
}

BountyWorldsUIManager::Widths BountyWorldsUIManager::MeasureWidths() const {
    Widths widths;
    widths.spacing = spacing;
    if (m_scroll) widths.viewport = m_scroll->ViewportSize().x;
    if (!container) return widths;
    engine::SceneObject& strip = container->Owner();
    // One entry stands for all of its kind, as they come from the same template; an entry that is
    // not found counts as width 0.
    widths.emptySpace = WidthOf(strip.FindChild(kEmptySpace));
    widths.dottedLine = WidthOf(strip.FindChild(kDottedLine));
    widths.comingSoon = WidthOf(strip.FindChild(kComingSoon));
    if (!worldUIs.empty() && worldUIs.front()) widths.card = WidthOf(&worldUIs.front()->Owner());
    return widths;
}

float BountyWorldsUIManager::ContentWidth(int32_t n, const Widths& w) {
    // The n dotted lines are the n - 1 between cards and the one after the last card. Three worlds
    // give 2 + 3 + 3 + 1 = 9 entries and so 2 * 3 + 2 = 8 gaps.
    return 2 * w.emptySpace + n * w.card + n * w.dottedLine + w.comingSoon + (2 * n + 2) * w.spacing;
}

float BountyWorldsUIManager::ScrollPositionOf(int32_t i, int32_t n, const Widths& w) {
    const float centre = w.emptySpace + w.spacing + i * (w.card + w.dottedLine + 2 * w.spacing) + w.card / 2;
    const float hidden = ContentWidth(n, w) - w.viewport;
    // A strip that fits the view has nothing to scroll.
    if (hidden <= 0.0f) return 0.0f;
    // In that example card 1 gives (750 - 400) / 1150, about 0.3. Card 0, centred at 300, gives a
    // negative value and is held at the left end.
    return std::clamp((centre - w.viewport / 2) / hidden, 0.0f, 1.0f);
}

void BountyWorldsUIManager::ScrollTo(int32_t worldIndex) {
    if (!m_scroll) return;
    const int32_t n = static_cast<int32_t>(BountyManager::DB()->Worlds().size());
    m_scroll->SetHorizontalNormalizedPosition(ScrollPositionOf(worldIndex, n, MeasureWidths()));
}

// Runs before the bought world is paid for: the balance read here still holds its price.
void BountyWorldsUIManager::HandleWorldPurchase() {
    engine::Ref<BountyWorldsUIManager> self(this);
    BountyManager::Instance().GetCurrentWorld([self](const SurvivalWorldInfo* current) {
        if (!self || !current) return;
        // The world change has already happened, so the current world is the one just bought and
        // the next index is the one after it. With no such world there is nothing more to buy
        // here, and the menu goes back.
        const BountiesDB::BountyWorld* following = BountyManager::DB()->GetWorld(current->Index() + 1);
        auto* money = UserInfo::MoneyManagement();
        if (!following || !following->worldInfo || !money) return self->GoBackLater();
        const mpz_class price = following->worldInfo->Cost();
        money->GetCurrentAmount(
            [self, price](const mpz_class& balance) {
                if (self && balance < price) self->GoBackLater();
            },
            {});
    });
}

void BountyWorldsUIManager::GoBackLater() {
    ComponentExtensions::ExecuteLater(
        *this,
        [] {
            if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowPrevious();
        },
        0.5f);
}
