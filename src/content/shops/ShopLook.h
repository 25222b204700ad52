#pragma once
#include <string>

#include "content/ui/MenuLook.h"
#include "platform/core/Color.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/widgets/ScrollView.h"
#include "ui/UIAnimator.h"
#include "ui/widgets/SyncedText.h"

// The shops' shared look: colours of prices and states, and the pieces every card is made of.
namespace content::shops {

// The shops' builders read like the menus': the same helpers and colours.
using namespace content::uikit;
using content::menus::kMuted;
using content::menus::kPanelLight;
using content::menus::kText;
using engine::Color;

inline const engine::Color kMoney = engine::Color::FromHex("#f0c040");
inline const engine::Color kGems = engine::Color::FromHex("#5ad0e8");
inline const engine::Color kBuy = engine::Color::FromHex("#3a9a5a");
inline const engine::Color kShort = engine::Color::FromHex("#d06050");
inline const engine::Color kDisabled = engine::Color::FromHex("#3a4652");
inline const engine::Color kCard = engine::Color::FromHex("#223244");

// An element over `place` that fades in and out: a look of a card.
UIAnimator* Look(engine::SceneObject& parent, const std::string& name, const uikit::Place& place);
// A button that looks pressed-out: grey with a muted label ("Not enough gems").
engine::Label* DisabledButton(engine::SceneObject& parent, const std::string& name, const uikit::Place& place,
                              const std::string& id, const std::string& english, float size);
// A text of the big-number price, in its currency's colour.
engine::Label* PriceText(engine::SceneObject& parent, const std::string& name, const uikit::Place& place,
                         engine::Color color, float size);

// A drawn part of a picture between two fractions of its holder.
void Part(engine::SceneObject& root, const char* name, glm::vec2 min, glm::vec2 max, const char* color);
// A picture's root: it fills whatever holds it.
void FillHolder(engine::SceneObject& root);
// A text of several labels at once, starting with this one.
SyncedText* Synced(engine::Label& label);
// A section menu's body: the section's frame below its title and back button.
void PlaceSectionBody(engine::SceneObject& root);
// A row of children, left to right, each at its own size.
engine::HorizontalLayoutGroup* Row(engine::SceneObject& o, float spacing,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
// A list scrolled sideways over the whole of `parent`: its content (a Row) is what the list holds.
engine::ScrollView* SidewaysList(engine::SceneObject& parent, const uikit::Place& contentPlace, float spacing,
                                 engine::TextAnchor alignment);

}  // namespace content::shops
