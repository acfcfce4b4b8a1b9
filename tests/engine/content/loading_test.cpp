/*
 * Feeds short YAML texts to the content loader and checks the objects, references and fault
 * messages that come out. Two types made for these tests declare their YAML keys in Describe, and
 * the fixture registers them and writes a lamp template before each test. Further files go in
 * through Write ahead of the Boot, Spawn or FaultsOf that reads them; results are then looked up
 * by object path or matched against the fault text.
 */
#include "support/engine_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;

struct Recipe : Asset {
    const Recipe* next = nullptr;
    void Describe(Fields& fields) override { fields("next", next); }
};

struct Lamp : Behaviour {
    int watts = 40;
    // Counts Awake calls. Describe leaves it out, so no YAML can set it.
    int switchings = 0;
    // Written as an object path: 'Arm/Bulb' starts at the object that carries the behaviour, a
    // leading '/' at the root of the text the path is written in.
    Ref<Transform> bulb;
    Ref<Lamp> twin;
    // Names a template file, not an object. lamp.yaml may even name itself here, since holding a
    // template places no copy of it.
    Template<Lamp> spare;
    const Recipe* recipe = nullptr;
    Color color;
    SceneEvent onLit;

    void Describe(Fields& fields) override {
        fields("watts", watts);
        fields("bulb", bulb);
        fields("twin", twin);
        fields("spare", spare);
        fields("recipe", recipe);
        fields("color", color);
        fields("onLit", onLit);
    }
    void Awake() override { ++switchings; }
    void Add(int extra) { watts += extra; }
};

class Loading : public EngineTest {
    void RegisterTypes(TypeRegistry& types) override {
        // Lets scene events call the method as Lamp.Add; the int makes 'value' required there.
        types.AddBehaviour<Lamp>("Lamp").Operation<int>("Add", &Lamp::Add);
        types.AddData<Recipe>("Recipe");
    }
    void SetUp() override {
        // The inner lamp's 'twin: /' leads to the outer lamp of the same copy, whatever the copy
        // is called or placed under.
        Write("templates/lamp.yaml", R"(
behaviours: [Lamp: {watts: 60, bulb: Arm/Bulb, spare: lamp}]
children: [{name: Arm, children: [{name: Bulb, behaviours: [Lamp: {twin: /}]}]}])");
    }
};

TEST_F(Loading, TemplatesNestAndTakeOverridesWithPathsRootedWhereTheyAreWritten) {
    // Each layer adds to the one below: lamp.yaml gives 60 watts, post.yaml the colour, and the
    // scene 75 watts and the twin.
    Write("templates/post.yaml", "children: [{template: lamp, set: {Lamp: {color: '#FF000080'}}}]");
    Spawn(R"(
- {template: post, set: {lamp/Lamp: {watts: 75, twin: /Other}, lamp/Arm: {position: [0, 2, 0]}}}
- {template: lamp, name: Other})");

    const Lamp& lamp = Find<Lamp>("post/lamp");
    EXPECT_EQ(lamp.watts, 75);
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(lamp.twin, &Find<Lamp>("Other"));
    EXPECT_EQ(lamp.bulb->Position(), Vec3(0, 2, 0));
    EXPECT_EQ(Find<Lamp>("post/lamp/Arm/Bulb").twin, &lamp);
    EXPECT_EQ(Find<Lamp>("Other").watts, 60);
}

TEST_F(Loading, AnInstanceIsBuiltFromTheUnchangedDescriptionAndTheTemplateNeverWakes) {
    const Template<Lamp> spare = Spawn("[template: lamp]").GetBehaviour<Lamp>()->spare;
    spare.Instantiate().watts = 1;
    const Lamp& second = spare.Instantiate();

    EXPECT_EQ(second.watts, 60);
    // The bulb path must be resolved within the new copy, or the instances would share one bulb.
    EXPECT_TRUE(second.bulb->Object().IsAtOrBelow(second.Object()));
    EXPECT_EQ(second.switchings, 1);
    EXPECT_EQ(spare->switchings, 0);
    // The template sleeps although its own active flag is on, so a copy needs no flag restored.
    EXPECT_TRUE(spare->Object().IsActiveSelf());
}

TEST_F(Loading, CopiesPlaceOneObjectARow) {
    // A row is x, y, z, then optionally a turn about y in degrees and a scale. In the second,
    // FORWARD doubled is (0, 0, 2), turned by 90 is (2, 0, 0), and moved by (3, 0, 4) is (5, 0,
    // 4).
    Spawn("[{name: Row, children: [{template: lamp, copies: [[1, 0, 2], [3, 0, 4, 90, 2]]}]}]");
    const Transform& second = Find("Row").transform.Child(1);
    EXPECT_EQ(second.Position(), Vec3(3, 0, 4));
    EXPECT_THAT(second.TransformPoint(FORWARD), IsNear(Vec3(5, 0, 4), 1e-5f));
}

TEST_F(Loading, ASceneEventRunsItsCallsInOrderAndSkipsDestroyedTargets) {
    Spawn(R"(
- name: Switch
  behaviours:
    - Lamp:
        onLit:
          - {target: /Gone, call: Lamp.Add, value: 1}
          - {target: ., call: Lamp.Add, value: 5}
          - {target: ., call: SceneObject.SetActive, value: false}
- {name: Gone, behaviours: [Lamp]})");
    // The default 40 watts gain only the 5, giving 45; 46 would show that the call on the
    // destroyed lamp still ran.
    Find("Gone").DestroyImmediately();
    Find<Lamp>("Switch").onLit();
    EXPECT_EQ(Find<Lamp>("Switch").watts, 45);
    EXPECT_FALSE(Find("Switch").IsActiveSelf());
}

TEST_F(Loading, AssetsMayReferToEachOther) {
    Write("data/egg.yaml", "{type: Recipe, next: hen}");
    Write("data/hen.yaml", "{type: Recipe, next: egg}");
    Boot();
    // Loading egg leads to hen and back to egg; the loader must hand out the egg it has begun, not
    // start another.
    const Recipe& egg = Content::Get().Load<Recipe>("egg");
    EXPECT_EQ(egg.next->next, &egg);
}

TEST_F(Loading, AFaultIsReportedWithItsPlaceAndTheNearestName) {
    Write("templates/a.yaml", "children: [template: b]");
    Write("templates/b.yaml", "template: a");
    Write("templates/bare.yaml", "name: Bare");
    // Each text is paired with a piece of its expected message. Places are file:line:column,
    // counted from 1: in the first, 'wats' begins at the 22nd character.
    const std::pair<const char*, const char*> cases[] = {
        {"[behaviours: [Lamp: {wats: 1}]]", "test:1:22: unknown key 'wats'; did you mean 'watts'?"},
        {"[behaviours: [Lmp]]", "test:1:15: unknown behaviour 'Lmp'; did you mean 'Lamp'?"},
        {"[behaviours: [Lamp: {watts: 1.5}]]", "test:1:29: expected a whole number, not '1.5'"},
        {"[position: [1, 2]]", "expected a list of 3 numbers"},
        {"[scale: .nan]", "expected a number"},
        {"[{template: lamp, set: {Lamp: {bulb: Arm/Blub}}}]", "unknown object 'Blub'; did you mean 'Bulb'?"},
        {"[{template: lamp, set: {Lamp: {twin: Arm}}}]", "expected a Lamp, and 'Arm' has none"},
        {"[{template: lamp, set: {Lamb: {}}}]", "did you mean 'Lamp'?"},
        {"[behaviours: [Lamp: {spare: bare}]]", "expected a Lamp, and 'bare' has none"},
        {"[template: lampe]", "unknown file in templates/ 'lampe'; did you mean 'lamp'?"},
        {"[template: a]", "b.yaml:1:11: template cycle: a -> b -> a"},
        {"[behaviours: [Lamp: {onLit: [{target: ., call: Lamp.Ad}]}]]", "did you mean 'Lamp.Add'?"},
        {"[behaviours: [Lamp: {onLit: [{target: ., call: Lamp.Add}]}]]", "'value' is required"},
        {"[{name: a, name: b}]", "the key 'name' is given twice"},
        {"[{name: a", "test:1:"},
    };
    for (const auto& [yaml, fault] : cases) EXPECT_THAT(FaultsOf(yaml), HasSubstr(fault)) << yaml;
}

TEST_F(Loading, LoadingEverythingReportsEveryFaultyFile) {
    Write("scenes/one.yaml", "[{nme: a}, {layer: Sky}]");
    Write("data/two.yaml", "type: Recipy");
    Write("stray/three.txt", "");
    // A placement that gives its template's line renderer a material makes it whole; the template alone is not.
    Write("materials/plain.yaml", "shading: Unlit");
    Write("templates/streak.yaml", "children: [{name: Line, behaviours: [LineRenderer: {width: 0.1}]}]");
    Write("scenes/four.yaml", "[{name: Drawn, template: streak, set: {Line/LineRenderer: {material: plain}}}]");
    Boot();
    // The faults are gathered into one ContentError, so a broken file must not stop the others
    // from being read.
    EXPECT_THAT([] { Content::Get().LoadEverything(); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    HasSubstr("'nme'"), HasSubstr("'Sky'"), HasSubstr("'Recipy'"), HasSubstr("three.txt"),
                    HasSubstr("streak.yaml: 'streak/Line': it draws nothing without a 'material'"),
                    testing::Not(HasSubstr("four.yaml")))));
}

TEST_F(Loading, EachSceneIsCountedOnceAsItsObjectsAreMade) {
    Write("scenes/west.yaml", "[{name: West}]");
    Write("scenes/east.yaml", "[{name: East}]");
    Boot();
    World& world = World::Get();
    const std::uint64_t before = world.ScenesBuilt();
    world.LoadScene("west");
    EXPECT_EQ(world.ScenesBuilt(), before) << "the objects are made at the end of the frame";
    Step();
    EXPECT_EQ(world.ScenesBuilt(), before + 1);
    world.LoadSceneAdditive("east");
    Step(2);
    EXPECT_EQ(world.ScenesBuilt(), before + 2);
    Find("East");
}

}  // namespace
}  // namespace Testing
