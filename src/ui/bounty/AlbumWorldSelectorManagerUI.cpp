/*
 * Builds one button per bounty world on the first tick, then passes each later world change on to
 * the user's album selection.
 */
#include "ui/bounty/AlbumWorldSelectorManagerUI.h"

#include "app/Helper.h"
#include "persistence/user/UserInfo.h"
#include "persistence/user/UserSelectionsSaver.h"
#include "progression/bounty/BountyManager.h"
#include "ui/bounty/AlbumWorldSelectorUI.h"

void AlbumWorldSelectorManagerUI::OnFirstTick() {
    Setup();
    BountyManager::Instance().OnWorldChange.Subscribe(
        *this, [](int32_t, int32_t now) { UserInfo::UserSelection().SetCurrentAlbumWorld(now, {}, {}); });
}

void AlbumWorldSelectorManagerUI::Setup() {
    if (!container) return;
    // Old buttons go first, so a second call does not double the row.
    Utilities::Helper::DestroyAllChildren(*container);
    for (const BountiesDB::BountyWorld& world : BountyManager::DB()->Worlds()) {
        auto* button = Utilities::Helper::CreateFromTemplate<AlbumWorldSelectorUI>(
            container.Get(), buttonTemplate, buttonTemplate.Name());
        // A world with no asset still gets a button, which its Setup leaves unfilled.
        if (button) button->Setup(world.worldInfo.asset);
    }
}
