#pragma once

#include "restaurant/GameBottomLayer.h"

/// One chef's recipes, upgrades and totems.
class GameBottom_Cook : public GameBottomLayer {
public:
    void setRecipeList(int /*tab*/) {}
};
