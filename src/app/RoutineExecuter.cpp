#include "app/RoutineExecuter.h"

#include <utility>

#include "platform/core/Engine.h"

RoutineExecuter& RoutineExecuter::Instance() {
    // One that is on its way out can no longer start routines: it counts as gone.
    if (!_instance || _instance->IsBeingDestroyed()) {
        engine::SceneObject* host = engine::SceneObject::Create("RoutineExecuter");
        _instance = host->AddComponent<RoutineExecuter>();
        engine::Engine::KeepAcrossScenes(*host);
    }
    return *_instance;
}

engine::RoutineHandle RoutineExecuter::Execute(engine::Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

void RoutineExecuter::Stop(const engine::RoutineHandle& routine) {
    if (!_instance) return;
    auto state = routine.Lock();
    if (state && state->host == _instance.Get()) _instance->StopRoutine(routine);
}
