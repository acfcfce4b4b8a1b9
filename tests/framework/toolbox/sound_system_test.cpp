/*
 * Plays a one-second clip through SoundSystem and inspects the sources it keeps for that clip,
 * then the volumes set over the bus. The system is built by hand because it takes its music,
 * ambience and model sources in its constructor. Effects play on pooled sources that take after
 * the model, and a source is free again once its clip has ended.
 */
#include "framework/toolbox/sound_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "framework/framework_test.h"

namespace Testing {
namespace {

class SoundPlayer : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        clip.samples.assign(22050, 0.5f);  // 1 s at 22050 Hz
        World& world = World::Get();
        bgm = &world.CreateObject("Music").AddBehaviour<AudioSource>();
        ambient = &world.CreateObject("Ambience").AddBehaviour<AudioSource>();
        model = &world.CreateObject("Effect").AddBehaviour<AudioSource>();
        model->spatial = true;
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<SoundSystem>(bgm, ambient, model));
        master = std::make_unique<MasterSystem>(std::move(systems));
    }

    SoundSystem& Player() const { return System<SoundSystem>(); }
    // Pools are keyed by the clip's address, so the same AudioClip object must be used for playing
    // and for looking up.
    const std::vector<Ref<AudioSource>>& Sources() { return Player().soundFXPools[&clip].sources; }

    AudioClip clip;
    AudioSource* bgm = nullptr;
    AudioSource* ambient = nullptr;
    AudioSource* model = nullptr;
};

TEST_F(SoundPlayer, AClipPlaysAtMostOnceInATenthOfASecondOnASourceLikeTheModel) {
    Player().PlaySoundOneShot(&clip, Vec3(1, 2, 3));
    ASSERT_EQ(Sources().size(), 1u);
    AudioSource& first = *Sources()[0];
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(first.spatial);
    EXPECT_EQ(first.GetTransform().Position(), Vec3(1, 2, 3));

    RunFor(0.05);
    Player().PlaySoundOneShot(&clip, Vec3(0));
    EXPECT_EQ(Sources().size(), 1u);
    EXPECT_EQ(first.GetTransform().Position(), Vec3(1, 2, 3)) << "the second request was dropped";

    // 0.05 + 0.06 = 0.11 s since the first sound, just past the tenth of a second in which a
    // repeat is dropped.
    RunFor(0.06);
    Player().PlaySoundOneShot(&clip, Vec3(0));
    EXPECT_EQ(Sources().size(), 2u) << "the first source still plays";
}

TEST_F(SoundPlayer, AFinishedSourceIsReusedWithTheEffectVolumeOfTheMoment) {
    Player().PlaySoundOneShot(&clip, Vec3(0));
    // Longer than the clip's 1 s, so its source has stopped and can be taken again.
    RunFor(1.2);
    Bus().onChangeSoundFXVolume(0.25f);
    Player().PlaySoundOneShot(&clip, Vec3(4, 0, 0));
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_FLOAT_EQ(Sources()[0]->volume, 0.25f);
}

TEST_F(SoundPlayer, MusicAndAmbienceTakeTheirNewVolumeAtOnce) {
    Bus().onChangeBGMVolume(0.5f);
    Bus().onChangeAmbientSoundVolume(0.2f);
    EXPECT_FLOAT_EQ(bgm->volume, 0.5f);
    EXPECT_FLOAT_EQ(ambient->volume, 0.2f);
    EXPECT_FLOAT_EQ(Player().bgmSoundVolume, 0.5f);
}

TEST_F(SoundPlayer, AnEntityWithASpawnSoundSoundsWhereItIsSpawned) {
    Entity& entity = Convert("[SpawnSoundComponent]", Vec3(2, 0, 0));
    // The clip is made in code, so it is assigned here, and before OnSpawnedEntity, which plays
    // it.
    entity.GetComponent<SpawnSoundComponent>()->spawnSound = &clip;
    Bus().OnSpawnedEntity(entity);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_EQ(Sources()[0]->GetTransform().Position(), Vec3(2, 0, 0));
}

}  // namespace
}  // namespace Testing
