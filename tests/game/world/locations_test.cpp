// Location icons in the running game: their distance label, when they show, where they stick at the screen edge, and
// when they are made and released.
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/save/game_data.h"
#include "game/economy/harvest/pickups.h"
#include "game/island_test.h"
#include "game/world/locations/location.h"
#include "game/world/locations/location_icons.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Fixture with a 540 by 960 screen and a camera 40 units above the player. World x runs to the
// right of the screen and world z runs up it, and the player projects to the centre, (270, 480).
// Tests move Camp around the player and read back its icon.
class Locations : public IslandTest {
protected:
    void SetUp() override {
        // The camera looks straight down on the player, who stands at (0, 0, -30).
        moreBaseObjects = R"(
- {name: Eye, position: [0, 40, -30], rotation: [90, 0, 0], behaviours: [Camera: {farClip: 200}]}
- name: Icons
  behaviours:
    - Canvas
    - AutoInitializeEntityComponent
    - EntityComponent: [LocationUIComponent: {locationIconTemplate: icon}]
  children: [{name: Leftover}]
)";
        IslandTest::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        // The clip has no keys, so the animator plays a state that moves nothing. The tests read
        // the two bool parameters and not a pose.
        Write("clips/still.yaml", "keys: {}");
        Write("animators/icon.yaml",
              "parameters: {boo_show: bool, boo_minimized: bool}\nstates: {still: {clip: still}}");
        // The size of 80 matters to the edge tests: an icon held inside the screen has its centre
        // 40 pixels from the edge.
        Write("templates/icon.yaml", R"(
behaviours:
  - RectTransform: {size: 80}
  - Animator: {controller: icon}
  - EntityComponent:
      - LocationIconComponent: {rt: ., animator: ., icon: Icon, gpsIcon: Arrow, distanceText: Distance}
children:
  - {name: Icon, behaviours: [RectTransform, Image]}
  - {name: Arrow, behaviours: [RectTransform, Image]}
  - {name: Distance, behaviours: [RectTransform, Label]}
)");
        Write("data/items/gem.yaml", "{type: ResItem, id: gem}");
        // Camp starts 10 units up the screen from the player, and Gem about 2.8 units away. Gem is
        // saveable under its own id, which lets its collected state survive a reload.
        Landing(R"(
- name: Camp
  position: [0, 0, -20]
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [LocationComponent: {}]]
- name: Gem
  position: [2, 0, -28]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [ResDropComponent: {isSaveable: true, id: gem, item: items/gem}, LocationComponent: {}]
)");
    }

    LocationUIComponent& Canvas() const { return ComponentAt<LocationUIComponent>("Icons"); }
    LocationComponent& Camp() const { return ComponentAt<LocationComponent>("Camp"); }
    // Gives null when the location has no entry, which is how the tests see that an icon was
    // released or never made.
    std::shared_ptr<LocationUIComponent::LocationIconProperties> EntryOf(const LocationComponent& location) const {
        for (const auto& entry : Canvas().locationProperties)
            if (entry->location.Get() == &location) return entry;
        return nullptr;
    }
    // Call this only while the location has an entry, since the result of EntryOf is dereferenced
    // unchecked.
    LocationIconComponent& IconOf(const LocationComponent& location) const { return *EntryOf(location)->icon; }
    // This reads the animator's flag and not whether the object is active: an icon waiting to be
    // released is already hidden here but still has its entry.
    static bool IsShown(const LocationIconComponent& icon) { return icon.animator->GetBool("boo_show"); }
    // The position is an offset from the player, so its length is the distance on the label. The
    // step afterwards lets label and flags catch up with the move.
    void PlaceCamp(const Vec3& fromPlayer) {
        Find("Camp").transform.SetPosition(Vec3(0, 0, -30) + fromPlayer);
        Step();
    }
};

TEST_F(Locations, TheLabelShowsWholeMetresAndTheIconShowsOnlyBetweenItsNearAndFarDistances) {
    StartGame();
    EXPECT_FLOAT_EQ(Canvas().calibratedPaddingTop, 67.5f) << "in pixels of a 960-pixel-high screen";
    EXPECT_FLOAT_EQ(Canvas().calibratedPaddingBottom, 17.5f);
    for (int i = 0; i < Find("Icons").transform.ChildCount(); ++i)
        EXPECT_NE(Find("Icons").transform.Child(i).Object().name, "Leftover") << "what was authored there is gone";

    // Metres are cut, not rounded: 9.9 reads as 9. Without an override, given as -1, the icon
    // appears somewhere between 9.9 and 10.4 and goes between 75.9 and 76. An override of 3 shows
    // it at 3.5, while 0 does not act as a near distance of zero: at 3.5 the icon stays hidden.
    const struct {
        float metres;
        int closeOverride;
        const char* label;
        bool isShown;
    } cases[] = {{9.9f, -1, "9<size=42>m", false}, {10.4f, -1, "10<size=42>m", true}, {75.9f, -1, "75<size=42>m", true},
                 {76, -1, "76<size=42>m", false},  {3.5f, 3, "3<size=42>m", true},    {3.5f, 0, "3<size=42>m", false}};
    for (const auto& c : cases) {
        Camp().overrideIconCloseDistance = c.closeOverride;
        PlaceCamp(Vec3(0, 0, c.metres));
        EXPECT_EQ(IconOf(Camp()).distanceText->text, c.label) << c.metres;
        EXPECT_EQ(IsShown(IconOf(Camp())), c.isShown) << c.metres << " " << c.closeOverride;
    }
}

TEST_F(Locations, AnIconOffTheRightEdgeSticksThereMinimisedWithItsArrowTurnedTowardIt) {
    StartGame();
    PlaceCamp(Vec3(60, 0, 0));
    RunFor(3);
    LocationIconComponent& icon = IconOf(Camp());
    const Vec3 at = icon.owner->transform->Position();
    EXPECT_NEAR(at.x, 540 - 40, 0.01f);
    // Camp has the player's z here, so it projects at half the screen height, 480.
    EXPECT_NEAR(at.y, 480, 0.5f) << "level with the location";
    EXPECT_TRUE(icon.animator->GetBool("boo_minimized"));
    EXPECT_THAT(ToEuler(icon.gpsIcon->GetTransform().Rotation()), IsNear(Vec3(0, 0, 90), 0.5f));

    PlaceCamp(Vec3(0, 0, 12));
    RunFor(3);
    EXPECT_FALSE(icon.animator->GetBool("boo_minimized"));
    EXPECT_THAT(ToEuler(icon.gpsIcon->GetTransform().Rotation()), IsNear(Vec3(0), 0.5f));
}

// Seen from behind, a point projects mirrored through the screen's centre; the icon must still stand on the side
// where the location lies, with its arrow pointing there.
TEST_F(Locations, AnIconOfALocationBehindTheCameraStandsOnTheSideWhereItLiesWithItsArrowTurnedRound) {
    StartGame();
    PlaceCamp(Vec3(15, 60, 10));  // above the camera, so behind it, and to the right and top of the view
    RunFor(3);
    LocationIconComponent& icon = IconOf(Camp());
    const Vec3 at = icon.owner->transform->Position();
    EXPECT_NEAR(at.x, 540 - 40, 0.01f) << "at the right edge";
    // With the top padding of 67.5 this comes to 960 - 40 - 67.5 = 852.5.
    EXPECT_NEAR(at.y, 960 - 40 - Canvas().calibratedPaddingTop, 0.01f) << "under the top band";
    EXPECT_TRUE(icon.animator->GetBool("boo_minimized"));
    // Without the offset the angle counts from the screen's right round toward its top, so a value
    // between 0 and 90 points to the upper right.
    const float pointing = ToEuler(icon.gpsIcon->GetTransform().Rotation()).z - LocationUIComponent::ICON_ROTATE_OFFSET;
    EXPECT_GT(pointing, 0) << "up";
    EXPECT_LT(pointing, 90) << "and to the right";
}

TEST_F(Locations, AnIconIsReleasedOnce2SecondsAfterItsFirstRemovalUnlessItIsMadeAgainMeanwhile) {
    StartGame();
    PlaceCamp(Vec3(0, 0, 12));
    // The icon is held directly because IconOf cannot be used once the entry is gone.
    const Ref<LocationIconComponent> icon = &IconOf(Camp());
    Bus().OnDestroyLocationIcon(Camp());
    EXPECT_FALSE(IsShown(*icon));
    RunFor(1);
    // A second request at 1 s must not restart the wait. The entry is still there at 1.9 s and
    // gone at 2.1 s, whereas a restarted wait would last until 3 s.
    Bus().OnDestroyLocationIcon(Camp());
    RunFor(0.9);
    ASSERT_NE(EntryOf(Camp()), nullptr);
    RunFor(0.2);
    EXPECT_EQ(EntryOf(Camp()), nullptr) << "2 s after the first request";
    EXPECT_FALSE(icon->owner->sceneObject->IsActiveSelf());
    // This brings the clock to 3.6 s, past the 3 s at which a wait of the second request's own
    // would end, so nothing left over can remove the icon made next.
    RunFor(1.5);

    Bus().OnMakeLocationIcon(Camp());
    Bus().OnMakeLocationIcon(Camp());
    EXPECT_EQ(std::ranges::count_if(Canvas().locationProperties,
                                    [&](const auto& entry) { return entry->location.Get() == &Camp(); }),
              1);
    Bus().OnDestroyLocationIcon(Camp());
    RunFor(1);
    Bus().OnMakeLocationIcon(Camp());
    // Now 3 s have passed since the removal request, well beyond its 2 s, so a removal that had
    // not been called off would show.
    RunFor(2);
    ASSERT_NE(EntryOf(Camp()), nullptr) << "made again while it waited, it stays";
    EXPECT_TRUE(IsShown(IconOf(Camp())));
}

TEST_F(Locations, APickupSavedAsCollectedGetsNoIcon) {
    StartGame();
    // Gem has an icon while uncollected, so its absence after the reload comes from the saved
    // flag.
    EXPECT_NE(EntryOf(ComponentAt<LocationComponent>("Gem")), nullptr);
    ComponentAt<ResDropComponent>("Gem").isCollected = true;
    Reload();
    EXPECT_FALSE(Find("Gem").IsActiveSelf());
    EXPECT_EQ(EntryOf(ComponentAt<LocationComponent>("Gem")), nullptr);
}

}  // namespace
}  // namespace Testing
