// A hero's icon as the party popup and the hero picker show it.
#pragma once

#include "framework/Ui.h"
#include "state/Records.h"

namespace expeditionUi {

/// The hero's icon in its grade frame, tagged with its seq; unless `iconOnly`, with its grade stars along
/// the top and its level on a plate below the middle.
Sprite* addHeroCell(Node* parent, const gmHeroData& hero, const ui::Place& place, bool iconOnly = false);

} // namespace expeditionUi
