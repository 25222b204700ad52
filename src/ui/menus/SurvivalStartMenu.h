#pragma once
#include "ui/menus/StartGameMenu.h"

// The start screen of a survival level.
class SurvivalStartMenu : public StartGameMenu {};
