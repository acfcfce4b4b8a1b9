// The pad under the finger and what it tells the player, through the pointer and the real interface.
#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/player/input/player_input.h"
#include "game/player/movement/move.h"
#include "walk_world.h"

namespace Testing {
namespace {

using Kelvane::PlayerInputComponent;

class VirtualPad : public WalkWorld {
protected:
    // The game is started before the recorders are added, so the lists hold what the finger causes
    // and nothing from the start. Showing, hiding and stopping share one list because their order
    // is tested.
    void StartRecording() {
        StartGame();
        Bus().OnVirtualPadShowed.Add([this] { heard.push_back("showed"); });
        Bus().OnVirtualPadHidden.Add([this] { heard.push_back("hidden"); });
        Bus().OnVirtualPadPos.Add([this](Vec2 vector) { padVectors.push_back(vector); });
        Bus().OnStopMoving.Add([this](auto&) { heard.push_back("stop moving"); });
        // The component is ignored and each call adds an entry, so with two players one drag
        // leaves two directions, in the order the players were served.
        Bus().OnMove.Add([this](auto&, Vec2 direction) { directions.push_back(direction); });
    }

    /// Half the ring's width, in pixels.
    float HalfRing() const {
        const RectTransform& ring = *Ring().GetBehaviour<RectTransform>();
        // The rectangle's size is in the canvas's own units and the parent's world scale turns it
        // into pixels. Taking the parent's scale leaves out any scale on the ring itself.
        return ring.LocalRect().Size().x * 0.5f * Ring().transform.Parent()->WorldScale().x;
    }

    std::vector<std::string> heard;
    std::vector<Vec2> padVectors;
    std::vector<Vec2> directions;
};

TEST_F(VirtualPad, ThePadVectorIsTheKnobOffsetClampedToTheRingInHalvesOfItsWidth) {
    StartRecording();
    const Vec2 centre = TestPlayer::ScreenCentre();
    player.Press(centre);
    const float half = HalfRing();
    ASSERT_GT(half, 10);
    const struct {
        Vec2 finger;  // in halves of the ring
        Vec2 vector;
    } cases[] = {{{0.4f, 0}, {0.4f, 0}}, {{0, 4}, {0, 1}}, {{-0.6f, 0.8f}, {-0.6f, 0.8f}}, {{0, 0}, {0, 0}}};
    // A finger 4 halves up is cut to length 1, while (-0.6, 0.8) has a length of exactly 1 and
    // passes unchanged, so the clamp is round and keeps the direction. The last case returns to
    // the centre, which the knob check after the loop relies on.
    for (const auto& c : cases) {
        player.DragTo(centre + c.finger * half);
        ASSERT_FALSE(padVectors.empty());
        EXPECT_THAT(padVectors.back(), IsNear(c.vector, 0.01f)) << c.finger.x << ", " << c.finger.y;
    }
    EXPECT_THAT(Find("Pad/Ring/Knob").transform.Position(), IsNear(Vec3(centre, 0), 0.5f));
}

TEST_F(VirtualPad, ItShowsWhereThePressLandsAndHidesAfterItsAnimationOnRelease) {
    StartRecording();
    EXPECT_FALSE(Ring().IsActiveSelf());
    const Vec2 first = TestPlayer::ScreenCentre() + Vec2(-80, 100);
    player.Press(first);
    EXPECT_TRUE(Ring().IsActiveSelf());
    EXPECT_THAT(Ring().transform.Position(), IsNear(Vec3(first, 0), 0.01f));
    EXPECT_TRUE(padVectors.empty()) << "showing is not moving";

    player.Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"showed", "stop moving", "hidden"})) << "the player hears first";
    Step(3);
    EXPECT_TRUE(Ring().IsActiveSelf()) << "still shrinking";
    const Vec2 second = first + Vec2(120, -60);
    // This press comes while the ring is still shrinking. A hide left pending from the first
    // release would switch the ring off during the 0.3 s that follow.
    player.Press(second);
    RunFor(0.3);
    EXPECT_TRUE(Ring().IsActiveSelf()) << "a new press cancels the hide";
    EXPECT_THAT(Ring().transform.Position(), IsNear(Vec3(second, 0), 0.01f));
    player.Release();
    RunFor(0.3);
    EXPECT_FALSE(Ring().IsActiveSelf());
}

TEST_F(VirtualPad, APressOnTheInterfaceNeitherShowsThePadNorSteers) {
    StartRecording();
    Spawn(R"(
- name: Buttons
  behaviours: [Canvas: {sortOrder: 60}]
  children: [{name: Bag, behaviours: [RectTransform: {anchor: BottomLeft, pivot: [0, 0], size: 300}, Image]}])");
    Step();
    // The press begins on the image in the bottom left corner, and the drag and the release that
    // follow must stay without effect on the pad too.
    player.Press({20, 20});
    player.DragTo({20, 200});
    player.Release();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Ring().IsActiveSelf());
}

TEST_F(VirtualPad, ALiftWithoutAPositionStillStopsThePlayer) {
    StartRecording();
    Bus().OnInputReleaseTap();
    // There was no press, so "showed" is absent, yet the stop is still sent, and before the hide.
    EXPECT_EQ(heard, (std::vector<std::string>{"stop moving", "hidden"}));
    EXPECT_FALSE(Ring().IsActiveSelf());
}

TEST_F(VirtualPad, EveryPlayerInputHearsThePadTurnedByItsCameraAngle) {
    StartRecording();
    Spawn(R"(
- name: Second
  behaviours:
    - Rigidbody
    - AutoInitializeEntityComponent
    - EntityComponent: [PlayerInputComponent: {cameraAngle: 45}, MoveComponent])");
    // The hero was set up when the game started, so the newcomer is expected to be the first entry
    // found here. It has to be announced by hand because it is spawned after the start.
    Bus().OnSpawnedEntity(*Kelvane::GameManager::FindAndConvertAutoInitECs().at(0)->owner);
    int stopped = 0;
    HeroComponent<PlayerInputComponent>().OnStopped.Add([&] { ++stopped; });

    player.Press(TestPlayer::ScreenCentre());
    EXPECT_TRUE(HeroComponent<PlayerInputComponent>().isInputting);
    player.DragTo(TestPlayer::ScreenCentre() + Vec2(0, 400));
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_THAT(directions[0], IsNear(Vec2(0, 1), 1e-4f)) << "the hero's angle is 0";
    // Turning straight up by 45 degrees gives (-sin 45, cos 45), about (-0.7071, 0.7071), which is
    // a turn to the left.
    EXPECT_THAT(directions[1], IsNear(Vec2(-0.7071f, 0.7071f), 1e-4f));
    player.Release();
    EXPECT_FALSE(HeroComponent<PlayerInputComponent>().isInputting);
    // The counter hangs on the hero's input alone, so one release must raise it once even with two
    // inputs listening.
    EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace Testing
