/*
 * Checks effects, handles, volume and music by asking SDL_mixer what its channels are doing. Two
 * tests open SDL's dummy driver, so they need no sound hardware; the hint must be set before
 * Audio::open() to count. The last test opens no device and looks at handles, music state and
 * reports alone.
 */
#include "platform/engine/Audio.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gmock/gmock.h>

namespace {

const std::string kEffect = "eff_bell.mp3";

using AudioTest = EngineTest;

TEST_F(AudioTest, EightLoopsAnswerToTheirOwnHandles) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Audio::open();
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy sound device did not open";
    std::vector<Audio::EffectHandle> loops;
    for (int i = 0; i < 8; ++i)
        loops.push_back(Audio::playEffect(kEffect, true));
    EXPECT_EQ(Mix_Playing(-1), 8);
    Audio::pauseEffect(loops[2]);
    EXPECT_EQ(Mix_Paused(-1), 1);
    Audio::resumeEffect(loops[2]);
    EXPECT_EQ(Mix_Paused(-1), 0);

    Audio::stopEffect(loops[5]);
    const Audio::EffectHandle next = Audio::playEffect(kEffect, true); // on the channel that was freed
    // The old handle's channel now plays the new loop. Stopping and pausing through the old handle
    // must leave it alone: still eight playing, none paused.
    Audio::stopEffect(loops[5]);
    Audio::pauseEffect(loops[5]);
    EXPECT_NE(next, loops[5]);
    EXPECT_EQ(Mix_Playing(-1), 8) << "the handle of a stopped effect reaches no other";
    EXPECT_EQ(Mix_Paused(-1), 0);

    Audio::setEffectsVolume(0.5f);
    // A volume of -1 only asks. Channel 7 goes from half to 0 while suspended and back to half, so
    // suspending must not overwrite the chosen volume.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    Audio::setSuspended(true);
    EXPECT_EQ(Mix_Volume(7, -1), 0);
    Audio::setSuspended(false);
    EXPECT_EQ(Mix_Volume(7, -1), MIX_MAX_VOLUME / 2);
    Audio::stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    Audio::close();
}

TEST_F(AudioTest, ASoundMetBeforeTheDeviceOpensIsHeardOnceItHas) {
    Audio::playEffect(kEffect, false);
    Audio::playMusic("bgm1.mp3", true);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Audio::open();
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy sound device did not open";
    Audio::playEffect(kEffect, true);
    // Only the loop started after opening plays; the earlier effect is not made up for, nor does
    // it spoil the file for later use.
    EXPECT_EQ(Mix_Playing(-1), 1);
    Audio::playMusic("bgm1.mp3", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    Audio::close();
}

TEST_F(AudioTest, WithoutADeviceAllIsSilentAndHarmless) {
    const Audio::EffectHandle first = Audio::playEffect(kEffect, true);
    const Audio::EffectHandle second = Audio::playEffect("nothing.mp3", false);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    for (const Audio::EffectHandle handle : {first, second, 0u}) {
        Audio::pauseEffect(handle);
        Audio::resumeEffect(handle);
        Audio::stopEffect(handle);
    }
    Audio::playMusic("bgm1.mp3", true);
    EXPECT_TRUE(Audio::isMusicPlaying());
    Audio::stopMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_THAT(missingReports(), testing::Contains("sound nothing.mp3"));
    // An effect whose file exists is not reported as missing just because no device can play it.
    EXPECT_THAT(missingReports(), testing::Not(testing::Contains("sound " + kEffect)));
}

} // namespace
