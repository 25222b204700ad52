#pragma once
#include <memory>

#include "combat/weapons/WeaponInfoBase.h"
#include "progression/skills/ImprovementInfo.h"

// One improvement a weapon level brings: it changes a copy of the weapon, never the catalogue's asset.
class WeaponImprovementBase {
public:
    virtual ~WeaponImprovementBase() = default;
    float m_value = 0.0f;
    float Value() const { return m_value; }
    virtual ImprovementInfo ImprovementText() const = 0;
    virtual std::shared_ptr<WeaponInfoBase> ModifyInstance(std::shared_ptr<WeaponInfoBase> weapon) const = 0;
};
