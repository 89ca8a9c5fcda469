/*
 * Finds the running scene and makes or swaps scenes for the rest of the shell, doing nothing where
 * no suitable scene is running.
 */
#include "shell/Scenes.h"

#include "restaurant/GameScene.h"
#include "shell/PrologueScene.h"
#include "shell/TitleScene.h"
#include "state/GameData.h"

namespace GameUtil {

CommonScene* getCurrentScene() {
    return CommonScene::running();
}

void tellGameSceneOfPurchase(int productIndex, bool bannerRemoved) {
    // The cast gives null both for another kind of scene and for no scene at all.
    if (auto* scene = dynamic_cast<GameScene*>(getCurrentScene()))
        scene->inappCompleteCallback(productIndex, bannerRemoved);
}

Scene* createPlayScene() {
    if (GameData::getInstance()->getTutoStep() == 0) return create<PrologueScene>();
    return create<GameScene>();
}

void replaceTitleScene() {
    Director::getInstance()->replaceScene(create<TitleScene>());
}

void replaceTitleTempScene() {
    if (CommonScene* scene = getCurrentScene()) scene->replaceTitleTempScene();
}

} // namespace GameUtil
