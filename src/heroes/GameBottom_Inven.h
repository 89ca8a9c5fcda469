#pragma once

#include "restaurant/GameBottomLayer.h"

/// The inventory tab.
class GameBottom_Inven : public GameBottomLayer {};
