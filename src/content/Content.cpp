#include "content/Content.h"

#include "content/AudioContent.h"
#include "content/Scenes.h"

namespace content {

void RegisterAll() {
    RegisterScenes();
    RegisterAudio();
}

}  // namespace content
