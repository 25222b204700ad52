#pragma once
#include <optional>
#include <string>

// A localised line with one number in it ("+{SKILL_HEALTH} health"): the effect of a skill or weapon
// level, a tier's title, an achievement's reward.
class ImprovementInfo {
public:
    std::string textId;
    std::string tokenId;
    float value = 0.0f;
    // The value already as text (never stored in data assets).
    std::optional<std::string> valueStr;

    ImprovementInfo() = default;
    ImprovementInfo(std::string textId, std::string tokenId, float value);
    ImprovementInfo(std::string textId, std::string tokenId, std::string value);

    void SetLocalization(std::string newTextId, std::string newTokenId);
    void SetValue(float newValue) { value = newValue; }

    // valueStr when it is not empty, else the decimal text of value with at most two decimals.
    std::string ValueSTR() const;
    // The translation of textId (the id itself without one) with "{tokenId}" replaced by ValueSTR.
    std::string Text() const;

    static std::string ReplaceToken(std::string text, const std::string& token, const std::string& value);

    template <class V>
    void Fields(V& v) {
        v("textId", textId);
        v("tokenId", tokenId);
        v("value", value);
    }
};
