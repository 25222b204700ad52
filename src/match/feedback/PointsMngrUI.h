#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/TemplatePool.h"
#include "match/feedback/PointsUI.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// Shows a floating damage number at each hit of the player's bullets, in the look of a normal hit or a
// headshot, for half a second of game time. The numbers come from two pools made on first use and
// emptied when the manager goes (with its match).
class PointsMngrUI : public engine::Component {
public:
    enum class HitType { Default = 0, Headshot = 1 };

    std::string defaultTemplate;
    std::string headshotTemplate;
    std::string gemsTemplate, famePointsTemplate;  // carried, not used

    // The manager of the scene, looked for on first use; none when the scene has none.
    static PointsMngrUI* Instance();

    void Default(glm::vec3 world, float damage);
    void Headshot(glm::vec3 world, float damage);
    TemplatePool<PointsUI>* GetPool(HitType type);
    void Clear();
    void OnRemoved() override { Clear(); }

private:
    void ShowNumber(HitType type, glm::vec3 world, float damage);
    engine::Routine Number(HitType type, glm::vec3 world, PointsUIInfo info);
    std::unique_ptr<TemplatePool<PointsUI>> defaultPool_, headshotPool_;
    static inline engine::Ref<PointsMngrUI> instance_;
};
