#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/DataAsset.h"

namespace engine {

// A mixer: a tree of groups under its first one (the master) and named parameters, each the volume
// of one group in decibels, that settings and the video player write. Authored as a data asset:
//     {"$type": "AudioMixer", "groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}],
//      "exposedParameters": [{"name": "Vol_SFX", "group": "SFX"}]}
class AudioMixer : public DataAsset {
public:
    struct Group {
        std::string name;
        std::string parent;   // empty only for the master, which comes first
        float volume = 0.0f;  // decibels
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("parent", parent);
            v("volume", volume);
        }
    };
    struct Parameter {
        std::string name;
        std::string group;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("group", group);
        }
    };

    std::vector<Group> groups;
    std::vector<Parameter> exposedParameters;

    template <class V>
    void Fields(V& v) {
        v("groups", groups);
        v("exposedParameters", exposedParameters);
        DataAsset::Fields(v);
    }

    // Built from `groups` on first use; throws AudioError when they do not form one tree.
    std::shared_ptr<AudioMixerGroup> Master() const;
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    // False when no parameter has that name.
    bool SetFloat(const std::string& parameter, float db);
    bool GetFloat(const std::string& parameter, float& db) const;

private:
    struct Built {
        std::vector<std::shared_ptr<AudioMixerGroup>> groups;
        std::map<std::string, std::shared_ptr<AudioMixerGroup>> parameters;
    };
    const Built& Get() const;
    mutable std::shared_ptr<Built> built_;
};

}  // namespace engine
