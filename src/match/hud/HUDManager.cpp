#include "match/hud/HUDManager.h"

#include "app/SingleInstance.h"

void HUDManager::OnCreated() {
    ClaimSingleInstance(instance_, *this);
}
