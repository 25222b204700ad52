/*
 * Swaps the current skin's picture between two halves of an animation. A skin change only starts
 * hiding; when the hiding has finished, SetPicture reads the then current skin and the animator
 * shows again.
 */
#include "ui/shops/skins/ShowCurrentSkinUI.h"

#include "progression/skins/SkinInfo.h"
#include "progression/skins/SkinsUserManager.h"
#include "ui/shops/skins/SkinPicture.h"

void ShowCurrentSkinUI::OnCreated() {
    SkinsUserManager& skins = SkinsUserManager::Instance();
    skins.OnSkinChange.Subscribe(
        *this, [this](const std::shared_ptr<SkinInfo>& old, const std::shared_ptr<SkinInfo>& now) {
            if (old != now && m_anim) m_anim->Hide();
        });
    engine::Ref<ShowCurrentSkinUI> self(this);
    skins.GetCurrentSkin(
        [self](const std::shared_ptr<SkinInfo>&) {
            if (self) self->SetPicture();
        },
        {});
    if (m_anim) {
        m_anim->OnAnimationFinish.Subscribe(*this, [this](bool shown) {
            // The finish event also comes after showing; without this return, each Show would lead
            // to another one without end.
            if (shown) return;
            SetPicture();
            m_anim->Show();
        });
    }
}

// The table is indexed by this component's own ThumbnailType, so its order must match that enum's
// values 0, 1 and 2: Small is 1 and picks the second entry.
void ShowCurrentSkinUI::SetPicture() {
    static constexpr SkinInfo::ThumbnailType kTypes[] = {
        SkinInfo::ThumbnailType::Smaller, SkinInfo::ThumbnailType::Small, SkinInfo::ThumbnailType::Large};
    shops::skins::ShowPicture(m_image.Get(), SkinsUserManager::Instance().CurrentSkin(),
                              kTypes[static_cast<int>(thumbnailType)]);
}
