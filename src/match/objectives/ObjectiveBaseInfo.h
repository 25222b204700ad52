#pragma once
#include <memory>
#include <string>

#include "platform/core/DataAsset.h"

namespace engine {
class SceneObject;
}
class ObjectiveCompleter;

// One optional objective of a story level ("win with 10 headshots"). Its id names it in the level's
// completed list and names its completer's object; its text's translation carries the kind's token,
// which SetLocalizationTokens fills in just before the text is read.
class ObjectiveBaseInfo : public engine::DataAsset, public std::enable_shared_from_this<ObjectiveBaseInfo> {
public:
    std::string id;
    std::string textId;

    virtual void SetLocalizationTokens() const {}
    // A new child object named with the id under `parent`, carrying this kind's completer set up with
    // this objective.
    virtual ObjectiveCompleter& CreateCompleter(engine::SceneObject& parent) = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("textId", textId);
        DataAsset::Fields(v);
    }

protected:
    template <class C>
    ObjectiveCompleter& CreateCompleterOf(engine::SceneObject& parent);
    // Floats as the texts show them: the short general form (50, 12.5).
    static std::string DecimalText(float value);
};
