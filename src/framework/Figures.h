// Effects and standing figures in one call each.
#pragma once

#include "framework/Spines.h"
#include "framework/Ui.h"

namespace ui {

/// A skeleton that plays an animation for ever.
Spines* addLoop(Node* parent, const std::string& skeleton, const std::string& animation, const Place& place);
/// A skeleton that plays an animation once and then removes itself.
Spines* addBurst(Node* parent, const std::string& skeleton, const std::string& animation, const Place& place);

// Portraits: they stand on their position, face right and idle.

/// An empty `skin` keeps the default one.
Spines* makeFigure(const std::string& skeleton, const std::string& skin, const std::string& animation,
                   float scale = 1);
/// Unarmed.
Spines* makeHero(int heroId, float scale = 1);
Spines* makeHeroInSkin(const std::string& skin, float scale = 1);
Spines* makeVillager(int npcId, float scale = 1);

} // namespace ui
