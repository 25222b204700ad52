#include "devtools/DuelHud.h"

#include <fmt/format.h>

#include "combat/PlayerController.h"
#include "combat/weapons/WeaponBase.h"
#include "devtools/DuelReferee.h"
#include "platform/render/IRenderer.h"

namespace devtools {

namespace {

using engine::Color;

void DrawSide(engine::IRenderer& r, const DuelReferee& referee, DuelSide side, float centreX) {
    const DuelSideStats stats = referee.Result().sides[static_cast<size_t>(side)];
    const PlayerController* character = referee.Character(side);
    const float width = 300.0f, height = 18.0f;
    const float x = centreX - width * 0.5f, y = static_cast<float>(r.Height()) - 44.0f;
    const float fraction = character && character->BaseHealth ? static_cast<float>(character->Health()) /
                                                                    static_cast<float>(character->BaseHealth)
                                                              : 0.0f;
    r.FillRect({x - 3, y - 3, width + 6, height + 6}, Color::FromHex("#0b0f16"));
    r.FillRect({x, y, width * fraction, height}, Color::FromHex(fraction > 0.25f ? "#4cc870" : "#e04b3a"));
    std::string line = stats.weapon;
    if (const WeaponBase* weapon = character ? character->Weapon() : nullptr) {
        line += weapon->Reloading
                    ? "  reloading"
                    : fmt::format("  {}/{}", weapon->CurrentBullets(), weapon->InfoBase->capacity);
    }
    line += fmt::format("   hits {}/{}  heads {}", stats.hits, stats.shots, stats.headshots);
    engine::TextStyle small;
    small.size = 16.0f;
    r.Text(line, {x, y - 26.0f}, small, Color::White());
}

}  // namespace

void DrawDuelHud(engine::IRenderer& r, const DuelReferee& referee) {
    const float w = static_cast<float>(r.Width());
    const float h = static_cast<float>(r.Height());
    DrawSide(r, referee, DuelSide::Left, w * 0.22f);
    DrawSide(r, referee, DuelSide::Right, w * 0.78f);

    engine::TextStyle clock;
    clock.size = 22.0f;
    const std::string time = referee.FightStarted() ? fmt::format("{:.1f}", referee.MatchTime()) : "ready";
    const glm::vec2 size = r.MeasureText(time, clock);
    r.Text(time, {(w - size.x) * 0.5f, h - 44.0f}, clock, Color::FromHex("#d8dee9"));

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
