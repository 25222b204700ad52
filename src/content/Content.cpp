#include "content/Content.h"

#include "content/Scenes.h"

namespace content {

void RegisterAll() { RegisterScenes(); }

}  // namespace content
