#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/UIAnimator.h"

// The picture of the current skin; a new skin shows once the old picture has faded out.
class ShowCurrentSkinUI : public engine::Component {
public:
    enum class ThumbnailType { Smaller = 0, Small = 1, Large = 2 };
    engine::Ref<UIAnimator> m_anim;
    engine::Ref<engine::SceneObject> m_image;  // holds the picture
    ThumbnailType thumbnailType = ThumbnailType::Large;

    void OnCreated() override;

private:
    void SetPicture();
};
