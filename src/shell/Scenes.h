// The running scene, and the ways from one scene to the next.
#pragma once

class CommonScene;
class Scene;

namespace GameUtil {

/// Null before the first scene runs.
CommonScene* getCurrentScene();
/// The running scene's "Connecting..." overlay.
void addProgress();
void destroyProgress();

/// Does nothing unless the in-game scene is running.
void tellGameSceneOfPurchase(int productIndex, bool bannerRemoved);

/// Where a signed-in player goes: the prologue until it has been seen to its end, then the in-game scene.
Scene* createPlayScene();
/// These replace the running scene at once, without a transition.
void replaceTitleScene();
/// The re-entry scene, which says why play was stopped.
void replaceTitleTempScene();

} // namespace GameUtil
