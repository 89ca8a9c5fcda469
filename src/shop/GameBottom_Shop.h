#pragma once

#include "restaurant/GameBottomLayer.h"

/// The shop tab.
class GameBottom_Shop : public GameBottomLayer {};
