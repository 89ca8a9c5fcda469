/*
 * Checks the services common to all scenes: the progress overlay, the one-second clock, the banner
 * strip, the update notice and the filter on sound effects. Several of these act on timers, so a
 * case calls the service, lets engine time pass with wait or step, and only then looks at the
 * screen or the game data.
 */
#include "framework/SoundManager.h"
#include "platform/backend/App.h"
#include "support/ScreenTest.h"

namespace {

using CommonSceneTest = ScreenTest;

// Requests do not add up: after three of them, before and after the overlay has come up, one
// destroy lets the next tap through.
TEST_F(CommonSceneTest, TheProgressOverlayBlocksTouchesUntilItIsDestroyed) {
    GameUtil::addProgress();
    GameUtil::addProgress();
    hands::wait(0.1);
    GameUtil::addProgress();
    hands::tap({320, 500});
    EXPECT_EQ(screen->touches, 0);
    GameUtil::destroyProgress();
    hands::tap({320, 500});
    EXPECT_EQ(screen->touches, 1);
}

// The overlay comes up with a delay. Without the wait the label would be absent even if the
// cancelled request were still pending.
TEST_F(CommonSceneTest, AnAnswerThatBeatsTheOverlayCancelsIt) {
    GameUtil::addProgress();
    GameUtil::addProgress();
    GameUtil::destroyProgress();
    hands::wait(0.1);
    EXPECT_FALSE(hands::findLabel("Connecting..."));
}

TEST_F(CommonSceneTest, EverySecondMovesTheClockAndTheWaitsOfActiveVillagers) {
    game->serverTime = 5000;
    game->npcs = {{.cooltime = 0.4f, .active = true}, {.cooltime = 9, .active = true}, {.cooltime = 9}};
    // In 3.1 seconds three ticks pass: the clock goes from 5000 to 8000 and a wait of 9 drops to
    // 6. A wait of 0.4 stops at 0 instead of going negative, and the inactive villager keeps its
    // 9.
    hands::wait(3.1);
    EXPECT_EQ(game->serverTime, 8000);
    EXPECT_EQ(game->npcs[0].cooltime, 0);
    EXPECT_EQ(game->npcs[1].cooltime, 6);
    EXPECT_EQ(game->npcs[2].cooltime, 9);
}

TEST_F(CommonSceneTest, TheBannerStripIsAddedOnceAndRemoved) {
    game->bannerHeight = 90;
    commonScene->showBanner();
    commonScene->showBanner();
    hands::step();
    // Two children are the screen and a single strip, although the banner was shown twice.
    ASSERT_EQ(scene->getChildrenCount(), 2);
    EXPECT_EQ(scene->getChildren()[1]->getWorldBox(), (Rect{0, 1046, 640, 90}));
    commonScene->removeBannerBackLayer();
    // With this flag set, asking for the strip again adds nothing, so only the screen remains.
    game->setBannerRemoveFlag(true);
    commonScene->addBannerBackLayer();
    hands::step();
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(CommonSceneTest, OutdatedServicesAskForAnUpdate) {
    commonScene->addFirebaseFailPopup(backend::kAvailabilityUnavailableUpdateRequired);
    hands::step();
    EXPECT_TRUE(hands::findLabel("without an update"));
}

TEST_F(CommonSceneTest, EffectsAreSilentWhenTurnedDownOrMeantForAnotherScreen) {
    // A return of 0 means that nothing was played; this first call shows that the same effect does
    // sound before the scene changes.
    EXPECT_NE(playSound(Sound::Hit3, SoundScreen::Dungeon), 0u);

    struct RestaurantScene : CommonScene {
        std::optional<GameState> shownScreen() const override { return GameState::Restaurant; }
    };
    run(create<RestaurantScene>());
    EXPECT_EQ(playSound(Sound::Hit3, SoundScreen::Dungeon), 0u);
    EXPECT_NE(playSound(Sound::Stew, SoundScreen::Restaurant), 0u);

    // Volume 4 is silent and 5 is heard. Coin is played without naming a screen, so the restaurant
    // scene still running has no say in the result.
    SoundManager::getInstance()->setVolume(VolumeKind::Effects, 4);
    EXPECT_EQ(playSound(Sound::Coin), 0u);
    SoundManager::getInstance()->setVolume(VolumeKind::Effects, 5);
    EXPECT_NE(playSound(Sound::Coin), 0u);
}

} // namespace
