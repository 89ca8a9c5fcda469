/*
 * Plays music and effects through SDL_mixer, with the state that the functions share kept in
 * g_mixer. Sounds are decoded on first use by load, which keeps them until close. An effect is
 * known to callers by a counted handle, which onChannel turns back into the mixer channel that
 * last played it. Without an open device the observer is still told and handles are still given
 * out.
 */
#include "platform/engine/Audio.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

// Also the size of the handle table, which is indexed by channel. When all channels are busy, a
// new effect is not heard.
constexpr int kChannels = 32;

struct Mixer {
    bool isOpen = false;
    std::map<std::string, Mix_Music*> tunes;
    std::map<std::string, Mix_Chunk*> effects;
    // The handle last played on each channel, 0 where there was none. Reusing a channel overwrites
    // the old handle, which then finds nothing.
    std::array<Audio::EffectHandle, kChannels> handles{};
    Audio::EffectHandle lastHandle = 0;
    float effectsVolume = 1;
    bool suspended = false;
    bool musicStarted = false;
} g_mixer;

Audio::Observer* g_observer = nullptr;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// Null without a device, and for a sound that is missing or damaged. Only an open device remembers a sound,
/// so one asked for before the device opens is decoded once it has.
template <class Sound>
Sound* load(std::map<std::string, Sound*>& cache, const std::string& name, Sound* (*decode)(const char*)) {
    if (!g_mixer.isOpen) {
        if (files::fullPath(name).empty()) reportMissing("sound", name);
        return nullptr;
    }
    // A sound that fails stays in the cache as null, so it is decoded and reported once, not at
    // every use.
    const auto [entry, isNew] = cache.try_emplace(name, nullptr);
    if (!isNew) return entry->second;
    const std::string path = files::fullPath(name);
    if (!path.empty()) entry->second = decode(path.c_str());
    if (!entry->second) reportMissing("sound", name);
    return entry->second;
}

void onChannel(Audio::EffectHandle handle, void (*operation)(int channel)) {
    const auto found = std::ranges::find(g_mixer.handles, handle);
    // Unused entries hold 0, so without the test handle 0 would match the first unused channel.
    if (g_mixer.isOpen && handle != 0 && found != g_mixer.handles.end())
        operation(static_cast<int>(found - g_mixer.handles.begin()));
}

void applyEffectsVolume() {
    if (g_mixer.isOpen) Mix_Volume(-1, g_mixer.suspended ? 0 : mixerVolume(g_mixer.effectsVolume));
}

} // namespace

void Audio::setObserver(Observer* observer) {
    g_observer = observer;
}

void Audio::open() {
    g_mixer.isOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!g_mixer.isOpen) return logInfo("no sound: %s", SDL_GetError());
    Mix_AllocateChannels(kChannels);
    // The mixer marks a paused channel with SDL's tick count, so a pause in SDL's first millisecond would be
    // lost.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
}

void Audio::close() {
    if (!g_mixer.isOpen) return;
    // Playback stops before the sounds are freed, and they are freed while the device is still
    // open.
    stopAllEffects();
    stopMusic();
    for (const auto& [name, tune] : g_mixer.tunes)
        Mix_FreeMusic(tune);
    for (const auto& [name, effect] : g_mixer.effects)
        Mix_FreeChunk(effect);
    Mix_CloseAudio();
    g_mixer = {};
}

void Audio::preloadMusic(const std::string& name) {
    load(g_mixer.tunes, name, Mix_LoadMUS);
}

void Audio::playMusic(const std::string& name, bool loop) {
    if (g_observer) g_observer->musicPlayed(name, loop);
    g_mixer.musicStarted = true;
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0
    // means once.
    if (Mix_Music* tune = load(g_mixer.tunes, name, Mix_LoadMUS)) Mix_PlayMusic(tune, loop ? -1 : 1);
}

void Audio::stopMusic() {
    g_mixer.musicStarted = false;
    if (g_mixer.isOpen) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    if (g_mixer.isOpen) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (g_mixer.isOpen) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() {
    // Without a device nothing reports the end of a tune, so it counts as playing until stopMusic.
    return g_mixer.isOpen ? Mix_PlayingMusic() != 0 : g_mixer.musicStarted;
}

void Audio::setMusicVolume(float volume) {
    if (g_mixer.isOpen) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::preloadEffect(const std::string& name) {
    load(g_mixer.effects, name, Mix_LoadWAV);
}

Audio::EffectHandle Audio::playEffect(const std::string& name, bool loop) {
    if (g_observer) g_observer->effectPlayed(name, loop);
    // A handle is given out even when nothing sounds; it then belongs to no channel, and the calls
    // that take it do nothing.
    const EffectHandle handle = ++g_mixer.lastHandle;
    Mix_Chunk* effect = load(g_mixer.effects, name, Mix_LoadWAV);
    const int channel = effect ? Mix_PlayChannel(-1, effect, loop ? -1 : 0) : -1;
    if (channel >= 0) g_mixer.handles[channel] = handle;
    return handle;
}

void Audio::stopEffect(EffectHandle handle) {
    // Mix_HaltChannel returns an int, so it needs wrapping to fit the void operation of onChannel.
    onChannel(handle, [](int channel) { Mix_HaltChannel(channel); });
}

void Audio::pauseEffect(EffectHandle handle) {
    onChannel(handle, Mix_Pause);
}

void Audio::resumeEffect(EffectHandle handle) {
    onChannel(handle, Mix_Resume);
}

void Audio::stopAllEffects() {
    if (g_mixer.isOpen) Mix_HaltChannel(-1);
}

void Audio::setEffectsVolume(float volume) {
    // Remembered apart from what is applied: a volume set during suspension is heard once that
    // ends.
    g_mixer.effectsVolume = volume;
    applyEffectsVolume();
}

void Audio::setSuspended(bool suspended) {
    g_mixer.suspended = suspended;
    applyEffectsVolume();
}
