/*
 * Keeps a rig's bones, flags, triggers and layer states in small vectors. Setters add an entry on
 * first use; reading an absent one gives null, false or 0. Parameters and bones are found by
 * linear search, layers by index.
 */
#include "platform/render/Animator.h"

#include "platform/core/SceneObject.h"

namespace engine {

SceneObject* Animator::GetBoneTransform(HumanBodyBones bone) const {
    for (const auto& [b, object] : bones_) {
        if (b == bone) return object.Get();
    }
    return nullptr;
}

void Animator::SetBoneTransform(HumanBodyBones bone, SceneObject* object) {
    // Overwriting a match keeps one entry per bone, so the lookup's first hit is the only one.
    for (auto& [b, o] : bones_) {
        if (b == bone) {
            o = object;
            return;
        }
    }
    bones_.emplace_back(bone, object);
}

int32_t Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: the same id for the same name in every run
    // The cast to uint8_t stops bytes above 127 from sign-extending, so ids do not depend on
    // whether char is signed.
    for (char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int32_t>(h);
}

// Matches kind as well as id, so a flag and a trigger of the same name are separate entries. The
// pointer goes into the vector and is good only until the next push_back.
Animator::Parameter* Animator::Find(int32_t id, bool trigger) {
    for (auto& p : parameters_) {
        if (p.id == id && p.trigger == trigger) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::Find(int32_t id, bool trigger) const {
    return const_cast<Animator*>(this)->Find(id, trigger);
}

void Animator::SetBool(int32_t id, bool value) {
    if (Parameter* p = Find(id, false)) {
        p->value = value;
    } else {
        parameters_.push_back({id, value, false});
    }
}

bool Animator::GetBool(int32_t id) const {
    const Parameter* p = Find(id, false);
    return p && p->value;
}

void Animator::SetTrigger(int32_t id) {
    if (Parameter* p = Find(id, true)) {
        p->value = true;
    } else {
        parameters_.push_back({id, true, true});
    }
}

void Animator::ResetTrigger(int32_t id) {
    // Resetting a trigger that was never set adds no entry.
    if (Parameter* p = Find(id, true)) p->value = false;
}

bool Animator::IsTriggerSet(int32_t id) const {
    const Parameter* p = Find(id, true);
    return p && p->value;
}

bool Animator::ConsumeTrigger(int32_t id) {
    Parameter* p = Find(id, true);
    if (!p || !p->value) return false;
    p->value = false;
    return true;
}

void Animator::Play(int32_t stateId, int layer) {
    if (layer < 0) return;
    // Playing on layer 2 first also creates layers 0 and 1, which still read as state 0 with no
    // jumps.
    if (layers_.size() <= static_cast<size_t>(layer)) layers_.resize(static_cast<size_t>(layer) + 1);
    layers_[static_cast<size_t>(layer)].state = stateId;
    ++layers_[static_cast<size_t>(layer)].jumps;
}

int32_t Animator::CurrentState(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size()
               ? layers_[static_cast<size_t>(layer)].state
               : 0;
}

uint32_t Animator::StateJumps(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size()
               ? layers_[static_cast<size_t>(layer)].jumps
               : 0;
}

}  // namespace engine
