#pragma once
#include "ui/MenuBase.h"

// The short screen at the start of a match: half a second after it appears it hands the input to the
// match.
class StartGameMenu : public MenuBase {
public:
    void OnCreated() override {}  // no default element is selected after a show
    void OnFirstTick() override;
    virtual void HandleStartClick();
    virtual bool IsCompatibleWithThisGameMode() const { return true; }

protected:
    bool alreadyStarted = false;
};
