#pragma once
#include <string>

#include "meta/achievements/framework/AchievementRewardBase.h"
#include "platform/core/Color.h"

// A reward as the achievements screen shows it: its kind's thumbnail, colour and line of text.
class TuskvaleRewardBase : public Quillmoss::Backend::Achievements::AchievementRewardBase {
public:
    virtual std::string Thumbnail() const = 0;
    virtual engine::Color Color() const = 0;
    // The localised line with the amount in it.
    virtual std::string NameId() const = 0;
};
