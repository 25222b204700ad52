#pragma once
#include <optional>
#include <string>

#include <gmpxx.h>

#include "devtools/terminal/CommandBase.h"

namespace Utilities::Terminal {

// A game command whose example and explanation are its keyword, one blank and a suffix, with the
// argument readers the game commands share. Readers never throw: an unreadable argument is "none".
class TextCommand : public CommandBase {
public:
    TextCommand(std::string keyword, std::string exampleSuffix, std::string explanationSuffix)
        : keyword_(std::move(keyword)),
          exampleSuffix_(std::move(exampleSuffix)),
          explanationSuffix_(std::move(explanationSuffix)) {}

    std::string Command() const override { return keyword_; }
    std::string ExampleCommand() const override { return CommandBase::ExampleCommand() + exampleSuffix_; }
    std::string CommandExplanation() const override {
        return CommandBase::CommandExplanation() + explanationSuffix_;
    }

    // A big-number amount ("250", "5k"); unreadable text is 0.
    static mpz_class Amount(const std::string& text);
    // The amount as a signed 64-bit value; none outside that range.
    static std::optional<int64_t> Amount64(const std::string& text);
    // A 32-bit whole number (decimal, optional sign); none otherwise.
    static std::optional<int32_t> Number(const std::string& text);

private:
    std::string keyword_, exampleSuffix_, explanationSuffix_;
};

}  // namespace Utilities::Terminal
