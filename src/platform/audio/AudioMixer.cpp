/*
 * Turns the authored group and parameter lists into a live tree of AudioMixerGroup objects and
 * answers lookups on it. Get checks the lists and builds the tree, and the public methods go
 * through it, so an invalid asset throws from whichever of them is called first. Parameters point
 * at the same group objects as the tree, so writing one changes the gain of that group and of
 * those below it.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioClip.h"

namespace engine {

const AudioMixer::Built& AudioMixer::Get() const {
    // Once built, the result is kept, so later edits to the lists do not reach it.
    if (built_) return *built_;
    const std::string who = "mixer '" + (AssetPath().empty() ? std::string("(code)") : AssetPath()) + "'";
    auto built = std::make_shared<Built>();
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> byName;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.name.empty() || byName.count(g.name))
            throw AudioError(who + ": group names must be unique and not empty");
        std::shared_ptr<AudioMixerGroup> parent;
        if (i == 0) {
            if (!g.parent.empty())
                throw AudioError(who + ": the first group is the master and has no parent");
        } else {
            // Only groups already built can be found, which rules out cycles. An empty parent
            // fails too, since no group has an empty name.
            auto it = byName.find(g.parent);
            if (it == byName.end())
                throw AudioError(who + ": group '" + g.name + "' needs a parent listed before it");
            parent = it->second;
        }
        auto group = std::make_shared<AudioMixerGroup>(g.name, parent, g.volume);
        byName[g.name] = group;
        built->groups.push_back(group);
    }
    if (built->groups.empty()) throw AudioError(who + ": a mixer needs at least its master group");
    for (const Parameter& p : exposedParameters) {
        auto it = byName.find(p.group);
        if (it == byName.end()) throw AudioError(who + ": parameter '" + p.name + "' names no group");
        built->parameters[p.name] = it->second;
    }
    // Stored only after every check has passed; a throw leaves built_ empty and the next call
    // tries again.
    built_ = std::move(built);
    return *built_;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Master() const {
    return Get().groups.front();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : Get().groups) {
        if (g->Name() == name) return g;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    const auto& params = Get().parameters;
    auto it = params.find(parameter);
    if (it == params.end()) return false;
    // The group clamps the value, so writing 30 reads back as 20 from GetFloat.
    it->second->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
    const auto& params = Get().parameters;
    auto it = params.find(parameter);
    if (it == params.end()) return false;
    db = it->second->VolumeDb();
    return true;
}

}  // namespace engine
