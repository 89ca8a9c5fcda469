#include "shell/AppDelegate.h"

#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"

namespace {

constexpr Size kDesignSize{640, 1136};
/// Frames taller than this, height over width, are fitted by their width.
constexpr double kTallFrame = 1.8;

} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    const Size frame = director->getFrameSize();
    logInfo("frameSize %d, %d", static_cast<int>(frame.width), static_cast<int>(frame.height));
    const bool tall = static_cast<double>(frame.height) / frame.width > kTallFrame;
    director->setDesignResolution(kDesignSize, tall ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
    files::setSearchPaths({"fonts", "res/image", "res/json", "res/image/monster", "res/sound", "res/heroData"});
    director->replaceScene(create<Scene>());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    Audio::pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    Audio::resumeMusic();
}
