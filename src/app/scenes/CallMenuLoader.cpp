/*
 * Tells listeners once that the menu scene is up.
 */
#include "app/scenes/CallMenuLoader.h"

#include "app/scenes/LoadSceneEvents.h"

void CallMenuLoader::OnFirstTick() {
    if (LoadSceneEvents::OnMenuLoaded.HasSubscribers()) LoadSceneEvents::OnMenuLoaded.Invoke();
}
