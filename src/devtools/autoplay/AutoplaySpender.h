#pragma once
#include <string>

namespace engine {
class Button;
}

namespace devtools {

// What the playthrough driver buys between bounties, through the shop screens as a player would: the
// weapons section (the current weapon's upgrade, else a line for sale), the character section (the next
// tier, else skill levels), the skins section (a skin level for gems, confirmed in the dialog), then
// home. Next names the button to press now; null while the screens settle.
class AutoplaySpender {
public:
    void Begin();
    bool Done() const { return phase_ == Phase::Done; }
    engine::Button* Next();

private:
    enum class Phase { Weapons, Skills, Skins, Home, Done };
    // The section's tab while another menu shows; null once the section has settled.
    engine::Button* Open(const std::string& menuId, const char* tab, bool& settled) const;
    void Advance();

    Phase phase_ = Phase::Done;
    int presses_ = 0;  // in this section
};

}  // namespace devtools
