#pragma once

#include "restaurant/GameBottomLayer.h"

/// The heroes tab.
class GameBottom_Hero : public GameBottomLayer {
public:
    void setHeroList() {}
};
