/*
 * Runs the program frame by frame and carries scene objects and their components from creation to
 * deletion. Activation puts components on per-hook tick lists, each frame walks those lists in a
 * fixed order, and deactivation or destruction takes them off again. Destroy requests, scene
 * switches and posted callbacks are queued and carried out at set points of the frame, so hooks
 * can ask for them while a list is being walked. Scenes, lists and queues live in one shared state
 * object, and apart from the posted calls no lock guards them.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Cursor.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Input.h"
#include "platform/core/TextInput.h"
#include "platform/core/Log.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

// Components registered for one tick hook. Removal leaves a hole that is compacted after the pass, so
// the pass can run while hooks add and remove components.
struct TickList {
    // Entry i belongs to the component whose slot for this list is i; null marks a hole.
    std::vector<Component*> items;
    size_t holes = 0;
    bool iterating = false;
};

struct PostedCall {
    int64_t dueFrame;
    uint64_t order;
    std::function<void()> callback;
};

struct EngineState {
    TickList tick, lateTick, physicsTick, firstTick;
    std::vector<Ref<SceneObject>> pendingObjects;
    std::vector<Ref<Component>> pendingComponents;
    // Objects created during a build, whose hooks wait for EndBuild.
    std::vector<Ref<SceneObject>> built;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("KeptAcrossScenes");
    // Guards posted and postOrder.
    std::mutex postMutex;
    std::vector<PostedCall> posted;
    std::vector<std::function<void()>> resetSteps;
    uint64_t postOrder = 0;
    double physicsAccumulator = 0.0;
    Event<> physicsStep;
};

EngineState& S() {
    static EngineState state;
    return state;
}

// Keeps one component's exception from ending the pass for the others. The component and its owner
// must still exist when the hook throws, as the log names the object.
template <class F>
void Guarded(const char* hook, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + " of a component on '" + c.Owner().Name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + hook + " of a component on '" + c.Owner().Name() + "'");
    }
}

// A slot of 0 or more means already listed, so registering twice adds no second entry.
void Add(TickList& list, Component* c, int32_t& slot) {
    if (slot >= 0) return;
    slot = static_cast<int32_t>(list.items.size());
    list.items.push_back(c);
}

void Remove(TickList& list, int32_t& slot) {
    if (slot < 0) return;
    // Erasing here would shift later entries and invalidate their slots and the index of a running
    // pass.
    list.items[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++list.holes;
}

}  // namespace

// The slot of a component in each list, named once so the passes below can be written generically.
struct SlotOf {
    static int32_t& Tick(Component& c) { return c.tickSlot_; }
    static int32_t& LateTick(Component& c) { return c.lateTickSlot_; }
    static int32_t& PhysicsTick(Component& c) { return c.physicsTickSlot_; }
    static int32_t& FirstTick(Component& c) { return c.firstTickSlot_; }
};

namespace {

// Closes holes while keeping the order, and rewrites the slots: [A, null, B] becomes [A, B] and
// B's slot goes from 2 to 1. During a pass it does nothing; the pass calls it again at its end.
void Compact(TickList& list, int32_t& (*slotOf)(Component&)) {
    if (list.iterating || list.holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < list.items.size(); ++r) {
        if (Component* c = list.items[r]) {
            list.items[w] = c;
            slotOf(*c) = static_cast<int32_t>(w);
            ++w;
        }
    }
    list.items.resize(w);
    list.holes = 0;
}

}  // namespace

// ---- registration -------------------------------------------------------------------------------

void Engine::Register(Component& c) {
    auto& s = S();
    // The no-tick flags survive deactivation, so a component once found without a hook is not
    // listed for it again when re-enabled.
    if (!c.noTick_) Add(s.tick, &c, c.tickSlot_);
    if (!c.noLateTick_) Add(s.lateTick, &c, c.lateTickSlot_);
    if (!c.noPhysicsTick_) Add(s.physicsTick, &c, c.physicsTickSlot_);
    if (!c.started_) Add(s.firstTick, &c, c.firstTickSlot_);
}

void Engine::Unregister(Component& c) {
    auto& s = S();
    Remove(s.tick, c.tickSlot_);
    Remove(s.lateTick, c.lateTickSlot_);
    Remove(s.physicsTick, c.physicsTickSlot_);
    Remove(s.firstTick, c.firstTickSlot_);
}

// Also called by the component's destructor: the lists hold raw pointers, so none may outlast the
// component.
void Engine::Forget(Component& c) {
    Unregister(c);
    Routines::StopAll(c);
}

// ---- activation ---------------------------------------------------------------------------------

void Engine::ActivateComponent(Component& c) {
    SceneObject& o = c.Owner();
    // Objects in a build are activated later by EndBuild.
    if (o.hooksSuppressed_ || c.beingDestroyed_) return;
    if (!c.created_) {
        // Set before the hook, so activation re-entered from OnCreated doesn't run it twice.
        c.created_ = true;
        Guarded("OnCreated", c, [&] { c.OnCreated(); });
    }
    // Tested after OnCreated because that hook may have disabled the component, switched off its
    // object, destroyed it or already activated it.
    if (c.enabled_ && !c.active_ && o.activeInHierarchy_ && !c.beingDestroyed_) {
        c.active_ = true;
        // Listed before the hook runs, so an OnActivated that disables its own component finds
        // entries to remove.
        Register(c);
        Guarded("OnActivated", c, [&] { c.OnActivated(); });
    }
}

void Engine::DeactivateComponent(Component& c) {
    // Comes before the active test because a disabled component may still have routines running.
    Routines::StopAll(c);
    if (!c.active_) return;
    // Cleared before the hook, so a nested deactivation stops at the test above.
    c.active_ = false;
    Unregister(c);
    Guarded("OnDeactivated", c, [&] { c.OnDeactivated(); });
}

// Activates an object's own components first, then its children. The flag is set before any hook,
// so a nested call for the same object returns at once.
void Engine::PropagateActivation(SceneObject& o) {
    if (o.activeInHierarchy_) return;
    o.activeInHierarchy_ = true;
    Ref<SceneObject> self(&o);
    // Indexed because a hook may add components and move the array. One added this way was already
    // activated by OnAttached, and the second call changes nothing.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        ActivateComponent(*o.components_[i]);
        if (!o.activeInHierarchy_) return;  // a hook switched the object off again
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        SceneObject& child = *o.children_[i];
        // A child switched off itself keeps its whole subtree inactive.
        if (child.activeSelf_) PropagateActivation(child);
        if (!o.activeInHierarchy_) return;
    }
}

void Engine::PropagateDeactivation(SceneObject& o) {
    if (!o.activeInHierarchy_) return;
    o.activeInHierarchy_ = false;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        // An object still in a build has had no activation to undo.
        if (!o.hooksSuppressed_) DeactivateComponent(*o.components_[i]);
    }
    for (size_t i = 0; i < o.children_.size(); ++i)
        PropagateDeactivation(*o.children_[i]);
}

void Engine::OnAttached(Component& c) {
    SceneObject& o = c.Owner();
    // In both cases a later step activates the component: EndBuild or PropagateActivation.
    if (o.hooksSuppressed_ || !o.activeInHierarchy_) return;
    ActivateComponent(c);
}

void Engine::OnCreatedObject(SceneObject& o) {
    if (buildDepth_ > 0) {
        o.hooksSuppressed_ = true;
        S().built.emplace_back(&o);
    }
}

// Builds may nest; hooks are released when the outermost one ends.
void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Taken out of the shared state first, because the hooks below may start a build of their own
    // and refill it.
    auto built = std::move(S().built);
    S().built.clear();
    // Suppression is lifted from every object before the first hook runs, so a hook can activate
    // another object of the same build.
    for (auto& r : built) {
        if (r) r->hooksSuppressed_ = false;
    }
    for (auto& r : built) {
        // The reference and the active flag are tested at each step, since a hook may destroy the
        // object or switch it off.
        for (size_t i = 0; r && r->activeInHierarchy_ && i < r->components_.size(); ++i) {
            ActivateComponent(*r->components_[i]);
        }
    }
}

// ---- destruction --------------------------------------------------------------------------------

void Engine::MarkDestroying(SceneObject& o) {
    // Marks the whole subtree at once, so tick passes and queries skip it while it waits for
    // deletion.
    o.beingDestroyed_ = true;
    o.ForgetLookups();
    for (auto& c : o.components_)
        c->beingDestroyed_ = true;
    for (auto& child : o.children_)
        MarkDestroying(*child);
}

// Only marks and queues; the object stays in memory until ProcessDestroys. Null or an object
// already marked is ignored.
void Engine::Destroy(SceneObject* o) {
    if (!o || o->beingDestroyed_) return;
    MarkDestroying(*o);
    S().pendingObjects.emplace_back(o);
}

void Engine::Destroy(Component* c) {
    if (!c || c->beingDestroyed_) return;
    c->beingDestroyed_ = true;
    c->Owner().ForgetLookups();
    S().pendingComponents.emplace_back(c);
}

// Runs OnRemoved for the object's components before its children's. created_ is cleared first, so
// the hook can't run twice for one component.
void Engine::CallRemoved(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        Forget(c);
        if (c.created_) {
            c.created_ = false;
            Guarded("OnRemoved", c, [&] { c.OnRemoved(); });
        }
    }
    for (size_t i = 0; i < o.children_.size(); ++i)
        CallRemoved(*o.children_[i]);
}

// The whole subtree is marked, then deactivated, then removed, and only then freed. Each
// OnDeactivated and OnRemoved hook thus runs while the rest of the tree still exists, and the
// marks keep hooks from activating its components again.
void Engine::DestroyNow(SceneObject& o) {
    MarkDestroying(o);
    PropagateDeactivation(o);
    CallRemoved(o);
    // Anything that was added to the tree by the hooks above is unhooked too.
    std::function<void(SceneObject&)> unhook = [&](SceneObject& x) {
        for (auto& c : x.components_)
            Forget(*c);
        for (auto& child : x.children_)
            unhook(*child);
    };
    unhook(o);
    // Read before detaching; the parent is told after the object has left it.
    SceneObject* parent = o.parent_;
    std::unique_ptr<SceneObject> owned = o.DetachFromOwner();
    // A parent that is itself being destroyed gets no notice.
    if (parent && !parent->beingDestroyed_) parent->NotifyChildrenChanged();
    owned.reset();
}

void Engine::DestroyNow(Component& c) {
    c.beingDestroyed_ = true;
    c.Owner().ForgetLookups();
    DeactivateComponent(c);
    Forget(c);
    if (c.created_) {
        c.created_ = false;
        Guarded("OnRemoved", c, [&] { c.OnRemoved(); });
    }
    // OnRemoved may have started routines again, so they are stopped once more.
    Forget(c);
    SceneObject& o = c.Owner();
    // Searched for only now, because hooks may have changed the array's order or size.
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    // This frees c, so only o may be used afterwards.
    if (it != o.components_.end()) o.components_.erase(it);
    o.ForgetLookups();
}

void Engine::ProcessDestroys() {
    auto& s = S();
    // Hooks run by a deletion may queue more, so it repeats until both queues are empty.
    while (!s.pendingObjects.empty() || !s.pendingComponents.empty()) {
        auto components = std::move(s.pendingComponents);
        s.pendingComponents.clear();
        // A queued component may already have gone with another deletion; its reference then gives
        // null and is skipped.
        for (auto& r : components) {
            if (Component* c = r.Get()) {
                r = nullptr;
                DestroyNow(*c);
            }
        }
        auto objects = std::move(s.pendingObjects);
        s.pendingObjects.clear();
        for (auto& r : objects) {
            if (SceneObject* o = r.Get()) {
                r = nullptr;
                DestroyNow(*o);
            }
        }
    }
}

// ---- scenes -------------------------------------------------------------------------------------

Scene& Engine::Active() {
    return *S().active;
}
Scene& Engine::Kept() {
    return *S().kept;
}

void Engine::KeepAcrossScenes(SceneObject& o) {
    if (o.parent_) {
        Log::Warning("Only root objects can be kept across scene loads: '" + o.Name() + "'");
        return;
    }
    // Already kept, so its place among the roots stays as it is.
    if (o.scene_ == S().kept.get()) return;
    std::unique_ptr<SceneObject> owned = o.DetachFromOwner();
    // Only the root's scene is changed here, which is why IsKeptAcrossScenes climbs to the root
    // before comparing.
    o.scene_ = S().kept.get();
    S().kept->roots_.push_back(std::move(owned));
}

bool Engine::IsKeptAcrossScenes(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->parent_)
        root = root->parent_;
    return root->scene_ == S().kept.get();
}

void Engine::SwitchSceneIfDue() {
    auto& s = S();
    AsyncOperation op = SceneManager::TakeDueLoad();
    if (!op.Valid()) return;
    // Single-scene mode: everything not kept goes first.
    std::vector<Ref<SceneObject>> roots;
    // Collected first because each deletion changes the root list, and its hooks may delete other
    // roots too.
    for (auto& r : s.active->roots_)
        roots.emplace_back(r.get());
    for (auto& r : roots) {
        if (SceneObject* o = r.Get()) {
            r = nullptr;
            DestroyNow(*o);
        }
    }
    // Carries out what those hooks queued before the old scene is replaced.
    ProcessDestroys();
    const std::string& name = op.state_->sceneName;
    s.active = std::make_unique<Scene>(name);
    auto builder = SceneManager::BuilderOf(name);
    // Hooks of the new objects wait until the whole scene is built, so OnCreated can find objects
    // that the builder makes later.
    BeginBuild();
    try {
        builder();
    } catch (const std::exception& e) {
        // A failed builder doesn't undo the load: the objects made so far stay and are activated.
        Log::Error("Building scene '" + name + "' failed: " + e.what());
    }
    EndBuild();
    SceneManager::FinishLoad(op);
}

// ---- queries ------------------------------------------------------------------------------------

void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) {
    // Visits a parent before its children, inactive objects included, and skips a marked object
    // with all below it.
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        if (o.beingDestroyed_) return;
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i)
            walk(*o.children_[i]);
    };
    for (Scene* scene : {S().active.get(), S().kept.get()}) {
        for (size_t i = 0; i < scene->roots_.size(); ++i)
            walk(*scene->roots_[i]);
    }
}

// For "A/B/C" it looks for a root named "A" and asks it for "B/C". Roots may share a name, so a
// failed search goes on to the next. The active scene comes before the kept one.
SceneObject* Engine::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Scene* scene : {S().active.get(), S().kept.get()}) {
        for (auto& root : scene->roots_) {
            if (root->beingDestroyed_ || root->Name() != first) continue;
            if (slash == std::string_view::npos) return root.get();
            if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
        }
    }
    // A bare name also matches any object below the roots.
    if (slash == std::string_view::npos) {
        SceneObject* found = nullptr;
        ForEachObject([&](SceneObject& o) {
            // The walk can't be cut short, so the first match is held and later ones are passed
            // over.
            if (!found && o.Name() == path) found = &o;
        });
        return found;
    }
    return nullptr;
}

size_t Engine::ObjectCount() {
    size_t n = 0;
    ForEachObject([&](SceneObject&) { ++n; });
    return n;
}

Event<>& Engine::OnPhysicsStep() {
    return S().physicsStep;
}

void Engine::DispatchAppPause(bool paused) {
    for (Component* c : FindObjectsOfType<Component>()) {
        Guarded("OnAppPause", *c, [&] { c->OnAppPause(paused); });
    }
}

void Engine::DispatchAppQuit() {
    for (Component* c : FindObjectsOfType<Component>()) {
        Guarded("OnAppQuit", *c, [&] { c->OnAppQuit(); });
    }
}

// ---- posted callbacks ---------------------------------------------------------------------------

void Engine::Post(std::function<void()> callback, int frames) {
    auto& s = S();
    std::lock_guard lock(s.postMutex);
    // A count below 1 is treated as 1: posted in frame 10 with 0, the call is due in frame 11.
    s.posted.push_back({Time::FrameCount() + std::max(1, frames), s.postOrder++, std::move(callback)});
}

void Engine::RunPosted() {
    auto& s = S();
    std::vector<PostedCall> due;
    {
        // The lock covers only the split, not the callbacks, so a callback may itself post without
        // deadlock.
        std::lock_guard lock(s.postMutex);
        // Calls still to come move to the front and stay; due and overdue ones are taken from the
        // back.
        auto split = std::stable_partition(s.posted.begin(), s.posted.end(), [](const PostedCall& p) {
            return p.dueFrame > Time::FrameCount();
        });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(s.posted.end()));
        s.posted.erase(split, s.posted.end());
    }
    // Runs in posting order, whatever the delay: a call posted in frame 1 for 3 frames precedes
    // one posted in frame 3 for 1, though both are due in frame 4.
    std::sort(due.begin(), due.end(),
              [](const PostedCall& a, const PostedCall& b) { return a.order < b.order; });
    for (auto& p : due) {
        try {
            p.callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a posted callback: ") + e.what());
        }
    }
}

// ---- the frame ----------------------------------------------------------------------------------

struct Passes {
    template <void (Component::*Hook)(), bool Component::*NoFlag>
    static void RunPass(TickList& list, const char* name, int32_t& (*slotOf)(Component&)) {
        list.iterating = true;
        // Fixed at the start, so a component added by a hook waits for the next pass.
        const size_t count = list.items.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = list.items[i];
            // A component whose OnFirstTick hasn't run stays listed but is passed over.
            if (!c || !c->active_ || !c->started_ || c->beingDestroyed_) continue;
            Guarded(name, *c, [&] { (c->*Hook)(); });
            // The base hook sets the flag, so a component lacking an override leaves the list
            // here. The slot is compared because the hook may have unregistered the component or
            // moved it to a new entry.
            if (c->*NoFlag && slotOf(*c) == static_cast<int32_t>(i)) Remove(list, slotOf(*c));
        }
        list.iterating = false;
        Compact(list, slotOf);
    }
};

void Engine::RunFirstTicks() {
    auto& list = S().firstTick;
    list.iterating = true;
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        // Removed before the tests. A component switched off before its turn is listed again by
        // Register when it is next activated, as started_ is still false.
        Remove(list, c->firstTickSlot_);
        if (c->started_ || !c->IsActiveAndEnabled() || c->IsBeingDestroyed()) continue;
        c->started_ = true;
        Guarded("OnFirstTick", *c, [&] { c->OnFirstTick(); });
    }
    list.iterating = false;
    Compact(list, &SlotOf::FirstTick);
}

void Engine::Frame(double unscaledDelta) {
    Frame(unscaledDelta, Time::RealtimeSinceStartupAsDouble() + unscaledDelta);
}

void Engine::Frame(double unscaledDelta, double realtimeNow) {
    auto& s = S();
    Time::BeginFrame(unscaledDelta, realtimeNow);
    Input::BeginFrame();
    RunPosted();

    // Physics runs in fixed steps of scaled time.
    s.physicsAccumulator += Time::deltaTime_;
    int steps = 0;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. At most eight
    // run per frame.
    while (s.physicsAccumulator >= Time::fixedDeltaTime_ && steps < 8) {
        Time::inPhysics_ = true;
        Passes::RunPass<&Component::PhysicsTick, &Component::noPhysicsTick_>(s.physicsTick, "PhysicsTick",
                                                                             &SlotOf::PhysicsTick);
        // Listeners run after the components' PhysicsTick and still count as inside physics.
        s.physicsStep.Invoke();
        Time::inPhysics_ = false;
        Time::fixedTime_ += Time::fixedDeltaTime_;
        s.physicsAccumulator -= Time::fixedDeltaTime_;
        ++steps;
    }
    if (steps == 8) s.physicsAccumulator = 0.0;  // a long hitch does not snowball into later frames

    // First ticks come before Tick, so a component activated earlier in the frame gets both in
    // that frame. Routines advance between Tick and LateTick.
    RunFirstTicks();
    Passes::RunPass<&Component::Tick, &Component::noTick_>(s.tick, "Tick", &SlotOf::Tick);
    Routines::Advance();
    Passes::RunPass<&Component::LateTick, &Component::noLateTick_>(s.lateTick, "LateTick", &SlotOf::LateTick);
    // Queued deletions are finished before the scene may switch, and the second call handles those
    // queued while the new scene was built and activated.
    ProcessDestroys();
    SwitchSceneIfDue();
    ProcessDestroys();
}

void Engine::RunFrames(int64_t frames, double unscaledDelta) {
    for (int64_t i = 0; i < frames; ++i)
        Frame(unscaledDelta);
}

void Engine::Run(Backend& backend, const RunOptions& options) {
    quitRequested_ = false;
    // A negative maxFrames sets no limit.
    for (int64_t frame = 0; options.maxFrames < 0 || frame < options.maxFrames; ++frame) {
        if (!backend.PollEvents()) break;
        Frame(backend.FrameDelta(), backend.RealtimeNow());
        backend.Render();
        // The screenshot frame counts from 1, and the image is taken after drawing but before
        // presenting.
        if (frame + 1 == options.screenshotFrame && !options.screenshotPath.empty()) {
            if (backend.SaveScreenshot(options.screenshotPath)) {
                Log::Info("Screenshot saved to " + options.screenshotPath);
            } else {
                Log::Error("Screenshot could not be saved to " + options.screenshotPath);
            }
        }
        backend.Present();
        // A quit request lets the current frame finish and skips only the pacing wait.
        if (quitRequested_) break;
        backend.PaceFrame(Application::TargetFrameRate());
    }
    DispatchAppQuit();
}

void Engine::Reset() {
    auto& s = S();
    SceneManager::CancelLoad();
    for (Scene* scene : {s.active.get(), s.kept.get()}) {
        // Destroyed directly rather than queued, last root first. The loop reads the list anew
        // each time, so roots added by hooks are taken as well.
        while (!scene->roots_.empty())
            DestroyNow(*scene->roots_.back());
    }
    ProcessDestroys();
    s.active = std::make_unique<Scene>("");
    s.kept = std::make_unique<Scene>("KeptAcrossScenes");
    Routines::Reset();
    // Emptied only after the objects are gone, since their destruction still uses slots in these
    // lists.
    s.tick = s.lateTick = s.physicsTick = s.firstTick = TickList{};
    {
        std::lock_guard lock(s.postMutex);
        s.posted.clear();
    }
    s.built.clear();
    buildDepth_ = 0;
    s.physicsAccumulator = 0.0;
    quitRequested_ = false;
    Time::Reset();
    Input::Reset();
    TextInput::Reset();
    Log::ClearRecent();
    QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
    Application::SetTargetFrameRate(Application::kDefaultTargetFrameRate);
    Cursor::Reset();
    DateTime::SetClockForTests({});
    Files::SetWriteFaultForTests({});
    // Run last, on state already reset, in the order added. The steps stay registered for the next
    // Reset.
    for (size_t i = 0; i < s.resetSteps.size(); ++i)
        s.resetSteps[i]();
}

void Engine::AddResetStep(std::function<void()> step) {
    S().resetSteps.push_back(std::move(step));
}

}  // namespace engine
