/*
 * Plays clips through audio sources and looks at the resulting voices in the shared AudioVoices
 * list. A source has one voice for its clip and further ones for one-shots; gain, pitch and offset
 * are read from the voices after a step. Steps last 1/60 s, so frame counts translate directly
 * into playing time. Tests count voices in the whole list, so a source left playing would disturb
 * the next count.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/voices.h"
#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using testing::FloatNear;

/// A second of quiet samples.
struct OneSecondClip : AudioClip {
    // As many samples as the rate has per second, so the clip lasts exactly one second at pitch 1.
    OneSecondClip() { samples.assign(static_cast<size_t>(sampleRate), 0.1f); }
};

class AudioSources : public EngineTest {
protected:
    AudioSource& Speaker(const std::string& fields = "{playOnAwake: false}") {
        return *Spawn("[{name: Speaker, behaviours: [AudioSource: " + fields + "]}]").GetBehaviour<AudioSource>();
    }

    static size_t VoiceCount() { return AudioVoices::Get().All().size(); }

    // Voices point to the clip they play, so the clips are kept in the fixture and not in a
    // passing scope.
    OneSecondClip clip;
    OneSecondClip otherClip;
};

TEST_F(AudioSources, APlayOnWakeSourceThatWokeWithoutAClipPlaysTheClipItIsGivenLater) {
    AudioSource& music = Speaker("{}");
    AudioSource& quiet = *Spawn("[behaviours: [AudioSource: {playOnAwake: false}]]").GetBehaviour<AudioSource>();
    Step();
    EXPECT_FALSE(music.IsPlaying());

    music.SetClip(&clip);
    quiet.SetClip(&clip);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(quiet.IsPlaying());

    // A new clip replaces the voice of the old one and does not play beside it.
    music.SetClip(&otherClip);
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(AudioVoices::Get().All().front().clip, &otherClip);
    EXPECT_EQ(VoiceCount(), 1u);
}

TEST_F(AudioSources, TheClipRunsAtItsPitchAndEndsUnlessItLoops) {
    struct Case {
        float pitch;
        bool loop;
        int frames;
        bool isPlaying;
        float time;
    } cases[] = {
        {1, false, 30, true, 0.5f}, {2, false, 15, true, 0.5f}, {1, false, 61, false, 0},
        {2, false, 31, false, 0},   {1, true, 90, true, 0.5f},  {0.5f, true, 150, true, 0.25f},
    };
    // Time is frames / 60 * pitch, less whole passes when looping: 150 frames at pitch 0.5 make
    // 1.25 s, which leaves 0.25. Without looping, 61 frames run past the end, and the time goes
    // back to 0.
    for (const Case& given : cases) {
        AudioSource& source = Speaker();
        source.pitch = given.pitch;
        source.loop = given.loop;
        source.SetClip(&clip);
        source.Play();
        Step(given.frames);
        EXPECT_EQ(source.IsPlaying(), given.isPlaying) << given.pitch << " " << given.frames;
        EXPECT_THAT(source.Time(), FloatNear(given.time, 1e-3f)) << given.pitch << " " << given.frames;
        // Removes the speaker at once, before the next case spawns another with the same name.
        source.Object().DestroyImmediately();
    }
}

TEST_F(AudioSources, AClipStartedInAFrameStartsItsTimeAtTheNextFrame) {
    struct Starter : Behaviour {
        AudioSource* source = nullptr;
        void Update() override {
            // The exchange clears the pointer, so Play is called in the first frame only; calling
            // it in the second as well would start the clip again.
            if (source) std::exchange(source, nullptr)->Play();
        }
    };
    AudioSource& source = Speaker();
    source.SetClip(&clip);
    source.Object().AddBehaviour<Starter>().source = &source;
    Step();
    EXPECT_TRUE(source.IsPlaying());
    // The rest of the frame in which the clip was started does not count towards its time.
    EXPECT_EQ(source.Time(), 0);
    Step();
    EXPECT_THAT(source.Time(), FloatNear(1.0f / 60, 1e-5f));
}

TEST_F(AudioSources, OneShotsPlayOverTheClipWithTheirOwnVolumeAndPitch) {
    AudioSource& source = Speaker("{playOnAwake: false, volume: 0.8, pitch: 1.5}");
    source.SetClip(&clip);
    source.Play();
    source.PlayOneShot(&otherClip, 0.5f, 2);
    // A null clip adds no voice, as the count of 2 below shows.
    source.PlayOneShot(nullptr);
    Step();

    ASSERT_EQ(VoiceCount(), 2u);
    // A reference into the list of voices, so it is read before the next step can remove any. The
    // newest voice is at the back.
    const Voice& oneShot = AudioVoices::Get().All().back();
    EXPECT_EQ(oneShot.clip, &otherClip);
    // Volumes multiply, 0.8 * 0.5 = 0.4, and so do pitches, 1.5 * 2 = 3.
    EXPECT_FLOAT_EQ(oneShot.gain, 0.4f);
    EXPECT_FLOAT_EQ(oneShot.playbackPitch, 3);
    EXPECT_FALSE(oneShot.loops);

    // At pitch 3 the one-shot's second is over after a third of a second; the clip plays on.
    Step(20);
    EXPECT_EQ(VoiceCount(), 1u);
    EXPECT_TRUE(source.IsPlaying());

    source.PlayOneShot(&otherClip);
    // Stop ends the one-shots along with the clip.
    source.Stop();
    EXPECT_EQ(VoiceCount(), 0u);
}

TEST_F(AudioSources, DisablingOrDestroyingASourceSilencesAllThatItPlays) {
    for (const bool destroys : {false, true}) {
        AudioSource& source = Speaker();
        source.SetClip(&clip);
        source.Play();
        source.PlayOneShot(&clip);
        if (destroys)
            source.Object().Destroy();
        else
            source.SetEnabled(false);
        Step();
        EXPECT_EQ(VoiceCount(), 0u) << destroys;
        // A destroyed source must not be touched again. A disabled one still exists, and its play
        // calls must add no voice.
        if (destroys) continue;
        source.Play();
        source.PlayOneShot(&clip);
        EXPECT_EQ(VoiceCount(), 0u);
    }
}

TEST_F(AudioSources, RunningOutOfVoicesDropsTheQuietest) {
    AudioSource& loud = Speaker("{playOnAwake: false, volume: 0.5}");
    AudioSource& faint = Speaker("{playOnAwake: false, volume: 0.2}");
    faint.SetClip(&clip);
    faint.Play();
    // Starts at 1 because the faint source already holds one voice; together they fill the list.
    for (size_t i = 1; i < AudioVoices::MAX_VOICES; ++i) loud.PlayOneShot(&clip);
    ASSERT_EQ(VoiceCount(), AudioVoices::MAX_VOICES);

    // Its gain is 0.5 * 0.1 = 0.05, below the faint source's 0.2, so the newcomer itself is
    // dropped.
    loud.PlayOneShot(&clip, 0.1f);
    EXPECT_EQ(VoiceCount(), AudioVoices::MAX_VOICES);
    EXPECT_TRUE(faint.IsPlaying()) << "the new voice was the quietest";

    // At 0.5 * 2 = 1 the new voice is louder than the faint one, which has to give way.
    loud.PlayOneShot(&otherClip, 2);
    EXPECT_FALSE(faint.IsPlaying());
    EXPECT_EQ(AudioVoices::Get().All().back().clip, &otherClip);

    // Of equally quiet voices the oldest goes.
    loud.PlayOneShot(&otherClip);
    // A count of 1 would mean that the newcomer, or the otherClip voice before it, had been
    // dropped instead of an old one.
    EXPECT_EQ(std::ranges::count(AudioVoices::Get().All(), &otherClip, &Voice::clip), 2);
    EXPECT_EQ(VoiceCount(), AudioVoices::MAX_VOICES);
}

TEST_F(AudioSources, ASpatialSourceIsHeardFromTheMainCameraAndFallsOffWithDistance) {
    SceneObject& eye = Spawn("[{name: Eye, position: [0, 0, -10], rotation: [0, 90, 0]}]");
    eye.AddBehaviour<Camera>();
    AudioSource& source = Speaker("{playOnAwake: false, spatial: true, minDistance: 5, maxDistance: 40}");
    source.SetClip(&clip);
    source.Play();

    // Distances from the camera at z = -10 are 3, 20 and 110. Gain is minDistance / distance, with
    // the distance held between 5 and 40: 5 / 5 = 1, 5 / 20 = 0.25 and 5 / 40 = 0.125.
    const std::pair<Vec3, float> cases[] = {{{0, 0, -7}, 1}, {{0, 0, 10}, 0.25f}, {{0, 0, 100}, 0.125f}};
    for (const auto& [position, gain] : cases) {
        source.GetTransform().SetPosition(position);
        Step();
        const Voice& voice = AudioVoices::Get().All().front();
        EXPECT_THAT(voice.gain, FloatNear(gain, 1e-4f)) << position.z;
        // The camera looks along +x, so what lies ahead of the world's +z is on its left.
        EXPECT_THAT(*voice.offset, IsNear(Vec3(-(position.z + 10), 0, 0), 1e-3f));
    }
}

}  // namespace
}  // namespace Testing
