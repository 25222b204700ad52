#pragma once
#include <memory>

class ServicesInitializer;

// The start-up hook, run once before the first scene loads: the outside services, the user-state root,
// the catalogue registry, the remote configuration fetch and the template "App" (the managers kept
// across scenes).
class App {
public:
    // Throws when the registry or the template "App" is missing (required build data).
    static void Initialize();
    static ServicesInitializer* Services();
};
