#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

class GameLevelLoaderInfo;
class GameManagerBase;
class EnvironmentManager;

// On the "Level Loader" root: builds a match tree from its description, one step per frame (the
// first in the call to Load), wires the environment's spawners into the manager by the manager's kind
// and, in the eighth frame, asks the manager to set the match up. Clear removes the whole tree.
class GameLevelLoader : public engine::Component {
public:
    std::shared_ptr<GameLevelLoaderInfo> info;
    engine::Event<> OnReady;

    void Load(std::shared_ptr<GameLevelLoaderInfo> description);
    void Clear();

private:
    engine::Routine Build();
    // One named child under the root: the template's instance, or an empty object when `optional`
    // and the template is empty. Null (logged) when a required template is missing.
    engine::SceneObject* Step(const char* name, const engine::Template& templ, bool optional);
    void Wire(GameManagerBase& manager, EnvironmentManager& environment);
    static engine::Template EnvironmentOf(const GameLevelLoaderInfo& description,
                                          const GameManagerBase* manager);
};
