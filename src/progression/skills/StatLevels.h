/*
 * Turns stat levels into changes of a PlayerInfo and into texts for the player. ModifyCharacter
 * applies TotalValue, the sum over the chain, so it is meant for one level of a chain, the highest
 * one owned: calling it on lower levels too would count their increments again. GetImprovementInfo
 * describes the level's own increment alone. Neither looks at IsPurchased; the caller picks the
 * level.
 */
#pragma once
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "progression/skills/StatLevelBase.h"

// The five kinds of stat level, one per value of the player they change.

class DamageStatLevel : public StatLevelBaseDouble {
public:
    std::string IdPrefix() const override { return "damage"; }
    ImprovementInfo GetImprovementInfo() const override {
        // The increment is a fraction shown as a percentage: 0.25 gives the text "25".
        return {"skills.increase_damage_percentage", "SKILL_DAMAGE", fmt::format("{}", m_value * 100.0)};
    }
    PlayerInfo& ModifyCharacter(PlayerInfo& info) const override {
        // Increments add up and do not compound: two levels of 0.25 raise a multiplier of 1.0 to
        // 1.5.
        info.damageMultiplier += TotalValue();
        return info;
    }
};

class HealthStatLevel : public StatLevelBaseLong {
public:
    std::string IdPrefix() const override { return "health"; }
    ImprovementInfo GetImprovementInfo() const override {
        return {"skills.increase_health", "SKILL_HEALTH", static_cast<float>(m_value)};
    }
    // Saturates rather than wrapping round to a tiny health.
    PlayerInfo& ModifyCharacter(PlayerInfo& info) const override {
        const uint64_t total = TotalValue();
        // The test subtracts from the maximum because the sum itself could already have wrapped.
        info.health = info.health > UINT64_MAX - total ? UINT64_MAX : info.health + total;
        return info;
    }
};

class BulletSpeedStatLevel : public StatLevelBaseFloat {
public:
    std::string IdPrefix() const override { return "bullet_speed"; }
    ImprovementInfo GetImprovementInfo() const override {
        return {"skills.bullet_speed_percentage", "SKILL_BULLET_SPEED", m_value * 100.0f};
    }
    PlayerInfo& ModifyCharacter(PlayerInfo& info) const override {
        info.bulletSpeedMultiplier += TotalValue();
        return info;
    }
};

class MovementSpeedStatLevel : public StatLevelBaseFloat {
public:
    std::string IdPrefix() const override { return "stat"; }
    ImprovementInfo GetImprovementInfo() const override {
        return {"skills.movement_speed_percentage", "SKILL_MOVEMENT_SPEED", m_value * 100.0f};
    }
    PlayerInfo& ModifyCharacter(PlayerInfo& info) const override {
        // This one scales the current speed: 4 with a total of 0.5 becomes 6. Whatever changed
        // movementSpeed earlier is scaled too, so the order of modifiers matters.
        info.movementSpeed += info.movementSpeed * TotalValue();
        return info;
    }
};

class ReloadTimeStatLevel : public StatLevelBaseFloat {
public:
    std::string IdPrefix() const override { return "reload time"; }
    ImprovementInfo GetImprovementInfo() const override {
        return {"skills.reload_time_percentage", "SKILL_TIME", m_value * 100.0f};
    }
    PlayerInfo& ModifyCharacter(PlayerInfo& info) const override {
        // Subtracted, so a positive increment shortens the reload: 1.0 with a total of 0.25 leaves
        // 0.75.
        info.reloadTimeMultiplier -= TotalValue();
        return info;
    }
};
