#pragma once

namespace Utilities::Saves {

// Registers every record class the game stores under a key of the save document (registering again
// is harmless). A document naming a class that is not registered cannot be read, so this runs before
// the first document is read.
void RegisterGameRecords();

}  // namespace Utilities::Saves
