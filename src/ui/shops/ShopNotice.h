#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"

// The line over the shops that tells the player what went wrong with a purchase ("shop.error.save"):
// shown for a few seconds of real time, then hidden again. One per menu scene.
class ShopNotice : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<UIAnimator> animator;
    float seconds = 3.0f;

    static ShopNotice* Instance() { return instance_.Get(); }
    // Shows the translation of `textId` on the scene's notice; logged when there is none.
    static void Post(const std::string& textId);
    void Show(const std::string& textId);
    const std::string& TextId() const { return textId_; }

    void OnCreated() override;
    void OnRemoved() override;

private:
    engine::Routine HideLater(int serial);
    static inline engine::Ref<ShopNotice> instance_;
    std::string textId_;
    int serial_ = 0;
};
