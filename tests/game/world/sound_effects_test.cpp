/*
 * Sends sound requests over the game's event bus on a small written island and checks the voices
 * that result: their clip, pitch, place and length. The first fixture writes a mixer, a pooled
 * source template and a scene whose Sound object owns the effects component; the music fixture
 * builds on it with a looping source in the base scene. Tests start the game before they send a
 * request, then count the live voices before and after it. Gate times are moved by writing the
 * component's fields, so cooldowns are checked without waiting for them.
 */
#include "game/world/sound_effects.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voices.h"
#include "engine/core/clock.h"
#include "game/island_test.h"
#include "game/world/maps.h"
#include "game/world/music.h"

namespace Testing {
namespace {

using Kelvane::SFXComponent;

/// A silent mono sound file, 16 bits at 22050 Hz.
std::string WavOf(double seconds) {
    // Half a second gives 11025 frames, or 22050 bytes of data at two bytes a frame. A fraction of
    // a frame is dropped.
    const auto frames = static_cast<std::uint32_t>(seconds * 22050);
    std::string wav;
    // Appends the low byte first, as WAV headers need on any machine: 22050 is 0x5622 and goes out
    // as 22 56 00 00.
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    wav += "RIFF";
    // The RIFF size leaves out its own eight leading bytes: 36 for the rest of the header plus the
    // data, so 22086 for half a second.
    put(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    // The order is the format's own: chunk size, PCM, one channel, frames per second, bytes per
    // second (22050 * 2), bytes per frame, bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(frames * 2, 4);
    wav.append(frames * 2, '\0');
    return wav;
}

class SoundEffects : public IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        Write("mixers/main.yaml", "groups: {SFX: {parameter: SFXVolume}, BGM: {parameter: BGMVolume}}");
        // With playOnAwake off, a source taken from the pool does not start by itself before a
        // request has given it a clip.
        Write("templates/sound.yaml", R"(
behaviours:
  - EntityComponent: [AutoDisableComponent]
  - AudioSource: {playOnAwake: false, output: main/SFX})");
        // The component gets a template but no clips, so the named effects stay null until a test
        // fills them. The position is where sounds requested without a place are expected.
        Landing(R"(
- name: Sound
  position: [4, 0, 2]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [SFXComponent: {sfxAudioSourceTemplate: sound}])");
        // Held in memory rather than read from a file; its 0.8 s is the time the first test waits
        // for the source to be freed.
        clip.samples.assign(static_cast<size_t>(0.8 * clip.sampleRate), 0);
    }

    SFXComponent& Effects() const { return ComponentAt<SFXComponent>("Sound"); }
    /// The voices of the pooled sources, oldest first.
    static std::vector<const Voice*> Playing() {
        // The pointers lead into the list AudioVoices owns, so read them before time runs on and
        // ask again afterwards.
        std::vector<const Voice*> playing;
        for (const Voice& voice : AudioVoices::Get().All()) playing.push_back(&voice);
        return playing;
    }
    // Points all eight named effects at one clip, so that a request which stays silent was stopped
    // by its gate and not by a missing clip.
    static void GiveEveryNamedEffect(SFXComponent& effects, AudioClip* named) {
        for (AudioClip** field : {&effects.hitSFX, &effects.lastHitSFX, &effects.getSFX, &effects.giveSFX,
                                  &effects.completeSFX, &effects.getMoneySFX, &effects.clickSFX, &effects.upgradeSFX}) {
            *field = named;
        }
    }

    AudioClip clip;
};

TEST_F(SoundEffects, ARequestPlaysItsClipWherePlacedOnAPooledSourceThatIsFreedWhenTheClipEnds) {
    StartGame();
    Bus().OnPlaySFX(&clip, Vec3(1, 2, 3), false);
    ASSERT_EQ(Playing().size(), 1u);
    const Voice& voice = *Playing().front();
    // The source is kept rather than the voice, because the test still needs it after the clip has
    // ended.
    const Ref<AudioSource> source = voice.source;
    EXPECT_EQ(voice.clip, &clip);
    EXPECT_EQ(source->pitch, 1) << "exactly, when the pitch is not varied";
    EXPECT_EQ(source->output->name, "SFX");
    EXPECT_THAT(source->GetTransform().Position(), IsNear(Vec3(1, 2, 3), 1e-5f));

    const double started = Time::Now();
    EXPECT_TRUE(RunUntil([&] { return !source->Object().IsActiveSelf(); }, 2)) << "back in the pool";
    EXPECT_NEAR(Time::Now() - started, 0.8, 2 * FRAME) << "the clip's length, not the template's duration";

    // No time passes between these requests, so the voices overlap and the last in the list is the
    // one just asked for.
    std::vector<float> pitches;
    for (int i = 0; i < 10; ++i) {
        Bus().OnPlaySFX(&clip, Vec3(0), true);
        pitches.push_back(Playing().back()->source->pitch);
    }
    EXPECT_THAT(pitches, testing::Each(testing::AllOf(testing::Ge(0.9f), testing::Le(1.1f))));
    EXPECT_NE(std::ranges::min(pitches), std::ranges::max(pitches)) << "varied";
    EXPECT_EQ(source->Clip(), &clip) << "a freed source is taken again";
}

TEST_F(SoundEffects, HitKillingHitAndPickUpEachSoundAtMostOncePerCooldown) {
    StartGame();
    SFXComponent& effects = Effects();
    GiveEveryNamedEffect(effects, &clip);
    // Pairs a request with the field that remembers when it last played, so one loop can set and
    // try all three gates.
    struct Case {
        const char* name;
        float SFXComponent::*lastPlayed;
        std::function<void()> request;
    };
    const Case cases[] = {
        {"hit", &SFXComponent::lastTimeHitSFXPlayed, [&] { Bus().OnPlaySFXHit(Vec3(0)); }},
        {"killing hit", &SFXComponent::lastTimeLastHitSFXPlayed, [&] { Bus().OnPlaySFXLastHit(Vec3(0)); }},
        {"pick-up", &SFXComponent::lastTimeGetSFXPlayed, [&] { Bus().OnPlaySFXGet(); }},
    };
    for (const Case& gated : cases) {
        const auto now = static_cast<float>(Time::Now());
        // The gate opens at 0.05 s itself: a request 0.04 s after the last is refused, one 0.05 s
        // after it plays.
        for (const auto& [ago, plays] : {std::pair{0.04f, false}, std::pair{0.05f, true}, std::pair{1.0f, true}}) {
            effects.*gated.lastPlayed = now - ago;
            const size_t before = Playing().size();
            gated.request();
            EXPECT_EQ(Playing().size(), before + (plays ? 1 : 0)) << gated.name << ", " << ago << " s after the last";
        }
        // The 1 s case has just played and stamped the gate with the present time, so a repeat
        // with no time between is refused.
        const size_t before = Playing().size();
        gated.request();
        EXPECT_EQ(Playing().size(), before) << gated.name << " again in the same frame";
    }

    // One second outlasts both the 0.8 s clip and the cooldowns, so the count below starts with
    // the gates open.
    RunFor(1);
    const size_t quiet = Playing().size();
    Bus().OnPlaySFXHit(Vec3(0));
    Bus().OnPlaySFXLastHit(Vec3(0));
    Bus().OnPlaySFXGet();
    for (int i = 0; i < 10; ++i) Bus().OnPlaySFXClick();
    // Three gated requests and ten clicks make 13; a gate shared between the three would give
    // fewer.
    EXPECT_EQ(Playing().size(), quiet + 13) << "each gate is its own, and a click has none";
    EXPECT_EQ(Playing().back()->source->pitch, 1);
    EXPECT_THAT(Playing().back()->source->GetTransform().Position(), IsNear(Vec3(4, 0, 2), 1e-5f)) << "at the owner";
}

TEST_F(SoundEffects, ARequestWithoutAClipPlaysNothingAndTakesNothingFromThePool) {
    StartGame();
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"any", [&] { Bus().OnPlaySFX(nullptr, Vec3(0), true); }},
        {"hit", [&] { Bus().OnPlaySFXHit(Vec3(0)); }},
        {"killing hit", [&] { Bus().OnPlaySFXLastHit(Vec3(0)); }},
        {"pick-up", [&] { Bus().OnPlaySFXGet(); }},
        {"give", [&] { Bus().OnPlaySFXGive(); }},
        {"complete", [&] { Bus().OnPlaySFXComplete(); }},
        {"reward", [&] { Bus().OnPlaySFXGetMoney(); }},
        {"click", [&] { Bus().OnPlaySFXClick(); }},
        {"upgrade", [&] { Bus().OnPlaySFXUpgrade(); }},
    };
    // Lets the cooldowns pass first, so a closed gate cannot be what keeps a request silent here.
    RunFor(1);
    for (const auto& [name, request] : requests) {
        request();
        EXPECT_TRUE(Playing().empty()) << name;
        // The Sound object has no source of its own, so a single one found would have come from
        // the pool.
        EXPECT_EQ(World::Get().FindBehaviours<AudioSource>().size(), 0u) << name << ": no source taken";
    }
}

class Music : public SoundEffects {
protected:
    void SetUp() override {
        // The source leaves playOnAwake unset, and the test relies on it playing on wake by
        // default.
        moreBaseObjects = R"(
- name: Music
  behaviours:
    - AutoInitializeEntityComponent
    - AudioSource: {clip: authored, loop: true, output: main/BGM}
    - EntityComponent: [BGMComponent: {audioSource: /Music}])";
        SoundEffects::SetUp();
        // Real files are needed here, since the scene and the map name their clips as assets
        // instead of taking a pointer.
        Write("sounds/tune.wav", WavOf(0.5));
        Write("sounds/authored.wav", WavOf(0.5));
    }
};

TEST_F(Music, TheFirstMapsClipPlaysFromTheStartAndAMapWithoutOneLeavesTheAuthoredClip) {
    Write("data/maps/landing.yaml", "{type: Map, id: landing, mapGroup: island, sceneName: landing, bgm: tune}");
    StartGame();
    const AudioSource& music = Find<AudioSource>("Music");
    EXPECT_EQ(music.Clip()->assetName, "tune");
    EXPECT_TRUE(music.IsPlaying()) << "as the source plays on wake";

    // The same map without its bgm. Booting again reads the changed file, and the source is looked
    // up afresh because the old one belonged to the previous world.
    Write("data/maps/landing.yaml", "{type: Map, id: landing, mapGroup: island, sceneName: landing}");
    Boot();
    StartGame();
    EXPECT_EQ(Find<AudioSource>("Music").Clip()->assetName, "authored");
}

}  // namespace
}  // namespace Testing
