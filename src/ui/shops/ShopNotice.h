#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIAnimator.h"

// The line over the shops that tells the player what went wrong with a purchase ("shop.error.save"), or
// that one went through: shown for a few seconds of real time, then hidden again. One per menu scene.
class ShopNotice : public engine::Component {
public:
    enum class Kind { Problem, Success };
    struct Look {
        engine::Color panel;
        engine::Color edge;
    };

    engine::Ref<engine::Label> label;
    engine::Ref<UIAnimator> animator;
    // Recoloured by the kind of notice, so good news does not wear the look of an error.
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Image> edge;
    Look problemLook;
    Look successLook;
    float seconds = 3.0f;

    static ShopNotice* Instance() { return instance_.Get(); }
    // Shows the translation of `textId` on the scene's notice; logged when there is none.
    static void Post(const std::string& textId, Kind kind = Kind::Problem);
    void Show(const std::string& textId, Kind kind = Kind::Problem);
    Kind CurrentKind() const { return kind_; }
    const std::string& TextId() const { return textId_; }

    void OnCreated() override;
    void OnRemoved() override;

private:
    engine::Routine HideLater(int serial);
    static inline engine::Ref<ShopNotice> instance_;
    std::string textId_;
    Kind kind_ = Kind::Problem;
    int serial_ = 0;
};
