// The shipped game heard through a loopback device: the music and the island's ambience play under the effects, and
// the debug overlay's toggles silence each group.
#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/world/debug/debug_overlay.h"
#include "platform/sound_output.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

constexpr int RATE = 44100;

// The absolute value lets a swing below zero count as well. No samples give 0, the same as
// silence.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Starts with the shipped game already on the landing, so a test can listen at once.
class GameMix : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        usesShippedContent = true;
        Boot();
        output = Platform::SoundOutput::OpenLoopback(RATE);
        World::Get().LoadScene("base");
        // The landing arrives some time after the base scene, so the wait is on the scene itself,
        // for up to five seconds.
        ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
        Step(10);
    }
    void TearDown() override {
        // As a member the output would otherwise live until the fixture's destructor, which runs
        // after the engine has been torn down.
        output.reset();
        EngineTest::TearDown();
    }

    /// The mix over the next tenth of a second, a frame at a time.
    std::vector<float> Hear() {
        std::vector<float> heard;
        for (int frame = 0; frame < 6; ++frame) {
            // The game moves first, then the output takes up its new state, then the sound is
            // rendered. One frame is 44100 / 60 = 735 sample frames, and six make 4410, a tenth of
            // a second.
            Step();
            output->Update();
            const std::vector<float> part = output->Render(RATE / 60);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        return heard;
    }
    float PeakOfAnUpgradeSound() {
        Find<Kelvane::GameManager>("GameManager").masterSystem->gameEvent->OnPlaySFXUpgrade();
        return Peak(Hear());
    }
    Kelvane::DebugInGameUI& Overlay() const { return Find<Kelvane::DebugInGameUI>("Debug"); }

    std::unique_ptr<Platform::SoundOutput> output;
};

TEST_F(GameMix, MusicAndEffectsAreHeardAndEachToggleSilencesItsGroup) {
    EXPECT_GT(Peak(Hear()), 0.01f) << "the music and the sea";
    Overlay().ToggleBGM("");
    Overlay().ToggleAmbience("");
    // This stretch is thrown away: the silence is demanded a tenth of a second after the toggles,
    // not at the very instant.
    Hear();
    EXPECT_EQ(Peak(Hear()), 0) << "with music and ambience off, nothing plays";
    EXPECT_GT(PeakOfAnUpgradeSound(), 0.01f) << "but an effect is heard";
    Overlay().ToggleSFX("");
    Hear();
    EXPECT_EQ(PeakOfAnUpgradeSound(), 0);
    Overlay().ToggleBGM("");
    EXPECT_GT(Peak(Hear()), 0.01f) << "the music comes back";
}

}  // namespace
}  // namespace Testing
