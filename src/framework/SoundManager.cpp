/*
 * Maps sound ids to file names and hands playback to Audio, keeping one volume from 0 to 100 per
 * kind in Settings. The instance is built on the first getInstance call and preloads its files in
 * the constructor, so that first caller bears the loading. Both play methods read the stored
 * volume and give up below 5; effects also depend on the screen that is shown. Two flags make the
 * first sound of each channel pass the stored volume to Audio, after which changes go through
 * setVolume.
 */
#include "framework/SoundManager.h"

#include "framework/CommonScene.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Settings.h"
#include "state/SettingKeys.h"

// clang-format off
const std::array<const char*, Sound::Count> soundFileName = {
    "bgm1.mp3", "bgm2.mp3", "bgm3.mp3", "bgm4.mp3", "bgm5.mp3",
    "bgm_event.mp3", "", "eff_bell.mp3", "eff_popup_close.mp3", "eff_button_click.mp3",
    "eff_coin.mp3", "eff_sizzling.mp3", "eff_stew.mp3", "eff_fri.mp3", "eff_get_bag.mp3",
    "eff_sword_1.mp3", "eff_arrow.mp3", "eff_gun_1.mp3", "eff_sword_2.mp3", "eff_axe_2.mp3",
    "eff_cannon_1.mp3", "eff_hit3.mp3", "eff_hit4.mp3", "eff_dove.mp3", "eff_get_drops.mp3",
    "eff_get_balloon.mp3", "eff_hammer.mp3", "eff_door.mp3", "eff_stone.mp3", "eff_levelup.mp3",
    "eff_new_recipe.mp3", "bell_negative_09.mp3", "eff_waterdrop.mp3", "eff_clock_tick.mp3", "eff_contest_start.mp3",
    "eff_timerover.mp3", "eff_get_score.mp3", "eff_highscore.mp3", "eff_box_open.mp3", "eff_boss_appear.mp3",
};
// clang-format on

namespace {

constexpr float kFullVolume = 100;
constexpr float kLowestAudibleVolume = 5;

const char* volumeKey(int kind) {
    return kind == VolumeKind::Music ? SettingKey::MusicVolume : SettingKey::EffectVolume;
}

// A negative screen is heard anywhere, and so is every effect while no scene runs or the scene
// reports no screen. Otherwise the numbers must match: an effect for screen 1 is dropped while 2
// is shown.
bool isHeard(int screen) {
    const CommonScene* scene = CommonScene::running();
    const auto shown = scene ? scene->shownScreen() : std::nullopt;
    return screen < 0 || !shown || static_cast<int>(*shown) == screen;
}

} // namespace

SoundManager* SoundManager::pSoundManager = nullptr;

SoundManager* SoundManager::getInstance() {
    if (!pSoundManager) pSoundManager = new SoundManager;
    return pSoundManager;
}

SoundManager::SoundManager() {
    preloadSound();
}

void SoundManager::preloadSound() {
    // Id 6 lies between the two ranges and has no name in Sound, so neither loop loads it.
    for (int id = Sound::Bell; id < Sound::Count; ++id)
        Audio::preloadEffect(soundFileName[id]);
    for (int id = Sound::MusicHome; id <= Sound::MusicEvent; ++id)
        Audio::preloadMusic(soundFileName[id]);
}

float SoundManager::getSoundVolume(int kind) const {
    return static_cast<float>(
        Settings::getInstance()->getInt(volumeKey(kind), static_cast<int>(kFullVolume)));
}

// The division is in floating point because kFullVolume is a float: 50 reaches Audio as 0.5, while
// the settings keep the integer 50.
void SoundManager::setVolume(int kind, int volume) {
    (kind == VolumeKind::Music ? Audio::setMusicVolume : Audio::setEffectsVolume)(volume / kFullVolume);
    Settings::getInstance()->setInt(volumeKey(kind), volume);
    Settings::getInstance()->flush();
}

void SoundManager::playBackgroundMusic(int soundId, bool loop) {
    // Stopping comes before the volume check, so a muted request still ends the previous tune.
    stopBackgroundMusic();
    const float volume = getSoundVolume(VolumeKind::Music);
    if (volume < kLowestAudibleVolume) return;
    Audio::playMusic(soundFileName.at(soundId), loop);
    // The exchange returns the old flag and sets it, so only the first tune that gets this far
    // applies the volume. A muted call returns earlier and leaves the flag unset.
    if (!std::exchange(musicVolumeApplied, true)) Audio::setMusicVolume(volume / kFullVolume);
}

void SoundManager::stopBackgroundMusic() {
    Audio::stopMusic();
}

bool SoundManager::isPlayingBgm() const {
    return Audio::isMusicPlaying();
}

void SoundManager::pauseBgm() {
    Audio::pauseMusic();
}

void SoundManager::resumeBgm() {
    Audio::resumeMusic();
}

unsigned SoundManager::playEffect(int soundId, bool loop, int gameState) {
    const float volume = getSoundVolume(VolumeKind::Effects);
    if (volume < kLowestAudibleVolume || !isHeard(gameState)) return 0;
    const unsigned handle = Audio::playEffect(soundFileName.at(soundId), loop);
    if (!std::exchange(effectsVolumeApplied, true)) Audio::setEffectsVolume(volume / kFullVolume);
    return handle;
}

unsigned SoundManager::playEffectCoin(int gameState) {
    return playEffect(Sound::Coin, false, gameState);
}

void SoundManager::stopEffect(unsigned handle) {
    Audio::stopEffect(handle);
}

void SoundManager::pauseEffect(unsigned handle) {
    Audio::pauseEffect(handle);
}

void SoundManager::resumeEffect(unsigned handle) {
    Audio::resumeEffect(handle);
}

int villageMusic(int villageType, int runningEvent) {
    if (!SeasonalEvent::isValid(villageType)) return Sound::MusicHome;
    // While event 2 runs, village 2 gets MusicEvent; at other times it gets 0 + 2, which is
    // MusicSantaVillage.
    return villageType == runningEvent ? Sound::MusicEvent : Sound::MusicHome + villageType;
}
