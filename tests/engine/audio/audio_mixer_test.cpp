/*
 * Checks how mixer groups scale the sound of a source and how faults in sounds and mixers are
 * reported. A volume set by parameter name reaches the group that declares that parameter, and the
 * gain of a playing voice shows it after the next step. The last test loads the shipped mixer and
 * sounds and holds them to limits on format, length and level.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voices.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class AudioMixers : public EngineTest {
    void SetUp() override {
        Write("mixers/test.yaml", R"(
groups:
  SFX: {parameter: SFXVolume}
  BGM: {parameter: BGMVolume, volume: -6}
  Fixed: {volume: -20})");
    }
};

TEST_F(AudioMixers, GroupVolumesAreSetInDecibelsByTheNameOfTheirParameter) {
    AudioClip clip;
    clip.samples.assign(1000, 0.5f);
    AudioSource& source =
        *Spawn("[behaviours: [AudioSource: {playOnAwake: false, loop: true, volume: 0.5, output: test/SFX}]]")
             .GetBehaviour<AudioSource>();
    AudioMixer& mixer = Content::Get().Load<AudioMixer>("test");
    source.SetClip(&clip);
    source.Play();

    // Gain is 10 to the power of decibels / 20, so -20 gives 0.1. From -80 down a group is silent,
    // and values above 20 count as 20, which is a gain of 10.
    const std::pair<float, float> cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2},
                                             {-80, 0}, {-200, 0},        {40, 10}};
    for (const auto& [decibels, gain] : cases) {
        EXPECT_TRUE(mixer.SetFloat("SFXVolume", decibels));
        Step();
        // The source's own volume of 0.5 multiplies the group's gain: at -20 dB the voice has
        // 0.05.
        EXPECT_THAT(AudioVoices::Get().All().front().gain, testing::FloatNear(0.5f * gain, 1e-4f)) << decibels;
    }
    EXPECT_EQ(mixer.GetFloat("SFXVolume"), 20);
    // The name is known, so the call succeeds, but NaN leaves the old value in place.
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", NAN));
    EXPECT_EQ(mixer.GetFloat("SFXVolume"), 20);
    EXPECT_EQ(mixer.GetFloat("BGMVolume"), -6);
    EXPECT_FLOAT_EQ(mixer.FindGroup("Fixed")->Gain(), 0.1f);

    EXPECT_FALSE(mixer.SetFloat("MasterVolume", 0));
    // The Fixed group has no parameter; an empty name must not reach it.
    EXPECT_FALSE(mixer.SetFloat("", 0));
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), std::nullopt);
}

TEST_F(AudioMixers, AFaultySoundOrMixerIsAContentErrorWithItsPlace) {
    Write("sounds/broken.wav", "RIFF, but not really");
    Write("mixers/loud.yaml", "groups: {SFX: {volume: 30}}");
    const std::pair<const char*, const char*> cases[] = {
        {"[behaviours: [AudioSource: {clip: broken}]]", "broken.wav: not a sound file"},
        {"[behaviours: [AudioSource: {clip: hti}]]", "unknown file in sounds/ 'hti'"},
        {"[behaviours: [AudioSource: {output: test/SFXX}]]", "unknown group of test 'SFXX'; did you mean 'SFX'?"},
        {"[behaviours: [AudioSource: {output: SFX}]]", "expected a mixer and its group, as 'main/SFX'"},
        {"[behaviours: [AudioSource: {output: tset/SFX}]]", "unknown file in mixers/ 'tset'; did you mean 'test'?"},
        {"[behaviours: [AudioSource: {output: loud/SFX}]]", "loud.yaml:1:24: 'volume' must be from -80 to 20"},
        {"[behaviours: [AudioSource: {pitch: 0}]]", "'pitch' must be above 0"},
        {"[behaviours: [AudioSource: {volume: 2}]]", "'volume' must be from 0 to 1"},
    };
    for (const auto& [yaml, fault] : cases) EXPECT_THAT(FaultsOf(yaml), HasSubstr(fault)) << yaml;
}

TEST_F(AudioMixers, TheShippedSoundsAreShortMonoAndPlayedThroughTheShippedMixer) {
    usesShippedContent = true;
    Boot();
    AudioMixer& mixer = Content::Get().Load<AudioMixer>("main");
    for (const char* parameter : {"SFXVolume", "BGMVolume", "AmbienceVolume"}) {
        // GetFloat returns an optional, so this asks whether the parameter exists; a volume of 0
        // passes too.
        EXPECT_TRUE(mixer.GetFloat(parameter)) << parameter;
    }
    for (const char* name : {"hit", "last_hit", "pick_up", "give", "complete", "reward", "click", "upgrade",
                             "footstep_left", "footstep_right", "rope_whoosh"}) {
        const AudioClip& clip = Content::Get().Load<AudioClip>(name);
        EXPECT_EQ(clip.channels, 1) << name;
        EXPECT_EQ(clip.sampleRate, 22050) << name;
        EXPECT_LT(clip.Length(), 1.5f) << name;
        // The peak is checked on both sides of zero, since a wave can be loud in either direction.
        EXPECT_LT(std::ranges::max(clip.samples), 0.6f) << name;
        EXPECT_GT(std::ranges::min(clip.samples), -0.6f) << name;
    }
    for (const char* name : {"music/island", "music/dungeon", "ambience/island"}) {
        EXPECT_GT(Content::Get().Load<AudioClip>(name).Length(), 4) << name;
    }
}

}  // namespace
}  // namespace Testing
