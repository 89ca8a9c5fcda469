#include "shell/AppDelegate.h"

#include "contest/ContestScene.h"
#include "framework/SoundManager.h"
#include "kitchen/CookingRules.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Uploads.h"
#include "restaurant/GameScene.h"
#include "shell/LogoScene.h"
#include "shell/Natives.h"
#include "shell/Notifications.h"
#include "state/GameData.h"
#include "state/SaveData.h"
#include "state/UserDatabase.h"

namespace {

constexpr Size kDesignSize{640, 1136};
/// Frames taller than this, height over width, are fitted by their width.
constexpr double kTallFrame = 1.8;

/// Only in play: before it the records may be half loaded, and after it another device may own them.
void saveKitchen() {
    if (GameScene::running() || dynamic_cast<ContestScene*>(CommonScene::running()))
        cooking::saveRunningBatches();
}

/// Each of these takes more than a frame to read, and the street or an everyday popup needs it. After
/// them come those that would keep a popup or the dungeon screen from opening in time: the options' frame,
/// the frame that both maps share and the town map's own, the two offers that stand until bought, the
/// scenery of every expedition, of which the dungeon screen shows four at once, and the world map's largest
/// land.
void keepLargePicturesReady() {
    Uploads::keepReady(
        {"icon_material.png",   "hero_ani.page.png",   "human_ani.page.png",    "icon_hero.png",
         "icon_weaponlist.png", "popup_todaymenu.png", "popup_heroupgrade.png", "box_menuchange.png",
         "box_cooklist.png",    "ui_inbox_inven.png",  "ui_pub_gacha.page.png", "popup_option.png",
         "box_map2.png",        "event_map_black.png", "img_starterpack.png",   "img_4900package.png",
         "bg_dungeon_01.png",   "bg_dungeon_02.png",   "bg_dungeon_03.png",     "bg_dungeon_04.png",
         "bg_dungeon_05.png",   "bg_dungeon_06.png",   "map_bg_03.png"});
}

} // namespace

AppDelegate::AppDelegate() {
    registerActivityNatives();
}

AppDelegate::~AppDelegate() {
    UserDatabase::getInstance()->shutdown();
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    const Size frame = director->getFrameSize();
    logInfo("frameSize %d, %d", static_cast<int>(frame.width), static_cast<int>(frame.height));
    const bool tall = static_cast<double>(frame.height) / frame.width > kTallFrame;
    director->setDesignResolution(kDesignSize,
                                  tall ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
    files::setSearchPaths(
        {"fonts", "res/image", "res/json", "res/image/monster", "res/sound", "res/heroData"});
    keepLargePicturesReady();
    director->replaceScene(create<LogoScene>());
    GameUtil::removeLocalPush();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    saveKitchen();
    SaveData::getInstance()->saveGameData(true); // The system may end the game without a word from here on.
    Director::getInstance()->stopAnimation();
    SoundManager::getInstance()->pauseBgm();
    GameUtil::makeLocalPush();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    SoundManager::getInstance()->resumeBgm();
    // The clock's echo makes the in-game scene catch up on the time away, so the flag comes first.
    GameData::getInstance()->foregroundReturn = true;
    UserDatabase::getInstance()->saveData(RecordKind::CurTime);
    GameUtil::removeLocalPush();
}

void AppDelegate::applicationWillTerminate() {
    saveKitchen();
    SaveData::getInstance()->saveGameData(true);
}
