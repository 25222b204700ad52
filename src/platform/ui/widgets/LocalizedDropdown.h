#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Dropdown;

// Keeps a dropdown's options showing the translations of text ids, also after a language change; the
// ids stay the options' identity (what a setting stores), the texts are only what the player reads.
class LocalizedDropdown : public Component {
public:
    Ref<Dropdown> dropdown;  // the dropdown on the same object when unset

    const std::vector<std::string>& OptionIds() const { return ids_; }
    void ClearOptions();
    void AddOption(std::string textId);
    // Writes the translations into the dropdown's options, keeping the chosen index.
    void Refresh();

    void OnCreated() override;

private:
    std::vector<std::string> ids_;
};

}  // namespace engine
