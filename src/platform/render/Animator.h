#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/HumanBodyBones.h"

namespace engine {

// The parameters of a character's animation state machine: flags and triggers by hashed name. The
// states themselves are the game's (a pose component reads the parameters each frame); a trigger stays
// set until a state consumes it. A humanoid rig also names which of its objects is which bone.
class Animator : public Component {
public:
    static int32_t StringToHash(std::string_view name);

    void SetBool(int32_t id, bool value);
    bool GetBool(int32_t id) const;
    void SetTrigger(int32_t id);
    void ResetTrigger(int32_t id);
    bool IsTriggerSet(int32_t id) const;
    // True once for a set trigger, which is then cleared.
    bool ConsumeTrigger(int32_t id);

    // Jumps to a state of a layer, at its start. The state machine is the game's pose component, which
    // reads the current state and moves on from it.
    void Play(int32_t stateId, int layer = 0);
    // The state last played on a layer (0 before any), and how many jumps there were, so a pose
    // component sees a jump to the state it is already in.
    int32_t CurrentState(int layer = 0) const;
    uint32_t StateJumps(int layer = 0) const;

    // The object that is that bone of the rig, or none (not a humanoid rig, no such bone, or gone).
    SceneObject* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneTransform(HumanBodyBones bone, SceneObject* object);

private:
    struct Parameter {
        int32_t id;
        bool value;
        bool trigger;
    };
    Parameter* Find(int32_t id, bool trigger);
    const Parameter* Find(int32_t id, bool trigger) const;
    struct LayerState {
        int32_t state = 0;
        uint32_t jumps = 0;
    };
    std::vector<Parameter> parameters_;
    std::vector<LayerState> layers_;
    std::vector<std::pair<HumanBodyBones, Ref<SceneObject>>> bones_;
};

}  // namespace engine
