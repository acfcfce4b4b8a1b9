// A monkey at the phone: random presses, drags and taps, taps on whatever buttons show, the app losing and regaining
// focus, the window changing shape, and frames from a millisecond to half a second long. Nothing may crash, turn
// to NaN or complain, and the same seed must give the same save, byte for byte.
#include <random>

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/health/health.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"

namespace Testing {
namespace {

class Monkey : public ShippedGame {
protected:
    /// Plays for that many seconds of game time, from a new game or from a save, and returns the save it leaves.
    std::string Play(std::uint64_t monkeySeed, double seconds, const std::filesystem::path& from = {}) {
        if (from.empty()) {
            std::filesystem::remove_all(SaveFolder());
        } else {
            UseSave(from);
        }
        StartGame("");
        random.seed(monkeySeed);
        while (Clock() < seconds && !HasFatalFailure()) Act();
        runtime->SetFocus(false);
        Preferences::Get().WaitUntilWritten();
        const std::string save = ReadFile(SaveFolder() / "GameSave");
        Shutdown();
        Device::Get().screenSize = {540, 960};
        return save;
    }

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    Vec2 AnyPoint() {
        const Vec2 size = Device::Get().screenSize;
        return {Uniform(0, size.x - 1), Uniform(0, size.y - 1)};
    }

    /// A frame of a length that phones really produce now and then.
    void Frame() {
        const int kind = Pick(20);
        const double seconds = kind == 0 ? Uniform(0.1f, 0.5f) : kind == 1 ? Uniform(0.001f, 0.005f) : FRAME;
        Step(1, seconds);
        ExpectFinite();
    }

    void ExpectFinite() {
        // Between a fall and the game coming back there is no hero.
        const SceneObject* found = TryFind("Hero");
        if (!found) return;
        const Vec3 hero = found->transform.Position();
        ASSERT_TRUE(std::isfinite(hero.x) && std::isfinite(hero.y) && std::isfinite(hero.z)) << "at " << Clock();
        const Vec3 camera = Camera::Main()->GetTransform().Position();
        ASSERT_TRUE(std::isfinite(camera.x) && std::isfinite(camera.y) && std::isfinite(camera.z));
    }

    void Act() {
        switch (Pick(12)) {
            case 0: return TapAButton();
            case 1: {
                Pointer::Get().Press(AnyPoint());
                Frame();
                Pointer::Get().Release();
                return Frame();
            }
            case 2: {
                runtime->SetFocus(false);
                Frame();
                runtime->SetFocus(true);
                return Frame();
            }
            case 3: {
                static const Vec2 shapes[] = {{540, 960}, {360, 840}, {1280, 720}, {720, 1280}};
                Device::Get().screenSize = shapes[Pick(4)];
                return Frame();
            }
            case 4: {
                for (int frame = Pick(90); frame > 0; --frame) Frame();
                return;
            }
            default: return Drag();
        }
    }

    /// Down somewhere, then wandering about for up to three seconds, sometimes off the screen, then up.
    void Drag() {
        Vec2 at = AnyPoint();
        Pointer::Get().Press(at);
        Frame();
        for (int frame = 30 + Pick(150); frame > 0; --frame) {
            if (Pick(10) == 0) at += Vec2(Uniform(-300, 300), Uniform(-300, 300));
            Pointer::Get().MoveTo(at);
            Frame();
        }
        Pointer::Get().Release();
        Frame();
    }

    void TapAButton() {
        std::vector<Vec2> shown;
        for (Button* button : World::Get().FindBehaviours<Button>()) {
            if (const auto* rect = button->Object().GetBehaviour<RectTransform>()) {
                shown.push_back(Vec2(rect->WorldPoint(rect->LocalRect().Center())));
            }
        }
        if (shown.empty()) return Frame();
        Pointer::Get().Press(shown[Pick(static_cast<int>(shown.size()))]);
        Frame();
        Pointer::Get().Release();
        Frame();
    }

    std::mt19937_64 random;
};

TEST_F(Monkey, RandomPlayFromAnEmptySaveNeverBreaksAndTheSameSeedGivesTheSameSave) {
    const std::string first = Play(11, 240);
    const std::string again = Play(11, 240);
    EXPECT_EQ(first, again);
    EXPECT_NE(Play(12, 240), first) << "another monkey plays another game";
}

// From saves of a playthrough: in the Quarry, on the Ridge, on the snowy shore, and with the whole chain done.
TEST_F(Monkey, RandomPlayFromPointsOfProgressNeverBreaks) {
    for (const char* save : {"progress_quarry", "progress_ridge", "progress_shore", "late_game"}) {
        SCOPED_TRACE(save);
        Play(21, 120, TestSaves() / (std::string(save) + ".json"));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace Testing
