/*
 * Binds a health bar to a target: Setup draws the present health, subscribes to changes and points
 * the connector at the target, and Show turns a health value into bar and label. Setup can be
 * reached more than once for one target, from the delayed routine, the first tick or a caller, so
 * subscribed_ keeps such repeats from adding another handler.
 */
#include "match/hud/TargetUI.h"

#include "app/CustomMath.h"
#include "combat/Target.h"
#include "platform/core/Routine.h"
#include "ui/bars/BarUI.h"
#include "ui/connectors/UITransformConnector.h"

void TargetUI::OnCreated() {
    // A bar whose target the editor set is set up a frame later, once the target has its health.
    engine::Ref<TargetUI> self(this);
    StartRoutine([](engine::Ref<TargetUI> me) -> engine::Routine {
        co_await engine::NextFrame();
        if (me) me->Setup();
    }(self));
}

void TargetUI::OnFirstTick() {
    if (!target) {
        Owner().SetActive(false);
        return;
    }
    Setup();
}

void TargetUI::Setup(Target& newTarget) {
    target = &newTarget;
    Owner().SetActive(true);
    Setup();
}

void TargetUI::Setup() {
    Target* t = target.Get();
    if (!t) return;
    Show(t->Health());
    // The handler on a former target is not removed; the comparison inside it makes it do nothing
    // while the bar follows someone else.
    if (subscribed_.Get() != t) {
        subscribed_ = t;
        engine::Ref<TargetUI> self(this);
        engine::Ref<Target> followed(t);
        t->OnHealthChange.Subscribe(*this, [self, followed](uint64_t, uint64_t now) {
            // Only the bar's present target moves it.
            if (self && followed && self->target.Get() == followed.Get()) self->Show(now);
        });
    }
    if (UITransformConnector* c = connector.Get()) c->connectTo = &t->Owner();
}

void TargetUI::Show(uint64_t health) {
    Target* t = target.Get();
    BarUI* bar = healthBar.Get();
    if (!t || !bar) return;
    // Health 50 of base health 200 gives 0.25; a base health of 0 gives an empty bar instead of a
    // division by zero.
    const double ratio =
        t->BaseHealth ? static_cast<double>(health) / static_cast<double>(t->BaseHealth) : 0.0;
    bar->SetValue(static_cast<float>(ratio), 1.0f);
    bar->SetTextValue(Utilities::Math::CustomMath::BigToString(health));
}
