/*
 * Draws a duel's state over the picture: a health bar and a line of weapon and hit figures for
 * each side, the clock below them, and the outcome once the duel is over. Everything is read anew
 * from the referee on each call, and no state is kept between calls. DuelReadout fixes the box of
 * a side, and both the bars and the clock take their position from it, so moving the box moves
 * them too.
 */
#include "devtools/DuelHud.h"

#include <fmt/format.h>

#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "devtools/DuelReferee.h"
#include "platform/render/IRenderer.h"

namespace devtools {

namespace {

using engine::Color;

constexpr float kStrip = 0.125f;  // of the window's height: the match HUD's top strip
constexpr float kWidth = 300.0f, kBar = 18.0f, kBorder = 3.0f, kLine = 26.0f, kGap = 16.0f;

void DrawSide(engine::IRenderer& r, const DuelReferee& referee, DuelSide side) {
    const DuelSideStats stats = referee.Result().sides[static_cast<size_t>(side)];
    const PlayerController* character = referee.Character(side);
    const DuelReadoutBox box =
        DuelReadout(side, static_cast<float>(r.Width()), static_cast<float>(r.Height()));
    const float x = box.lo.x + kBorder, y = box.hi.y - kBorder - kBar;
    // A missing character or a base health of zero gives an empty bar, which also avoids dividing
    // by zero. Exactly a quarter of the health already counts as low and turns the bar red.
    const float fraction = character && character->BaseHealth ? static_cast<float>(character->Health()) /
                                                                    static_cast<float>(character->BaseHealth)
                                                              : 0.0f;
    r.FillRect({x - kBorder, y - kBorder, kWidth, kBar + 2 * kBorder}, Color::FromHex("#0b0f16"));
    r.FillRect({x, y, (kWidth - 2 * kBorder) * fraction, kBar},
               Color::FromHex(fraction > 0.25f ? "#4cc870" : "#e04b3a"));
    std::string line = stats.weapon;
    if (const WeaponBase* weapon = character ? character->Weapon() : nullptr) {
        line += weapon->Reloading
                    ? "  reloading"
                    : fmt::format("  {}/{}", weapon->CurrentBullets(), weapon->InfoBase->capacity);
    }
    line += fmt::format("   hits {}/{}  heads {}", stats.hits, stats.shots, stats.headshots);
    engine::TextStyle small;
    small.size = 16.0f;
    r.Text(line, {x, y - kLine}, small, Color::White());
}

}  // namespace

// Coordinates grow upwards, so lo is the bottom left corner. In a 1920 by 1080 window the top is
// at 945 and the bottom at 945 - 6 - 18 - 26 = 895; the left box spans 652 to 952 and the right
// one 968 to 1268, with the gap of 16 centred.
DuelReadoutBox DuelReadout(DuelSide side, float width, float height) {
    const float top = height * (1.0f - kStrip);
    const float left =
        side == DuelSide::Right ? width * 0.5f + kGap * 0.5f : width * 0.5f - kGap * 0.5f - kWidth;
    return {{left, top - kBorder * 2 - kBar - kLine}, {left + kWidth, top}};
}

glm::vec2 DuelClockCentre(float width, float height) {
    return {width * 0.5f, DuelReadout(DuelSide::Left, width, height).lo.y - 20.0f};
}

void DrawDuelHud(engine::IRenderer& r, const DuelReferee& referee) {
    const float w = static_cast<float>(r.Width());
    const float h = static_cast<float>(r.Height());
    DrawSide(r, referee, DuelSide::Left);
    DrawSide(r, referee, DuelSide::Right);

    engine::TextStyle clock;
    clock.size = 22.0f;
    const std::string time = referee.FightStarted() ? fmt::format("{:.1f}", referee.MatchTime()) : "ready";
    const glm::vec2 size = r.MeasureText(time, clock);
    // Text is placed by its lower left corner, so half the measured size is taken off the centre.
    const glm::vec2 at = DuelClockCentre(w, h) - size * 0.5f;
    r.Text(time, at, clock, Color::FromHex("#d8dee9"));

    if (!referee.IsOver()) return;
    const DuelResult result = referee.Result();
    const std::string banner = result.winner == DuelSide::None   ? "TIME"
                               : result.winner == DuelSide::Left ? "LEFT WINS"
                                                                 : "RIGHT WINS";
    engine::TextStyle big;
    big.size = 44.0f;
    big.bold = true;
    const glm::vec2 bannerSize = r.MeasureText(banner, big);
    r.Text(banner, {(w - bannerSize.x) * 0.5f, h * 0.6f}, big, Color::FromHex("#ffd23f"));
}

}  // namespace devtools
