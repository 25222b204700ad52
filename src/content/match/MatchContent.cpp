/*
 * Registers the match's data assets first, then its match and HUD templates.
 */
#include "content/match/MatchContent.h"

#include "match/MatchAssets.h"

namespace content {

void RegisterMatchContent() {
    RegisterMatchAssets();
    RegisterMatchTemplates();
    RegisterHudTemplates();
}

}  // namespace content
