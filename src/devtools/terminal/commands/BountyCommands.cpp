/*
 * Console commands that play through bounties automatically, select one by index, or put the
 * player's progress back to its start. The managers they call answer through callbacks, so each
 * command is a chain in which one step starts the next. The simulation plays one bounty per round,
 * each round beginning on a new frame. Input that cannot be read as a number ends a command at
 * once through onDone, with nothing changed.
 */
#include "devtools/terminal/commands/BountyCommands.h"

#include <algorithm>
#include <set>

#include "app/RoutineExtensions.h"
#include "devtools/terminal/TerminalBase.h"
#include "persistence/user/UserInfo.h"
#include "progression/bounty/BountyManager.h"
#include "progression/money/UserMoneyManagement.h"
#include "progression/skills/SkillsManager.h"
#include "progression/xp/XPManager.h"

namespace Utilities::Terminal {

namespace {
using BountyPtr = BountyManager::BountyPtr;

// The hardest offer not beaten yet within the maximum, else the hardest offer within it.
BountyPtr BestOffer(std::vector<BountyPtr> offers, const std::vector<BountyId>& completed,
                    int32_t maxDifficulty) {
    const std::set<BountyId> beaten(completed.begin(), completed.end());
    // Sorts the function's own copy, hardest first, so the first match in either loop below is the
    // hardest one; equal difficulties keep the order of the offers.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const BountyPtr& a, const BountyPtr& b) { return a->difficulty > b->difficulty; });
    // With offers of 5, 3 and 2 and a maximum of 3, the 3 is chosen; if it is already beaten, the
    // 2. If both are beaten, the second loop returns the 3 again.
    for (const BountyPtr& offer : offers) {
        if (offer->difficulty <= maxDifficulty && !beaten.contains(BountyId{offer->World, offer->Index}))
            return offer;
    }
    for (const BountyPtr& offer : offers) {
        if (offer->difficulty <= maxDifficulty) return offer;
    }
    // Reached when each offer is above the maximum or there are none.
    return nullptr;
}
}  // namespace

BountyCommands::SimulateBounties::SimulateBounties(TerminalBase& terminal)
    : TextCommand("simulate bounties", "5  3", "[amount] [max_difficulty]"), terminal_(&terminal) {}

void BountyCommands::SimulateBounties::Execute(const Arguments& args, DoneCallback onDone) {
    // A missing argument is treated like an unreadable one: both leave the optional empty.
    const std::optional<int32_t> count = args.size() >= 1 ? Number(args[0]) : std::nullopt;
    const std::optional<int32_t> maxDifficulty = args.size() >= 2 ? Number(args[1]) : std::nullopt;
    // A negative count would never reach 0: it is refused like an unreadable one.
    if (!count || !maxDifficulty || *count < 0) {
        if (onDone) onDone();
        return;
    }
    Step(terminal_, *count, *maxDifficulty, std::move(onDone));
}

void BountyCommands::SimulateBounties::Step(engine::Ref<TerminalBase> host, int32_t left,
                                            int32_t maxDifficulty, DoneCallback onDone) {
    // The console is looked up anew in each round, because it may have been destroyed since the
    // last one; the run then ends without calling onDone.
    TerminalBase* terminal = host.Get();
    if (!terminal) return;
    // Every answer below arrives within the call for the local stores; a later one finds the console
    // gone through `host` and ends the run.
    RoutineExtensions::ExecuteNextFrame(*terminal, [host, left, maxDifficulty, onDone] {
        // Tested on the new frame, so a count of 2 plays rounds at 2 and 1 and reports done in a
        // third frame; a count of 0 reports done on the next frame.
        if (left == 0) {
            if (onDone) onDone();
            return;
        }
        // The amount passed in is not needed; the call itself signals that the payment is through
        // and the next round may start.
        auto next = [host, left, maxDifficulty, onDone](const mpz_class&) {
            Step(host, left - 1, maxDifficulty, onDone);
        };
        auto pay = [next](const mpz_class& earnings) {
            if (Shopping::UserMoneyManagement* money = UserInfo::MoneyManagement())
                money->AddMoney(earnings, next, {});
        };
        // The order is fixed by the nesting: generate offers, read the beaten ones, select,
        // complete, work out the earnings, pay. Offers and beaten bounties are fetched afresh in
        // each round.
        BountyManager::Instance().GenerateBounties(
            [pay, maxDifficulty, onDone](std::vector<BountyPtr> offers) {
                BountyManager::Instance().GetCompletedBountiesList(
                    [pay, maxDifficulty, onDone, offers](const std::vector<BountyId>& completed) {
                        const BountyPtr chosen = BestOffer(offers, completed, maxDifficulty);
                        if (!chosen) return;  // nothing within the maximum: the run stops unfinished
                        // The closures hold `chosen` as a shared pointer, so its reward can still
                        // be read after the bounty has been completed.
                        BountyManager::Instance().SelectBounty(chosen->Index, [pay, onDone, chosen] {
                            BountyManager::Instance().CompleteBounty([pay, onDone, chosen] {
                                XP::XPManager::Instance().CalculateEarnings(chosen->Reward(), pay, onDone);
                            });
                        });
                    },
                    {});
            });
    });
}

void BountyCommands::SetBounty::Execute(const Arguments& args, DoneCallback onDone) {
    // Precondition: args holds at least one entry, the index of the bounty.
    const std::optional<int32_t> index = Number(args.front());
    if (!index) {
        if (onDone) onDone();
        return;
    }
    BountyManager::Instance().SelectBounty(*index, std::move(onDone));
}

void BountyCommands::Restart::Execute(const Arguments&, DoneCallback onDone) {
    XP::XPManager& xp = XP::XPManager::Instance();
    // XP goes back to 1, while fame, unclaimed XP and money go to 0. Each step is started by the
    // first callback of the one before. onDone is also passed as the second callback of each step,
    // so an answer through that one ends the command with the later steps not run.
    xp.SetXP(
        1,
        [onDone] {
            XP::XPManager::Instance().SetFame(
                0,
                [onDone] {
                    XP::XPManager::Instance().SetUnclaimedXP(
                        0,
                        [onDone] {
                            SkillsManager::Instance().ResetSkills(
                                [onDone] {
                                    Shopping::UserMoneyManagement* money = UserInfo::MoneyManagement();
                                    // Without a money manager the command finishes here, before
                                    // the bounties are reset.
                                    if (!money) {
                                        if (onDone) onDone();
                                        return;
                                    }
                                    money->SetMoney(
                                        0,
                                        [onDone](const mpz_class&) {
                                            // The last step, so both of its callbacks simply
                                            // finish the command.
                                            BountyManager::Instance().ResetAll(onDone, onDone);
                                        },
                                        onDone);
                                },
                                onDone);
                        },
                        onDone);
                },
                onDone);
        },
        onDone);
}

}  // namespace Utilities::Terminal
