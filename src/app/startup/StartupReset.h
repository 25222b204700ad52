#pragma once

// Puts every process-wide piece of the start-up back as a new process has it: the outside services'
// stand-ins (made again for the current data folder on next use), the sign-in provider, the user-state
// root with its savers, the remote configuration and the catalogue registry. For tests and benchmarks
// that start the game more than once in one process.
struct StartupReset {
    static void All();
};
