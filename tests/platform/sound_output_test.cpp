/*
 * Plays made-up tones and the game's own clips through the engine's audio sources and judges the
 * rendered samples by peak level and frequency. The fixture writes a mixer with one group, and the
 * sources that Speaker spawns feed it. Hear ties the parts together: it steps the engine, updates
 * the output and only then renders, so a change to a source or the mixer is heard in the next
 * call. The last test stands apart from the fixture and runs in a child process, because it
 * changes the environment and ends by exiting.
 */
#include "platform/sound_output.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

constexpr int RATE = 44100;

/// A steady tone at full scale, half a second long.
struct Tone : AudioClip {
    explicit Tone(float hertz, float amplitude = 1) {
        // Length and phase both follow the clip's own sampleRate, so the tone does not depend on
        // the rate of the output.
        samples.resize(static_cast<size_t>(sampleRate) / 2);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(2 * PI * hertz * i / sampleRate);
    }
};

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// From the rising zero crossings of the left channel.
float Frequency(const std::vector<float>& stereo) {
    // The samples alternate left and right, so the loop goes by twos and i / 2 is the number of
    // the sample frame.
    std::vector<size_t> rises;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        if (stereo[i - 2] < 0 && stereo[i] >= 0) rises.push_back(i / 2);
    }
    // A single crossing spans no period, so silence and very short input give 0 and there is no
    // division by zero.
    if (rises.size() < 2) return 0;
    // A row of n crossings spans n - 1 periods. At 441 Hz they lie 100 frames apart, so 31 of them
    // cover 3000 frames: 30 x 44100 / 3000 = 441.
    return static_cast<float>(rises.size() - 1) * RATE / static_cast<float>(rises.back() - rises.front());
}

class LoopbackMix : public EngineTest {
protected:
    void SetUp() override {
        Write("mixers/test.yaml", "groups: {SFX: {parameter: SFXVolume}}");
        output = Platform::SoundOutput::OpenLoopback(RATE);
    }

    // The fields are pasted inside the braces after the output, so a text that is not empty has to
    // begin with a comma, as ", loop: true" does.
    AudioSource& Speaker(const std::string& fields = "") {
        const std::string yaml = "[behaviours: [AudioSource: {playOnAwake: false, output: test/SFX" + fields + "}]]";
        return *Spawn(yaml).GetBehaviour<AudioSource>();
    }

    /// The mix after the engine's next frame.
    std::vector<float> Hear(float seconds = 0.1f) {
        Step();
        output->Update();
        return output->Render(static_cast<int>(seconds * RATE));
    }

    std::unique_ptr<Platform::SoundOutput> output;
    Tone tone{441};
};

TEST_F(LoopbackMix, ASourceAtPitchTwoSoundsAnOctaveHigher) {
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        AudioSource& source = Speaker();
        source.pitch = pitch;
        source.SetClip(&tone);
        source.Play();
        // At pitch 2 the half-second tone is over after 0.25 s of the 0.3 s heard. The silent end
        // does no harm, as Frequency measures only from the first crossing to the last.
        EXPECT_NEAR(Frequency(Hear(0.3f)), 441 * pitch, 441 * pitch * 0.01f) << pitch;
        // Gone before the next pitch starts, so the crossings counted belong to one tone.
        source.Object().DestroyImmediately();
    }
}

TEST_F(LoopbackMix, AGroupAtMinus80DecibelsIsSilentAndComesBackAt0) {
    AudioSource& source = Speaker(", loop: true");
    source.SetClip(&tone);
    source.Play();
    AudioMixer& mixer = Content::Get().Load<AudioMixer>("test");

    mixer.SetFloat("SFXVolume", -80);
    // As a plain gain, -80 decibels would be 0.0001 and leave a small peak. Asking for exactly 0
    // makes the bottom of the range mean silence.
    EXPECT_EQ(Peak(Hear()), 0);
    mixer.SetFloat("SFXVolume", 0);
    EXPECT_GT(Peak(Hear()), 0.3f);
    source.Stop();
    // The stretch right after the stop is dropped, and the check applies to the next one.
    Hear();
    EXPECT_EQ(Peak(Hear()), 0);
}

TEST_F(LoopbackMix, EverySoundOfTheGameAtOnceStaysBelowFullScale) {
    usesShippedContent = true;
    AudioSource& effects = Speaker();
    for (const char* name : {"hit", "last_hit", "pick_up", "give", "complete", "reward", "click", "upgrade",
                             "footstep_left", "footstep_right", "rope_whoosh", "music/island", "ambience/island"}) {
        // One-shots pile up on a single source, so the clips sound together and their sum is what
        // gets measured.
        effects.PlayOneShot(&Content::Get().Load<AudioClip>(name));
    }
    EXPECT_LT(Peak(Hear(1)), 1);
}

TEST_F(LoopbackMix, ALimiterHoldsEvenAPileOfFullScaleTonesAtFullScale) {
    Tone loud(220);
    AudioSource& source = Speaker();
    // Equal tones started together add up in phase: without a limit, 24 of them would peak near 24
    // times full scale.
    for (int i = 0; i < 24; ++i) source.PlayOneShot(&loud);
    const std::vector<float> mix = Hear();
    // The lower bound rules out a limiter that simply mutes the pile. The upper one leaves a
    // millionth for rounding.
    EXPECT_GT(Peak(mix), 0.5f);
    EXPECT_LE(Peak(mix), 1 + 1e-6f);
}

TEST(SoundDevice, WithoutOneTheGameSaysSoOnceAndPlaysInSilence) {
    // This style runs the child by starting the test program again, and does not go on from a bare
    // fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none", 1);
            int lines = 0;
            Log::Listeners().Add([&lines](const LogMessage& message) {
                // The death test matches its pattern against the child's standard error, so the
                // message is repeated there. The count of messages gets out through the exit code.
                fmt::print(stderr, "{}\n", message.text);
                ++lines;
            });
            const auto output = Platform::SoundOutput::Open();
            output->Update();
            std::exit(output->IsSilent() && lines == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "No sound device");
}

}  // namespace
}  // namespace Testing
