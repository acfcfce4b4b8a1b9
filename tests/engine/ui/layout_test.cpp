/*
 * Spawns small canvases from YAML, sets the size of the screen, steps, and compares where the
 * elements end up with pixels worked out by hand. PixelsOf does the measuring for the tests that
 * check rectangles; there a world unit is a pixel and y grows upwards from the bottom of the
 * screen. A new screen size shows in the layout only after the next Step, so the order is size,
 * Step, measure.
 */
#include "engine/device/device.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class Layout : public EngineTest {
protected:
    /// The world rectangle of an element, in pixels: min x, min y, max x, max y.
    Vec4 PixelsOf(std::string_view path) {
        // Only two opposite corners are transformed, which describes the whole rectangle as long
        // as the element is not rotated.
        const RectTransform& rect = Find<RectTransform>(path);
        const Vec3 low = rect.WorldPoint(rect.LocalRect().min);
        const Vec3 high = rect.WorldPoint(rect.LocalRect().max);
        return {low.x, low.y, high.x, high.y};
    }
};

TEST_F(Layout, AnchorsFollowTheScreenAtEveryWindowSize) {
    Spawn(R"(
- name: Hud
  behaviours: [Canvas: {referenceSize: [1080, 1920], match: Width}]
  children:
    - {name: Corner, behaviours: [RectTransform: {anchor: TopLeft, pivot: [0, 1], size: [200, 100], position: [20, -20]}]}
    - {name: Bar, behaviours: [RectTransform: {anchor: StretchBottom, pivot: [0.5, 0], size: [-40, 60]}]})");

    struct Case {
        Vec2 screen;
        Vec4 corner;
        Vec4 bar;
    };
    // Matching the width gives a scale of 540 / 1080 = 0.5 in the first case. The corner's 200 by
    // 100 becomes 100 by 50, set 10 pixels in from the top left at (0, 960): x 10 to 110, y 900 to
    // 950. The bar's size of -40 is relative to the stretched width, so it is 1040 units or 520
    // pixels wide, from 10 to 530. In the second case the scale is 1 and only the height differs.
    const Case cases[] = {
        {{540, 960}, {10, 900, 110, 950}, {10, 0, 530, 30}},
        {{1080, 2400}, {20, 2280, 220, 2380}, {20, 0, 1060, 60}},
    };
    for (const Case& c : cases) {
        Device::Get().screenSize = c.screen;
        Step();
        EXPECT_THAT(PixelsOf("Hud/Corner"), IsNear(c.corner, 1e-3f)) << c.screen.x;
        EXPECT_THAT(PixelsOf("Hud/Bar"), IsNear(c.bar, 1e-3f)) << c.screen.x;
    }
}

TEST_F(Layout, AFittingCanvasKeepsItsReferenceOnAScreenOfEitherShape) {
    Spawn(R"(
- name: Hud
  behaviours: [Canvas: {referenceSize: [1080, 1920], match: Fit}]
  children:
    - {name: Card, behaviours: [RectTransform: {anchor: Top, pivot: [0.5, 1], size: [1080, 200]}]})");
    struct Case {
        Vec2 screen;
        Vec4 card;
    };
    // The smaller of the two ratios is the scale. For 1280 by 720 these are 1.185 and 0.375, so
    // the card is 1080 * 0.375 = 405 pixels wide around x 640 and 200 * 0.375 = 75 pixels high
    // below the top edge.
    const Case cases[] = {
        {{540, 960}, {0, 860, 540, 960}},           // held to the width, as tall as wide
        {{360, 840}, {0, 773.33f, 360, 840}},       // narrower: still the width
        {{1280, 720}, {437.5f, 645, 842.5f, 720}},  // landscape: the height
    };
    for (const Case& c : cases) {
        Device::Get().screenSize = c.screen;
        Step();
        EXPECT_THAT(PixelsOf("Hud/Card"), IsNear(c.card, 1e-2f)) << c.screen.x;
    }
}

TEST_F(Layout, APooledPanelReparentedIntoTheCanvasKeepsItsSizeInCanvasUnits) {
    Device::Get().screenSize = {540, 960};
    Spawn(R"(
- {name: Hud, behaviours: [Canvas]}
- {name: Pool, children: [{name: Panel, behaviours: [RectTransform: {size: [200, 100]}]}]})");
    Step();
    Find("Pool/Panel").transform.SetParent(&Find("Hud").transform);
    // The panel is moved at one screen size and measured at twice that size, so a scale carried
    // over from the pool or from the first size would show. 200 by 100 units around (540, 960)
    // give x 440 to 640 and y 910 to 1010.
    Device::Get().screenSize = {1080, 1920};
    Step();
    EXPECT_THAT(PixelsOf("Hud/Panel"), IsNear(Vec4(440, 910, 640, 1010), 1e-3f));
}

TEST_F(Layout, AMoveByGameCodeSticksAsTheElementsPosition) {
    Device::Get().screenSize = {1080, 1920};
    Spawn("[{name: Hud, behaviours: [Canvas], children: [{name: Tag, behaviours: [RectTransform: {size: 10}]}]}]");
    Step();
    Find("Hud/Tag").transform.SetPosition({300, 400, 0});
    // The steps give layout the chance to put the tag back at its old place; the new position has
    // to outlast them.
    Step(2);
    EXPECT_THAT(Find("Hud/Tag").transform.Position(), IsNear(Vec3(300, 400, 0), 1e-3f));
}

TEST_F(Layout, RowsColumnsAndGridsPlaceActiveChildrenInSiblingOrderAndFitTheirContent) {
    Device::Get().screenSize = {1080, 1920};
    // The inactive child is large and stands between A and B, so counting it would shift B and C
    // and swell the fitted box.
    const std::string children = R"(
      children:
        - {name: A, behaviours: [RectTransform: {size: [100, 40]}]}
        - {name: Hidden, active: false, behaviours: [RectTransform: {size: [500, 500]}]}
        - {name: B, behaviours: [RectTransform: {size: [60, 80]}]}
        - {name: C, behaviours: [RectTransform: {size: [100, 40]}]})";
    // Row: the width is 5 + 100 + 10 + 60 + 10 + 100 + 5 = 290 and the height 80 + 2 * 5 = 90, so
    // B starts at 540 + 5 + 100 + 10 = 655. Column: the height is 40 + 10 + 80 + 10 + 40 = 180,
    // and B, 60 wide in a box of 100, is centred from 560. Grid: three cells in two columns need
    // two rows of 50, so the height becomes 100 and C opens the second row.
    struct Case {
        const char* layout;
        Vec4 box;
        Vec4 b;
        Vec4 c;
    };
    // The box's pivot is its top left, at the screen's centre (540, 960).
    const Case cases[] = {
        {"RowLayout: {spacing: 10, padding: 5, fit: Both}",
         {540, 870, 830, 960},
         {655, 875, 715, 955},
         {725, 915, 825, 955}},
        {"ColumnLayout: {spacing: 10, fit: Both, alignment: [0.5, 1]}",
         {540, 780, 640, 960},
         {560, 830, 620, 910},
         {540, 780, 640, 820}},
        {"GridLayout: {cellSize: [50, 50], columns: 2, fit: Height}",
         {540, 860, 640, 960},
         {590, 910, 640, 960},
         {540, 860, 590, 910}},
    };
    for (const Case& c : cases) {
        Spawn(R"(
- name: Hud
  behaviours: [Canvas]
  children:
    - name: Box
      behaviours: [RectTransform: {pivot: [0, 1], size: [100, 10]}, )" +
              std::string(c.layout) + "]" + children);
        Step();
        EXPECT_THAT(PixelsOf("Hud/Box"), IsNear(c.box, 1e-3f)) << c.layout;
        EXPECT_THAT(PixelsOf("Hud/Box/B"), IsNear(c.b, 1e-3f)) << c.layout;
        EXPECT_THAT(PixelsOf("Hud/Box/C"), IsNear(c.c, 1e-3f)) << c.layout;
        // The next case spawns a Hud again, and the paths have to lead to that one.
        Find("Hud").DestroyImmediately();
    }
}

}  // namespace
}  // namespace Testing
