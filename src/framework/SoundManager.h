#pragma once

#include <array>

/// Sound ids: indexes into `soundFileName`.
namespace Sound {
enum : int {
    MusicHome = 0, ///< event village k plays MusicHome + k
    MusicDarkVillage = 1,
    MusicSantaVillage = 2,
    MusicCherryVillage = 3,
    MusicSummerVillage = 4,
    MusicEvent = 5,
    Bell = 7,
    PopupClose = 8,
    Button = 9,
    Coin = 10,
    Sizzling = 11,
    Stew = 12,
    Fry = 13,
    GetBag = 14,
    Sword1 = 15,
    Arrow = 16,
    Gun = 17,
    Sword2 = 18,
    Axe = 19,
    Cannon = 20,
    Hit3 = 21,
    Hit4 = 22,
    Dove = 23,
    GetDrops = 24,
    GetBalloon = 25,
    Hammer = 26,
    Door = 27,
    Stone = 28,
    LevelUp = 29,
    SomethingNew = 30,
    StarReveal = 31,
    Waterdrop = 32,
    ClockTick = 33,
    ContestStart = 34,
    TimeOver = 35,
    GetScore = 36,
    HighScore = 37,
    BoxOpen = 38,
    BossAppear = 39,
    Count = 40,
};
}

/// Where an effect may be heard; the values are those of the in-game scene's screens.
namespace SoundScreen {
enum : int { Any = -1, Village = 0, Restaurant = 1, Dungeon = 2 };
}

namespace VolumeKind {
enum : int { Music = 0, Effects = 1 };
}

extern const std::array<const char*, Sound::Count> soundFileName;

/// The one player of music and effects. A volume below 5 silences its channel.
class SoundManager {
public:
    static SoundManager* getInstance();

    void preloadSound();

    /// 0 to 100, from the local settings.
    float getSoundVolume(int kind) const;
    void setVolume(int kind, int volume);

    void playBackgroundMusic(int soundId, bool loop = true);
    void stopBackgroundMusic();
    bool isPlayingBgm() const;
    void pauseBgm();
    void resumeBgm();

    /// Returns the effect's handle, or 0 when it is muted or belongs to a screen that is not shown.
    unsigned playEffect(int soundId, bool loop = false, int gameState = SoundScreen::Any);
    unsigned playEffectCoin(int gameState = SoundScreen::Any);
    void stopEffect(unsigned handle);
    void pauseEffect(unsigned handle);
    void resumeEffect(unsigned handle);

private:
    SoundManager();

    static SoundManager* pSoundManager;
    bool musicVolumeApplied = false;
    bool effectsVolumeApplied = false;
};

/// Plays an effect once: `playSound(Sound::Coin)`.
inline unsigned playSound(int soundId, int screen = SoundScreen::Any) {
    return SoundManager::getInstance()->playEffect(soundId, false, screen);
}

/// The tune of a village (0 is home) while the given SeasonalEvent runs.
int villageMusic(int villageType, int runningEvent);
