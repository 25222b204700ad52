#pragma once

namespace content {

// The survival map's data-asset classes, its match and result screen, its screens and the reminder.
void RegisterSurvivalContent();
void RegisterSurvivalReminderTemplate();
// The map's world buttons, sections and level nodes, and the body of the map's menu section.
void RegisterSurvivalMapTemplates();

// The menu of the survival map (a section of the menu scene) and the reminder the menu scene holds.
inline constexpr const char* kSurvivalMapMenu = "survival";
inline constexpr const char* kSurvivalFailReminderTemplate = "Survival Fail Reminder";

}  // namespace content
