#pragma once
#include "devtools/terminal/commands/TextCommand.h"

namespace Utilities::Terminal {

// The selected weapon and the owned weapon lines, by id as typed (the weapons manager decides).
class WeaponsCommands {
public:
    class Set : public TextCommand {
    public:
        Set() : TextCommand("set weapon", "default_weapon", "[weapon_id]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // The next level of the line becomes owned, free of charge.
    class Purchase : public TextCommand {
    public:
        Purchase() : TextCommand("purchase weapon", "default_weapon", "[weapon_container_id]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
    // The line's owned level is forgotten.
    class RemovePurchase : public TextCommand {
    public:
        RemovePurchase() : TextCommand("remove weapon", "default_weapon", "[weapon_id]") {}
        void Execute(const Arguments& args, DoneCallback onDone) override;
    };
};

}  // namespace Utilities::Terminal
