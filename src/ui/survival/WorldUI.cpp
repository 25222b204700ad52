/*
 * Builds the map of one survival world and scrolls it. Refresh picks the world, at the first tick
 * and on entering the menu, and passes it to Setup, which cancels the earlier build, loads the
 * record and starts Build. Build makes the sections one after another, then asks for the current
 * level and scrolls to it. Later level changes update only the record copy that the sections point
 * to. PlayMatch raises a flag that the return handler reads to bring the map back.
 */
#include "ui/survival/WorldUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Helper.h"
#include "app/RoutineExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/ConfirmationMenu.h"
#include "ui/MenuBase.h"
#include "ui/MenuNavigation.h"
#include "ui/UIAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/menus/MainMenu.h"
#include "ui/survival/WorldSectionUI.h"
#include "ui/survival/WorldSelectorUIManager.h"

namespace {

float WidthOf(const engine::RectTransform* rect) {
    return rect ? rect->SizeDelta().x : 0.0f;
}

// A row (of nodes, of sections) is as wide as its children side by side.
void FitRow(engine::RectTransform& row) {
    float width = 0.0f;
    for (size_t i = 0; i < row.Owner().ChildCount(); ++i) {
        engine::SceneObject* child = row.Owner().Child(i);
        // A child marked for destruction can still be in the list, as after Clear, and would add
        // its width to the row.
        if (child->IsBeingDestroyed()) continue;
        width += WidthOf(child->GetComponent<engine::RectTransform>());
    }
    row.SetSizeDelta({width, row.SizeDelta().y});
}

}  // namespace

// Entering the map's menu builds it again; coming back from the restart dialog does not.
void WorldUI::OnCreated() {
    engine::Ref<WorldUI> self(this);
    if (m_playButton) {
        m_playButton->onClick.AddListener([self] {
            if (self) self->PlayMatch();
        });
    }
    // Either instance may be null when this runs a frame later; the subscription that needs it is
    // then skipped and not tried again.
    RoutineExtensions::ExecuteNextFrame(*this, [self] {
        if (!self) return;
        // A match played from here hands back to the map, which shows the progress made.
        if (MainMenu* menu = MainMenu::Instance()) {
            menu->OnReturnToMenu.Subscribe(*self, [self] {
                // Only a match started by PlayMatch brings the map back. The flag is dropped
                // before the menu is shown, so a later return from some other match leaves the map
                // closed.
                if (!self || !self->playing_) return;
                self->playing_ = false;
                MenuNavigation* navigation = MenuNavigation::Instance();
                if (navigation && self->m_menu) navigation->ShowMenu(self->m_menu.Get());
            });
        }
        MenuNavigation* navigation = MenuNavigation::Instance();
        if (!navigation) return;
        navigation->OnChangeMenu.Subscribe(*self, [self](MenuBase* previous, MenuBase* now) {
            if (!self || !now || now != self->m_menu.Get()) return;
            if (previous && previous == static_cast<MenuBase*>(self->m_confirmationDialogue.Get())) return;
            self->Refresh();
        });
    });
}

ConfirmationMenu* WorldUI::ConfirmationDialogue() const {
    return m_confirmationDialogue.Get();
}

void WorldUI::OnFirstTick() {
    Refresh();
}

// The selector's world comes first. Without a selector, or while its index is still -1, the world
// of the current level is used instead.
void WorldUI::Refresh() {
    SurvivalManager& survival = SurvivalManager::Instance();
    const int32_t shown = worldSelectorManager ? worldSelectorManager->CurrentVisualizingWorld : -1;
    if (shown >= 0 && shown < static_cast<int32_t>(survival.worlds.size())) {
        Setup(*survival.worlds[shown]);
        return;
    }
    engine::Ref<WorldUI> self(this);
    survival.GetCurrentLevel(
        [self](const SurvivalWorldSection* section, int32_t) {
            if (self && section && section->World()) self->Setup(*section->World());
        },
        {});
}

void WorldUI::Setup(const SurvivalWorldInfo& shown) {
    // Set before the load because Build reads its world from this field, not from a parameter.
    world = &shown;
    Cancel();
    engine::Ref<WorldUI> self(this);
    SurvivalManager::Instance().Saver().CurrentSaver()->Load(
        [self](std::shared_ptr<Survival::SurvivalManagerData> record) {
            if (!self || !record) return;
            // Setup runs again for each refresh or change of world, so the flag keeps the
            // subscription to one; a second would handle each level change twice.
            if (!self->alreadySubscribedToSurvivalEvents) {
                self->alreadySubscribedToSurvivalEvents = true;
                SurvivalManager::Instance().OnLevelChange.Subscribe(
                    *self,
                    [self](SurvivalManager::SurvivalLevelId old, SurvivalManager::SurvivalLevelId current) {
                        if (self) self->HandleLevelChange(old, current);
                    });
            }
            self->hasRoutine_ = true;
            self->generateRoutine = self->StartRoutine(self->Build(*record));
        },
        {});
}

// Changes the record copy without building anything again. The sections were given the address of
// this same data, so what they read through it is up to date.
void WorldUI::HandleLevelChange(SurvivalManager::SurvivalLevelId, SurvivalManager::SurvivalLevelId current) {
    if (!current.section) return;
    const int32_t w = SurvivalManager::Instance().WorldIndexOf(*current.section);
    data.Unlock(w, current.section->Index(), current.level);
    data.SetCurrent(w, current.section->Index(), current.level);
}

void WorldUI::Cancel() {
    // The flag stays set after Build has finished, so a later Cancel also clears a completed map,
    // not just one still being built.
    if (!hasRoutine_) return;
    StopRoutine(generateRoutine);
    Clear();
    generateRoutine = {};
    hasRoutine_ = false;
}

// Everything between the two spacers goes; the spacers stay at the two ends.
void WorldUI::Clear() {
    _sections.clear();
    if (!m_Container) return;
    engine::SceneObject& container = m_Container->Owner();
    for (size_t i = 0; i < container.ChildCount(); ++i) {
        engine::SceneObject* child = container.Child(i);
        const bool spacer = (m_initialEmpty && child == &m_initialEmpty->Owner()) ||
                            (m_endEmpty && child == &m_endEmpty->Owner());
        // The loop goes by index and counts on a destroyed child keeping its place for now, which
        // is also why FitRow has to skip such children.
        if (!spacer) engine::Engine::Destroy(*child);
    }
    if (m_initialEmpty) m_initialEmpty->Owner().SetAsFirstSibling();
    if (m_endEmpty) m_endEmpty->Owner().SetAsLastSibling();
    // With the sections gone, only the spacers count: two spacers of 300 make the container 600
    // wide. Its height is kept.
    m_Container->SetSizeDelta(
        {WidthOf(m_initialEmpty.Get()) + WidthOf(m_endEmpty.Get()), m_Container->SizeDelta().y});
}

engine::Routine WorldUI::Build(Survival::SurvivalManagerData copy) {
    data = copy;
    if (m_loaderAnimator) {
        m_loaderAnimator->Show();
        UIAnimation* longest = m_loaderAnimator->LongestAnimation();
        // Lets the loader's longest animation play out before the first section is made; without
        // an animation the wait is 0 seconds.
        co_await engine::WaitForSeconds(longest ? longest->InfoBase().TotalTime() : 0.0f);
    }
    const SurvivalWorldInfo* shown = world;
    if (!shown || !m_Container) co_return;
    for (size_t i = 0; i < shown->Sections().size(); ++i) {
        auto* section = Utilities::Helper::CreateFromTemplate<WorldSectionUI>(
            &m_Container->Owner(), m_sectionUI, fmt::format("Section {0}", i));
        if (!section) continue;
        // The section can be destroyed while its setup is awaited, so a reference is kept that can
        // be tested afterwards, which the raw pointer cannot.
        engine::Ref<WorldSectionUI> built(section);
        // On the section's own object, so that a map cleared meanwhile ends its build with it.
        co_await section->StartRoutine(section->Setup(*shown->Sections()[i], &data, *this));
        // The section is fitted before the container, whose width is the sum of its children's
        // widths.
        if (built) FitRow(*built->Owner().GetComponent<engine::RectTransform>());
        // Moved back to the end after each section, so that the new section stands before the
        // spacer.
        if (m_endEmpty) m_endEmpty->Owner().SetAsLastSibling();
        FitRow(*m_Container);
        if (built) _sections.push_back(built);
    }
    if (m_loaderAnimator) m_loaderAnimator->Hide();
    engine::Ref<WorldUI> self(this);
    SurvivalManager::Instance().GetCurrentLevel(
        [self](const SurvivalWorldSection* section, int32_t level) {
            if (self && section)
                self->ScrollTo(SurvivalManager::Instance().CalculateLevelNumberInSection(*section, level));
        },
        {});
}

// Works out a normalized position from 0 to 1, taking the first section's width for every section
// and the initial spacer's width for both spacers. With spacers of 200, three sections of 1000 and
// a viewport of 800, the scrollable length is 400 + 3000 - 800 = 2600. Level 7 then lies at 200 +
// 5 * 1000 / 5 - 750 = 450, which gives about 0.17. Level 1 comes out at -750 and is clamped to 0.
void WorldUI::ScrollTo(int32_t levelNumber) {
    if (_sections.empty() || !m_scroll) return;
    float position = 0.0f;
    // For a world other than the current level's, the position stays 0 and the map goes to its
    // start.
    if (world && data.currentWorldIndex == world->Index()) {
        const float initial = WidthOf(m_initialEmpty.Get());
        const float section = _sections.front()
                                  ? WidthOf(_sections.front()->Owner().GetComponent<engine::RectTransform>())
                                  : 0.0f;
        const float viewport = m_scroll->ViewportSize().x;
        const float n = static_cast<float>(_sections.size());
        const float scrollable = 2.0f * initial + n * section - viewport;
        // A map no wider than its viewport does not scroll.
        if (scrollable > 0.0f) {
            const float at = initial + static_cast<float>(levelNumber - 2) * section / 5.0f - 0.75f * section;
            position = std::clamp(at / scrollable, 0.0f, 1.0f);
        }
    }
    m_scroll->SetNormalizedPosition({position, m_scroll->VerticalNormalizedPosition()});
}

// The map's match, started from the main menu as its play button would (the map closes first).
void WorldUI::PlayMatch() {
    MainMenu* menu = MainMenu::Instance();
    if (!menu || menu->IsPlaying()) return;
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->ShowMenu(menu);
    // Raised before PlayLevel, so the return handler finds it set when the match hands back.
    playing_ = true;
    menu->PlayLevel(m_level ? m_level : menu->gameMode);
}
