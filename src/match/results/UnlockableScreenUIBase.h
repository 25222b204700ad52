#pragma once
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

// One reward screen of the queue a result screen plays after a win. It is shown with its argument
// record, and raises OnFinish once it is done, so that the result screen moves on.
class UnlockableScreenUIBase : public engine::Component {
public:
    // What a reward screen is shown with; each screen has its own kind.
    struct Args {
        virtual ~Args() = default;
    };
    using Callback = std::function<void()>;

    engine::Event<> OnFinish;
    // One-shot callbacks of the show and hide animations: each runs once, at the end of its animation.
    Callback OnShow;
    Callback OnHide;

    virtual void Show(std::shared_ptr<const Args> args);
    virtual void UI_AnimateUnlock(Callback done) = 0;
    virtual void UI_AnimateShow(Callback done) = 0;
    virtual void UI_AnimateHide(Callback done) = 0;

protected:
    // Runs a one-shot callback and forgets it first (it may store the next one).
    static void Fire(Callback& callback);
};
