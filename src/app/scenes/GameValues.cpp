/*
 * Fills the shared registry pointer from the loaded assets; a throw leaves the previous registry
 * in place.
 */
#include "app/scenes/GameValues.h"

#include <stdexcept>

#include "platform/core/AssetDatabase.h"

void GameValues::Initialize() {
    auto all = engine::AssetDatabase::LoadAll<GameValues>("Data");
    if (all.empty())
        throw std::out_of_range("There is no GameValues asset under the resource folder \"Data/\"");
    instance_ = all.front();
}
