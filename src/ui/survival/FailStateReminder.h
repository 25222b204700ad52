#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ConfirmationMenu;

// Counts the lost survival matches on one level and, after `triesToShowList[n]` of them for the n-th
// time, offers the survival map the next time the main menu shows. It lives beside the main menu, so
// its counts carry over from match to match; they restart when a match of another level is set up.
class FailStateReminder : public engine::Component {
public:
    engine::Ref<ConfirmationMenu> dialog;
    std::vector<int32_t> triesToShowList;
    std::string mapMenuId = "map";
    int32_t currentTries = 0;
    int32_t lastLevel = 0;
    int32_t showedTimes = 0;
    bool showMenuScheduled = false;

    // The failures needed before the next showing; -1 once every showing is used.
    int32_t TriesAmount() const;

    void OnFirstTick() override;
    void OnRemoved() override;
    void HandleGameSetup();
    void ShowDialog();

private:
    engine::Subscription setup_;
    bool subscribed_ = false;
};
