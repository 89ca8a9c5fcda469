// The running scene, and the ways from one scene to the next.
#pragma once

#include "framework/CommonScene.h"

namespace GameUtil {

/// Null before the first scene runs.
CommonScene* getCurrentScene();

/// Does nothing unless the in-game scene is running.
void tellGameSceneOfPurchase(int productIndex, bool bannerRemoved);

/// Where a signed-in player goes: the prologue until it has been seen to its end, then the in-game scene.
Scene* createPlayScene();
/// Without a transition.
void replaceTitleScene();
/// At the next tick: the re-entry scene, which says why play was stopped.
void replaceTitleTempScene();

} // namespace GameUtil
