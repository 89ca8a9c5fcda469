#pragma once

#include <string>

/// Music and sound effects, by asset name. Without a sound device everything is silent, and handles still
/// work.
namespace Audio {

/// Names one playing effect; 0 is none. A handle whose effect has ended is harmless.
using EffectHandle = unsigned;

/// Hears of every piece of music and every effect that is asked for, device or not. Tests use one; there is
/// none by default.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void musicPlayed(const std::string& name, bool loop) = 0;
    virtual void effectPlayed(const std::string& name, bool loop) = 0;
};
void setObserver(Observer* observer);

/// Opens the sound device. Until then, and if there is none, the game is silent.
void open();
void close();

void preloadMusic(const std::string& name);
void playMusic(const std::string& name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);

void preloadEffect(const std::string& name);
EffectHandle playEffect(const std::string& name, bool loop);
void stopEffect(EffectHandle handle);
void pauseEffect(EffectHandle handle);
void resumeEffect(EffectHandle handle);
void stopAllEffects();
void setEffectsVolume(float volume);

/// Mutes the effects while the game is in the background.
void setSuspended(bool suspended);

} // namespace Audio
