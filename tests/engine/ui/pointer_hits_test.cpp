/*
 * Taps on buttons through the simulated pointer and counts the clicks that arrive. SpawnButton
 * builds a canvas with a group and a button, the button's onClick calls Counter.Add on the canvas
 * object, and Clicks reads the count from there. Pointer changes are acted on in the next Step, so
 * a Step stands between an input and its check.
 */
#include "engine/device/device.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_input.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

struct Counter : Behaviour {
    int count = 0;
    void Add() { ++count; }
};

class PointerHits : public EngineTest {
protected:
    // The YAML refers to the behaviour and its operation by these names, so both have to be
    // registered before SpawnButton uses them.
    void RegisterTypes(TypeRegistry& types) override {
        types.AddBehaviour<Counter>("Counter").Operation("Add", &Counter::Add);
    }

    /// A button at the centre of the screen on a canvas of that sort order, with a group's settings above it.
    void SpawnButton(const std::string& name, int sortOrder, const std::string& group) {
        // Doubled braces come out of fmt as single ones, while {0}, {1} and {2} are filled in. The
        // target ../.. climbs from Button over Group to the canvas object, which carries the
        // Counter.
        Spawn(fmt::format(R"(
- name: {0}
  behaviours: [Canvas: {{sortOrder: {1}}}, Counter]
  children:
    - name: Group
      behaviours: [RectTransform: {{anchor: Stretch, size: 0}}, CanvasGroup: {2}]
      children:
        - name: Button
          behaviours:
            - RectTransform: {{size: [200, 100]}}
            - Image
            - Button: {{onClick: [{{target: ../.., call: Counter.Add}}]}})",
                          name, sortOrder, group));
    }

    // Press and release each get a step of their own, so that the button sees a press in one frame
    // and a release in a later one.
    void Tap(Vec2 at) {
        Pointer::Get().Press(at);
        Step();
        Pointer::Get().Release();
        Step();
    }

    int Clicks(const std::string& name) { return Find<Counter>(name).count; }
};

TEST_F(PointerHits, AClickGoesToTheTopmostButtonThatTheCanvasGroupsLetThrough) {
    Device::Get().screenSize = {1080, 1920};
    struct Case {
        const char* upperGroup;
        int upperClicks;
        int lowerClicks;
    };
    // Both buttons lie on the same spot, with the upper one at sort order 5. A group that is not
    // interactable still stops the tap, so neither button counts it; a group that does not block
    // raycasts lets it fall through to the lower one.
    const Case cases[] = {
        {"{}", 1, 0},
        {"{interactable: false}", 0, 0},
        {"{blocksRaycasts: false}", 0, 1},
    };
    for (const Case& c : cases) {
        SpawnButton("Lower", 0, "{}");
        SpawnButton("Upper", 5, c.upperGroup);
        Step();
        Tap({540, 960});
        EXPECT_EQ(Clicks("Upper"), c.upperClicks) << c.upperGroup;
        EXPECT_EQ(Clicks("Lower"), c.lowerClicks) << c.upperGroup;
        // Both canvases go before the next case, so that its counts start from zero and its names
        // are unique.
        Find("Upper").DestroyImmediately();
        Find("Lower").DestroyImmediately();
    }
}

TEST_F(PointerHits, AReleaseAwayFromThePressedButtonIsNoClickAndThePressLookGoes) {
    Device::Get().screenSize = {1080, 1920};
    SpawnButton("Hud", 0, "{}");
    Step();
    Pointer::Get().Press({540, 960});
    Step();
    // A held button is drawn smaller; after the release its scale has to be exactly 1 again, even
    // though the pointer has left it.
    EXPECT_LT(Find("Hud/Group/Button").transform.LocalScale().x, 1);
    Pointer::Get().MoveTo({10, 10});
    Pointer::Get().Release();
    Step();
    EXPECT_EQ(Clicks("Hud"), 0);
    EXPECT_EQ(Find("Hud/Group/Button").transform.LocalScale().x, 1);
}

TEST_F(PointerHits, APointIsOverTheInterfaceOnlyWhereSomethingBlocksThePointer) {
    Device::Get().screenSize = {1080, 1920};
    SpawnButton("Hud", 0, "{}");
    SpawnButton("Ghost", 1, "{blocksRaycasts: false}");
    // The ghost covers x 40 to 1040 and y 460 to 1460, the Hud's button only 440 to 640 and 910 to
    // 1010. So (430, 960) is over the ghost alone and counts as free. (540, 1500) is outside both
    // buttons, and the stretched group there does not count either.
    Find("Ghost/Group/Button").GetBehaviour<RectTransform>()->size = {1000, 1000};
    Step();
    EXPECT_TRUE(IsOverInterface({540, 960}));
    EXPECT_TRUE(IsOverInterface({445, 915}));
    EXPECT_FALSE(IsOverInterface({430, 960}));
    EXPECT_FALSE(IsOverInterface({540, 1500}));
}

}  // namespace
}  // namespace Testing
