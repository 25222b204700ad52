/*
 * Runs alpha and scale tweens from one list held by a hidden runner component. Tweens::Alpha and
 * Scale add an entry and return a handle holding only its id; each setter looks the entry up again
 * and does nothing once it has ended. Tick advances the entries, marks ended ones with id 0,
 * erases them, and only then runs their completions. That order lets a completion start or cancel
 * tweens without disturbing the loop over the list.
 */
#include "platform/ui/Tweens.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

namespace {

struct Tween {
    // 0 marks an ended tween waiting to be erased; live ids start at 1.
    int id = 0;
    Ref<CanvasGroup> group;   // alpha tweens
    Ref<SceneObject> object;  // scale tweens
    glm::vec3 from{0.0f}, to{0.0f};
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    AnimationCurve curve;
    bool hasCurve = false;
    std::function<void()> onComplete;
    // Or a completion that needs no closure: a component's function, skipped once it is gone.
    Ref<Component> completeHost;
    void (*completeHostFunction)(Component&) = nullptr;

    // Only one of the two references is set, so when a group is destroyed the test falls through
    // to the empty object and yields false.
    bool TargetAlive() const { return group ? true : static_cast<bool>(object); }
    // Alpha is spread over all three components so both kinds share the same interpolation; Write
    // takes x back.
    glm::vec3 Read() const { return group ? glm::vec3(group->alpha) : object->LocalScale(); }
    void Write(glm::vec3 v) const {
        if (group) {
            group->alpha = v.x;
        } else {
            object->SetLocalScale(v);
        }
    }
};

// The hidden object that advances the tweens; made on first use and kept across scenes.
class TweenRunner : public Component {
public:
    std::vector<Tween> tweens;
    // Keys of the curves of ended tweens, kept for the next curve, and the completions' list: a warm UI
    // starts and ends its tweens without allocating.
    std::vector<AnimationCurve> spareCurves;
    std::vector<Tween> completing;

    static TweenRunner& Instance() {
        // A runner under destruction counts as absent, so a new one replaces it. Ids keep counting
        // up across runners, so an old handle can't match a new tween.
        if (!Existing()) {
            SceneObject* host = SceneObject::Create("[Tweens]");
            host->SetHiddenInHierarchy(true);
            Engine::KeepAcrossScenes(*host);
            Current() = host->AddComponent<TweenRunner>();
        }
        return *Current();
    }
    static TweenRunner* Existing() {
        TweenRunner* runner = Current().Get();
        return runner && !runner->IsBeingDestroyed() ? runner : nullptr;
    }
    static Ref<TweenRunner>& Current() {
        static Ref<TweenRunner> current;
        return current;
    }

    // The pointer goes into the vector, so it is valid only until a tween is added or erased.
    Tween* Find(int id) {
        auto it = std::find_if(tweens.begin(), tweens.end(), [&](const Tween& t) { return t.id == id; });
        return it == tweens.end() ? nullptr : &*it;
    }

    int Add(Tween tween) {
        static int nextId = 0;
        tween.id = ++nextId;
        // Start value for a tween without delay; a delayed one reads it again when the wait ends.
        if (tween.TargetAlive()) tween.from = tween.Read();
        tweens.push_back(std::move(tween));
        return nextId;
    }

    void Tick() override {
        const float dt = Time::DeltaTime();
        if (dt <= 0.0f) return;
        std::vector<Tween>& completions = completing;
        completions.clear();
        for (Tween& t : tweens) {
            if (!t.TargetAlive()) {
                t.id = 0;
                continue;
            }
            float step = dt;
            if (t.delay > 0.0f) {
                t.delay -= dt;
                if (t.delay > 0.0f) continue;
                // The part of the frame beyond the delay counts as movement. With a delay of 0.05
                // and frames of 0.02, the third frame leaves -0.01, so the tween moves by 0.01.
                step = -t.delay;
                t.from = t.Read();
            }
            t.elapsed += step;
            // A duration of zero or less finishes on the first frame after the delay and avoids
            // the division.
            const float f = t.duration > 0.0f ? std::min(1.0f, t.elapsed / t.duration) : 1.0f;
            if (f >= 1.0f) {
                // Writes the target itself, not the eased value, so a curve that doesn't end at 1
                // still finishes exactly on it.
                t.Write(t.to);
                if (t.onComplete || t.completeHostFunction) {
                    Tween& done = completions.emplace_back();
                    done.onComplete = std::move(t.onComplete);
                    done.completeHost = std::move(t.completeHost);
                    done.completeHostFunction = t.completeHostFunction;
                }
                t.id = 0;
                continue;
            }
            const float p =
                t.ease == Ease::Custom ? (t.hasCurve ? t.curve.Evaluate(f) : f) : EaseValue(t.ease, f);
            t.Write(t.from + (t.to - t.from) * p);
        }
        // Erased before the completions run, so they already see these tweens as not running.
        // Cancelling one of them from a completion returns false and doesn't stop its own
        // completion.
        EraseEnded();
        // A completion may start tweens (which does not touch this list) but not a runner's Tick.
        for (size_t i = 0; i < completions.size(); ++i) {
            Tween& done = completions[i];
            // A std::exception from one completion is logged and the remaining ones still run.
            try {
                if (done.onComplete) {
                    done.onComplete();
                } else if (Component* host = done.completeHost.Get()) {
                    done.completeHostFunction(*host);
                }
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a tween's completion: ") + e.what());
            }
        }
        // Releases what the closures captured now instead of at the next Tick, while keeping the
        // list's capacity.
        completions.clear();
    }

    void EraseEnded() {
        std::erase_if(tweens, [this](Tween& t) {
            if (t.id != 0) return false;
            if (t.hasCurve) spareCurves.push_back(std::move(t.curve));
            return true;
        });
    }

    void SetCurve(Tween& t, const AnimationCurve& curve) {
        // A tween that already has a curve reuses its own storage, so no spare is taken for it.
        if (!t.hasCurve && !spareCurves.empty()) {
            t.curve = std::move(spareCurves.back());
            spareCurves.pop_back();
        }
        t.curve = curve;  // into the keys kept from an ended tween
        t.hasCurve = true;
    }
};

Tween* Find(int id) {
    TweenRunner* runner = TweenRunner::Existing();
    return runner ? runner->Find(id) : nullptr;
}

}  // namespace

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Find(id_)) t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Find(id_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetCurve(const AnimationCurve& curve) {
    if (Tween* t = Find(id_)) {
        t->ease = Ease::Custom;
        TweenRunner::Existing()->SetCurve(*t, curve);
    }
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
    if (Tween* t = Find(id_)) {
        t->onComplete = std::move(onComplete);
        t->completeHost = nullptr;
        t->completeHostFunction = nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(Component& host, void (*onComplete)(Component&)) {
    if (Tween* t = Find(id_)) {
        // Tick tries the closure first, so one left here would run in place of the host function.
        t->onComplete = nullptr;
        t->completeHost = &host;
        t->completeHostFunction = onComplete;
    }
    return *this;
}

// Tweens on the same target aren't merged or replaced: both run, and the one added later writes
// last each frame.
TweenHandle Tweens::Alpha(CanvasGroup& group, float to, float duration) {
    Tween t;
    t.group = &group;
    t.to = glm::vec3(to);
    t.duration = duration;
    return TweenHandle(TweenRunner::Instance().Add(std::move(t)));
}

TweenHandle Tweens::Scale(SceneObject& object, glm::vec3 to, float duration) {
    Tween t;
    t.object = &object;
    t.to = to;
    t.duration = duration;
    return TweenHandle(TweenRunner::Instance().Add(std::move(t)));
}

bool Tweens::Cancel(int id) {
    TweenRunner* runner = TweenRunner::Existing();
    Tween* t = runner ? runner->Find(id) : nullptr;
    if (!t) return false;
    // Completions run after the runner's loop, so erasing here never disturbs it.
    t->id = 0;
    runner->EraseEnded();
    return true;
}

bool Tweens::IsTweening(int id) {
    return Find(id) != nullptr;
}

size_t Tweens::ActiveCount() {
    TweenRunner* runner = TweenRunner::Existing();
    // Includes tweens still waiting out their delay.
    return runner ? runner->tweens.size() : 0;
}

}  // namespace engine
