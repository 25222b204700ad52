/*
 * Builds a display line by putting a value into localised text. Text looks up textId, ValueSTR
 * turns the number or the ready-made string into text, and ReplaceToken puts that in place of the
 * token in braces.
 */
#include "progression/skills/ImprovementInfo.h"

#include <fmt/format.h>

#include <utility>

#include "platform/localization/Localization.h"

ImprovementInfo::ImprovementInfo(std::string textId, std::string tokenId, float value)
    : textId(std::move(textId)), tokenId(std::move(tokenId)), value(value) {}

ImprovementInfo::ImprovementInfo(std::string textId, std::string tokenId, std::string value)
    : textId(std::move(textId)), tokenId(std::move(tokenId)), valueStr(std::move(value)) {}

void ImprovementInfo::SetLocalization(std::string newTextId, std::string newTokenId) {
    textId = std::move(newTextId);
    tokenId = std::move(newTokenId);
}

std::string ImprovementInfo::ValueSTR() const {
    if (valueStr && !valueStr->empty()) return *valueStr;
    // Two decimals at most: a percentage made in float arithmetic (0.15f * 100) reads "15", not
    // "15.000001".
    std::string text = fmt::format("{:.2f}", value);
    // The point stops the trim, so whole numbers keep their zeros: "100.00" becomes "100." and
    // then "100", while "0.50" becomes "0.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A small negative such as -0.001 formats as "-0.00" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

std::string ImprovementInfo::Text() const {
    // The raw line: the localisation's own tokens are not applied to effect texts.
    std::string line = engine::Localization::GetRaw(textId).value_or(textId);
    return ReplaceToken(std::move(line), tokenId, ValueSTR());
}

std::string ImprovementInfo::ReplaceToken(std::string text, const std::string& token,
                                          const std::string& value) {
    const std::string pattern = fmt::format("{{{}}}", token);
    // The search goes on after the inserted value, so a value that holds the pattern itself can't
    // loop forever.
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + value.size()))
        text.replace(at, pattern.size(), value);
    return text;
}
